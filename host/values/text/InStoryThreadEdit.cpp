// Text editing of a story thread: every run follows the text it covers.
#include "host/values/text/InStoryThread.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxAttribute.h"
#include "platform/sys/Memory.h"

namespace InStoryThreadEdit {
// Deleting count units from a: a run inside the range goes, one across its first unit ends
// before it, one across its last starts at a, later ones move back.
template <class Arr> void DeleteRange(Arr &runs, int32_t a, int32_t count) {
    const int32_t c = a + count;
    const int32_t d = c - 1;
    // Walking from the last run to the first keeps the indexes still to be visited valid after a
    // DeleteAt.
    for (int32_t i = runs.GetCount() - 1; i >= 0; --i) {
        auto *run = runs.GetAt(i);
        if (run->start >= a && run->end <= d) {
            runs.DeleteAt(i);
        } else if (run->start <= a && a <= run->end) {
            // Deleting 5 to 7 (a = 5, count = 3) turns a run of 3 to 6 into 3 to 4, since its tail
            // is gone, and a run of 3 to 10 into 3 to 7, since it loses the three units from its
            // middle.
            run->end = run->end <= d ? a - 1 : run->end - count;
        } else if (run->start <= d && d <= run->end) {
            // Only units behind the range survive here: with 5 to 7 deleted, a run of 6 to 10
            // keeps its old units 8 to 10, which now sit at 5 to 7.
            run->start = a;
            run->end -= count;
        } else if (run->start >= c) {
            run->start -= count;
            run->end -= count;
        }
    }
}

// How a run at the old end of the text grows by n appended units: a run of one unit (or
// less) grows by one less.
template <class Run> void GrowAtEnd(Run &run, int32_t n) {
    run.end += run.start < run.end ? n : n - 1;
}
} // namespace InStoryThreadEdit

// Adds the text as a string run of its own and then stretches or moves the other runs. Adding that
// run is the only step that can fail, and it comes first, so an error leaves the thread as it was.
int32_t InStoryThread::AppendText(const ZTWString &text) {
    using namespace InStoryThreadEdit;
    const int32_t n = text.GetLength();
    if (n == 0)
        return 0;
    // The new run starts right behind the last string run, which keeps the string runs free of
    // gaps.
    const int32_t first = stringRuns.GetCount() > 0 ? stringRuns.GetAt(stringRuns.GetCount() - 1)->end + 1 : 0;
    IxTextRunString *run = psys::New<IxTextRunString>(first, first + n - 1);
    if (!run)
        return ZTErr::ALLOCERR;
    run->text = text;
    // The array owns the run only once Add has succeeded; until then it must be deleted here.
    if (const int32_t rc = stringRuns.Add(run)) {
        psys::Delete(run);
        return rc;
    }
    // Each style array is sorted without overlap, so only its last run can reach the old last
    // unit. A run that ends earlier stays as it is, and the new text then has no formatting from
    // that array.
    for (InTextRunStyleArr *runs : {&paraStyleRuns, &paraAttrRuns, &charStyleRuns, &charAttrRuns}) {
        if (runs->GetCount() == 0)
            continue;
        InTextRunStyle *last = runs->GetAt(runs->GetCount() - 1);
        if (last->end == length - 1)
            GrowAtEnd(*last, n);
    }
    // A mark that a builder left open one past the last unit takes the text in.
    const int32_t open = start + length;
    // With text at 0 to 4, the open position is 5. Appending three units turns a mark of 5 to 5
    // into 5 to 7, exactly the new text, while a mark of 3 to 5 becomes 3 to 8 and so stays open
    // one past the new last unit 7.
    for (int32_t i = 0; i < markRuns.GetCount(); ++i) {
        IxTextRunMark *mark = markRuns.GetAt(i);
        if (mark->start <= open && open <= mark->end)
            GrowAtEnd(*mark, n);
    }
    // The lookup gives the first inline run at or behind the insertion point even when none covers
    // it, so every run from there on moves behind the new text.
    int32_t from = 0;
    FindInlineRunAt(first, &from);
    for (int32_t i = from; i < inlineRuns.GetCount(); ++i) {
        inlineRuns.GetAt(i)->start += n;
        inlineRuns.GetAt(i)->end += n;
    }
    // The length changes last because the style and mark checks above compare against the old end
    // of the text.
    length += n;
    return 0;
}

// Grows the string run that holds the position instead of adding a run. A position that no string
// run covers, as in an empty thread or at the very end, falls through to AppendText, where runs
// grow by different rules.
int32_t InStoryThread::InsertText(int32_t position, const ZTWString &text) {
    const int32_t n = text.GetLength();
    if (n == 0)
        return 0;
    int32_t at = 0;
    IxTextRunString *run = FindStringRunAt(position, &at);
    if (!run)
        return AppendText(text);
    // The offset is relative to the run, and the run's end must grow by the same n so that its
    // range still matches its text.
    run->InsertText(position - run->start, text);
    run->end += n;
    for (int32_t i = at + 1; i < stringRuns.GetCount(); ++i) {
        stringRuns.GetAt(i)->start += n;
        stringRuns.GetAt(i)->end += n;
    }
    // Text inserted at a run's first unit takes that run's formatting; text right after a
    // run does not.
    for (InTextRunStyleArr *runs : {&paraStyleRuns, &paraAttrRuns, &charStyleRuns, &charAttrRuns}) {
        // Inserting two units at 5 turns a run of 5 to 8 into 5 to 10 and one of 6 to 9 into 8 to
        // 11; a run of 2 to 4 stays.
        for (int32_t i = 0; i < runs->GetCount(); ++i) {
            InTextRunStyle *style = runs->GetAt(i);
            if (style->start > position) {
                style->start += n;
                style->end += n;
            } else if (position <= style->end) {
                style->end += n;
            }
        }
    }
    // A mark never grows by text inserted at its first unit.
    for (int32_t i = 0; i < markRuns.GetCount(); ++i) {
        IxTextRunMark *mark = markRuns.GetAt(i);
        // Unlike a style run, a mark that starts at the position moves as a whole: with two units
        // inserted at 5, 5 to 8 becomes 7 to 10, while 2 to 5 grows to 2 to 7.
        if (mark->start >= position) {
            mark->start += n;
            mark->end += n;
        } else if (position <= mark->end) {
            mark->end += n;
        }
    }
    // An object whose placeholder is at the position moves too, because its '#' now comes after
    // the inserted text.
    int32_t from = 0;
    FindInlineRunAt(position, &from);
    for (int32_t i = from; i < inlineRuns.GetCount(); ++i) {
        inlineRuns.GetAt(i)->start += n;
        inlineRuns.GetAt(i)->end += n;
    }
    length += n;
    return 0;
}

// String runs get a loop of their own because their characters must be cut together with their
// range; all other runs only need new positions and share DeleteRange.
int32_t InStoryThread::DeleteText(int32_t position, int32_t count) {
    using namespace InStoryThreadEdit;
    const int32_t a = position;
    // Only -1 means up to the end; zero and other negative counts fall out at the next check.
    const int32_t k = count == -1 ? length - position : count;
    if (k <= 0)
        return 0;
    const int32_t c = a + k;
    const int32_t d = c - 1;
    for (int32_t i = stringRuns.GetCount() - 1; i >= 0; --i) {
        IxTextRunString *run = stringRuns.GetAt(i);
        if (run->start >= a && run->end < c) {
            stringRuns.DeleteAt(i);
        } else if (run->start <= a && a <= run->end) {
            // Deleting 3 to 6 from a run of 0 to 9 keeps its first three units and those from 7
            // on, so six units remain and the run ends at 5.
            ZTWString kept = run->text.Mid(0, a - run->start);
            if (run->end > d)
                kept.Append(run->text.Mid(c - run->start));
            run->text = kept;
            run->end = run->end > d ? run->end - k : a - 1;
        } else if (run->start <= d && d <= run->end) {
            // The text is cut before start changes, because the offset counts from the old start.
            // Deleting 3 to 6 from a run of 5 to 10 drops its first two units and leaves it at 3
            // to 6.
            run->text = run->text.Mid(c - run->start);
            run->start = a;
            run->end -= k;
        } else if (run->start >= c) {
            run->start -= k;
            run->end -= k;
        }
    }
    DeleteRange(paraStyleRuns, a, k);
    DeleteRange(paraAttrRuns, a, k);
    DeleteRange(charStyleRuns, a, k);
    DeleteRange(charAttrRuns, a, k);
    DeleteRange(markRuns, a, k);
    DeleteRange(inlineRuns, a, k);
    length -= k;
    return 0;
}

namespace InStoryThreadEdit {
// Moves every run of source to the end of target, shifted by offset; a run that cannot be
// appended is dropped.
template <class Arr> void TakeAll(Arr &source, Arr &target, int32_t offset) {
    while (source.GetCount() > 0) {
        // RemoveAt hands the run over, so it belongs to this loop until target accepts it.
        auto *run = source.RemoveAt(0);
        run->start += offset;
        run->end += offset;
        if (target.Add(run) != 0)
            psys::Delete(run);
    }
}

// The runs of source at the listed indexes, shifted by offset, moved to the end of target.
int32_t TakeListed(InTextRunStyleArr &source, const ZTKeyArr &indexes, InTextRunStyleArr &target, int32_t offset) {
    for (int32_t k = 0; k < indexes.GetCount(); ++k) {
        // A copy goes to target while the source run stays in place, so the remaining indexes
        // still point at the right runs.
        InTextRunStyle *run = psys::New<InTextRunStyle>(*source.GetAt(indexes.GetAt(k)));
        if (!run)
            return ZTErr::ALLOCERR;
        run->start += offset;
        run->end += offset;
        if (const int32_t rc = target.Add(run)) {
            psys::Delete(run);
            return rc;
        }
    }
    return 0;
}

// Some mark of the run has the attribute id of a mark in other.
bool SharesMarkKind(const IxTextRunMark &run, const InStoryThread &other) {
    // Compares kinds only, not positions: one shared id anywhere in other is enough.
    for (int32_t i = 0; i < other.GetMarkRunCount(); ++i) {
        const IxTextRunMark *theirs = other.GetMarkRunAt(i);
        for (int32_t k = 0; k < theirs->GetAttributeCount(); ++k)
            if (run.FindAttribute(theirs->GetAttribute(k)->GetId()))
                return true;
    }
    return false;
}

// Mark runs are sorted by start ascending, then end descending: the run with exactly the
// range, or null and the index where one goes.
IxTextRunMark *FindMarkRun(const IxTextRunMarkArr &runs, int32_t first, int32_t last, int32_t &index) {
    // Halving finds the first run that does not sort before the range. Among 0 to 9, 0 to 4 and 3
    // to 5, a search for 0 to 4 finds index 1; a search for 0 to 6 gives null and also index 1,
    // between the longer and the shorter run.
    int32_t lo = 0;
    int32_t hi = runs.GetCount();
    while (lo < hi) {
        const int32_t mid = (lo + hi) >> 1;
        const IxTextRunMark *run = runs.GetAt(mid);
        if (run->start < first || (run->start == first && run->end > last))
            lo = mid + 1;
        else
            hi = mid;
    }
    index = lo;
    if (lo < runs.GetCount() && runs.GetAt(lo)->start == first && runs.GetAt(lo)->end == last)
        return runs.GetAt(lo);
    return nullptr;
}

// Takes [s, e] out of the run that covers s; the index where runs for the range go.
int32_t CutAt(InStoryThread &thread, InStoryThread::StyleKind kind, int32_t s, int32_t e, int32_t &index) {
    InTextRunStyleArr &runs = thread.GetStyleRuns(kind);
    InTextRunStyle *run = thread.FindStyleRunAt(kind, s, &index);
    if (!run)
        return 0;
    // Cutting 3 to 5 out of a run of 0 to 9 leaves 0 to 2 as a new copy and 6 to 9 as the old run,
    // with index 1 between them. Only the run that covers s is cut.
    if (run->start < s) {
        InTextRunStyle *before = psys::New<InTextRunStyle>(*run);
        if (!before)
            return ZTErr::ALLOCERR;
        before->end = s - 1;
        if (const int32_t rc = runs.InsertAt(index, before)) {
            psys::Delete(before);
            return rc;
        }
        ++index;
    }
    // What is left of the run starts behind the range; when nothing is left, the run goes and the
    // index marks the place it had.
    run->start = e + 1;
    if (run->start > run->end)
        runs.DeleteAt(index);
    return 0;
}

// A closed range that may be empty (valid false). Join gives the smallest range around both, gaps
// included: 2 to 4 with 8 to 9 gives 2 to 9.
struct Span {
    bool valid = false;
    int32_t first = 0;
    int32_t last = 0;

    void Join(const Span &other) {
        if (!other.valid)
            return;
        if (!valid) {
            *this = other;
            return;
        }
        first = other.first < first ? other.first : first;
        last = other.last > last ? other.last : last;
    }
};
} // namespace InStoryThreadEdit

// Works on a private copy of the other thread and moves its runs over array by array. The check
// for clashing marks comes before the first change, so a refusal leaves this thread untouched.
int32_t InStoryThread::AppendThread(const InStoryThread &other) {
    using namespace InStoryThreadEdit;
    if (other.length == 0)
        return RemoveEmptyRuns();
    const int32_t lastUnit = start + length - 1;
    for (int32_t i = 0; i < markRuns.GetCount(); ++i)
        if (markRuns.GetAt(i)->end > lastUnit && SharesMarkKind(*markRuns.GetAt(i), other))
            return IxErr::MARKOVERLAP;
    InStoryThread copy(other);
    // Taken before the string runs move out of the copy.
    const int32_t firstEnd = copy.GetParagraphEnd(0);
    const int32_t offset = stringRuns.GetCount() > 0 ? stringRuns.GetAt(stringRuns.GetCount() - 1)->end + 1 : 0;
    int32_t at = offset;
    while (copy.stringRuns.GetCount() > 0) {
        IxTextRunString *run = copy.stringRuns.RemoveAt(0);
        // Positions are rebuilt from the real text lengths, so the runs join without gaps whatever
        // the copy's stored positions are; runs without text are dropped.
        const int32_t n = run->text.GetLength();
        run->start = at;
        run->end = at + n - 1;
        at += n;
        if (n == 0 || stringRuns.Add(run) != 0)
            psys::Delete(run);
    }
    // True when the appended text starts a paragraph of its own, in which case its paragraph runs
    // can move over unchanged.
    const bool boundary = offset == 0 || IsParagraphEnd(offset - 1);
    const int32_t firstLength = firstEnd + 1;
    for (StyleKind kind : {kParaStyle, kParaAttr}) {
        InTextRunStyleArr &runs = GetStyleRuns(kind);
        if (boundary) {
            TakeAll(copy.GetStyleRuns(kind), runs, offset);
            continue;
        }
        // The other's first paragraph continues this thread's last one and takes its format.
        if (runs.GetCount() > 0)
            GrowAtEnd(*runs.GetAt(runs.GetCount() - 1), firstLength);
        // The first paragraph is already covered by this thread's last run, so only the runs
        // behind it are taken, and a run crossing its end is split there. For "ab", a carriage
        // return and "cd", firstEnd is 2 and the range taken is position 3, count 2.
        ZTKeyArr indexes;
        int32_t rc = copy.PrepareStyleRuns(kind, firstEnd + 1, copy.length - 1 - firstEnd, indexes);
        if (rc == 0)
            rc = TakeListed(copy.GetStyleRuns(kind), indexes, runs, offset);
        if (rc != 0)
            return rc;
    }
    TakeAll(copy.charStyleRuns, charStyleRuns, offset);
    TakeAll(copy.charAttrRuns, charAttrRuns, offset);
    for (int32_t i = 0; i < markRuns.GetCount(); ++i)
        if (markRuns.GetAt(i)->end >= lastUnit)
            GrowAtEnd(*markRuns.GetAt(i), other.length);
    // The copy's marks must come after the loop above, which would otherwise stretch them as well.
    TakeAll(copy.markRuns, markRuns, offset);
    int32_t from = 0;
    FindInlineRunAt(offset, &from);
    for (int32_t i = from; i < inlineRuns.GetCount(); ++i) {
        inlineRuns.GetAt(i)->start += other.length;
        inlineRuns.GetAt(i)->end += other.length;
    }
    // Runs leave the copy from the front, so from + k keeps their order and puts them before the
    // inline runs just moved back.
    for (int32_t k = 0; copy.inlineRuns.GetCount() > 0; ++k) {
        IxTextRunInline *run = copy.inlineRuns.RemoveAt(0);
        run->start += offset;
        run->end += offset;
        if (const int32_t rc = inlineRuns.InsertAt(from + k, run)) {
            psys::Delete(run);
            return rc;
        }
    }
    length += other.length;
    return RemoveEmptyRuns();
}

// Inserts the other's whole text first, which makes room in all arrays, then cuts this thread's
// formatting out of the affected ranges and puts the other's runs there.
int32_t InStoryThread::InsertThread(int32_t position, const InStoryThread &other) {
    using namespace InStoryThreadEdit;
    const int32_t p = position;
    if (other.length == 0)
        return RemoveEmptyRuns();
    if (!FindStringRunAt(p)) {
        const int32_t rc = AppendThread(other);
        // AppendThread can return early with an error; the clean-up here covers that case too, and
        // its result must not replace rc.
        ZTDiscard(RemoveEmptyRuns(), "dropping empty runs cannot fail");
        return rc;
    }
    InStoryThread copy(other);
    // Only a mark that starts before p and reaches it will spread over the inserted text. One that
    // starts at p is pushed back by InsertText and cannot clash.
    for (int32_t i = 0; i < markRuns.GetCount(); ++i) {
        const IxTextRunMark *mark = markRuns.GetAt(i);
        if (mark->start < p && p <= mark->end && SharesMarkKind(*mark, copy))
            return IxErr::MARKOVERLAP;
    }
    // This also updates length and includes the '#' units of the other's objects, so the steps
    // below only place runs. The paragraph lookups rely on the text being in already.
    if (const int32_t rc = InsertText(p, copy.GetText()))
        return rc;
    // Collects the spans of the style arrays handled so far, which is why each style kind comes
    // before its attribute kind. If the other has a character style on 10 to 13 but no character
    // attributes, a local attribute run of 8 to 20 is still cut to 8 to 9 and 14 to 20, so it does
    // not override the style.
    Span joined;
    for (StyleKind kind : {kParaStyle, kParaAttr, kCharStyle, kCharAttr}) {
        InTextRunStyleArr &theirs = copy.GetStyleRuns(kind);
        Span span;
        if (theirs.GetCount() > 0) {
            span.valid = true;
            span.first = theirs.GetAt(0)->start + p;
            span.last = theirs.GetAt(theirs.GetCount() - 1)->end + p;
            if (kind == kParaStyle || kind == kParaAttr) {
                // Paragraph formatting covers whole paragraphs of this thread.
                const int32_t first = GetParagraphStart(span.first);
                // The end is looked up from the first position before it is widened, hence the
                // separate variable. A run placed at 5 to 7 inside a paragraph of 3 to 12 ends up
                // as 3 to 12.
                span.last = GetParagraphEnd(span.last - 1 > span.first ? span.last - 1 : span.first);
                span.first = first;
            }
        }
        if (span.valid || joined.valid) {
            Span range = span;
            range.Join(joined);
            int32_t index = 0;
            if (const int32_t rc = CutAt(*this, kind, range.first, range.last, index))
                return rc;
            InTextRunStyleArr &runs = GetStyleRuns(kind);
            const int32_t count = theirs.GetCount();
            for (int32_t k = 0; k < count; ++k) {
                InTextRunStyle *run = theirs.RemoveAt(0);
                // The outer runs stretch to the edges of the span, and those between keep their
                // own range. For character kinds the span edges are the runs' own edges, so
                // nothing is stretched.
                run->start = k == 0 ? span.first : run->start + p;
                run->end = k == count - 1 ? span.last : run->end + p;
                if (const int32_t rc = runs.InsertAt(index + k, run)) {
                    psys::Delete(run);
                    return rc;
                }
            }
        }
        if (kind == kParaStyle || kind == kCharStyle)
            joined.Join(span);
    }
    while (copy.markRuns.GetCount() > 0) {
        IxTextRunMark *run = copy.markRuns.RemoveAt(0);
        run->start += p;
        run->end += p;
        int32_t index = 0;
        // When there is no such run, index is the place that keeps the mark order, on which the
        // next search in this loop depends.
        if (IxTextRunMark *same = FindMarkRun(markRuns, run->start, run->end, index)) {
            // The marks join the run of the same range; the emptied copy goes.
            while (run->attributes.GetCount() > 0) {
                auto *mark = static_cast<IxAttribute *>(run->attributes.RemoveAt(0));
                if (same->AddAttribute(mark) != 0)
                    delete mark;
            }
            psys::Delete(run);
        } else if (const int32_t rc = markRuns.InsertAt(index, run)) {
            psys::Delete(run);
            return rc;
        }
    }
    // InsertText has already moved this thread's objects at or behind p, so the lookup gives the
    // place in front of them.
    int32_t from = 0;
    FindInlineRunAt(p, &from);
    for (int32_t k = 0; copy.inlineRuns.GetCount() > 0; ++k) {
        IxTextRunInline *run = copy.inlineRuns.RemoveAt(0);
        run->start += p;
        run->end += p;
        if (const int32_t rc = inlineRuns.InsertAt(from + k, run)) {
            psys::Delete(run);
            return rc;
        }
    }
    return RemoveEmptyRuns();
}
