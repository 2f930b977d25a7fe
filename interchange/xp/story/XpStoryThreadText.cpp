// Text editing of the story thread: every run list follows the text it lays over.
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/attributes/XpAttributeList.h"
#include "interchange/xp/story/XpStoryRuns.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxTextRange.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <type_traits>

using namespace xp_story_runs;

namespace {

constexpr int32_t kFaceId = 2;
// A run whose face has this bit set does not grow over added text. AppendText and InsertText give
// the new characters a copy of the run with the bit cleared.
constexpr int16_t kFaceOpenBit = 0x80;

IxAttributeShort *OpenFace(const XpTextRunAttribute &run) {
    // Null covers three cases: no face attribute, one of another type, or a face without the bit.
    // The type is tested before the cast.
    IxAttribute *face = XpAttributeList::FindById(run, kFaceId);
    if (!face || face->GetType() != IxAttributeType::Short)
        return nullptr;
    auto *value = static_cast<IxAttributeShort *>(face);
    return (value->GetValue() & kFaceOpenBit) ? value : nullptr;
}

// A copy of the run over [s, e] whose face has bit 0x80 cleared.
XpTextRunAttribute *ClosedFaceCopy(const XpTextRunAttribute &run, int32_t s, int32_t e) {
    auto *copy = psys::New<XpTextRunAttribute>(run);
    if (!copy)
        return nullptr;
    copy->SetStart(s);
    copy->SetEnd(e);
    // 0xFF7F keeps the other bits of the 16-bit value: 0x82 becomes 0x02.
    if (IxAttributeShort *face = OpenFace(*copy))
        face->SetValue(static_cast<int16_t>(face->GetValue() & 0xFF7F));
    return copy;
}

// The four rules of a deletion of [a, d] (b characters) on one run; false when it goes.
template <class R> bool DeleteFromRun(R &r, int32_t a, int32_t b) {
    const int32_t d = a + b - 1;
    const int32_t s = StartOf(r);
    const int32_t e = EndOf(r);
    if (s >= a && e <= d)
        return false;
    // With a = 4 and b = 3, characters 4..6 go: a run over 2..9 becomes 2..6, 2..5 becomes 2..3,
    // 5..9 becomes 4..6 and 8..9 becomes 5..6. A run that ends before a matches no branch and
    // stays as it is.
    if (s < a && e >= a)
        SetRange(r, s, e > d ? e - b : a - 1);
    else if (s >= a && s <= d)
        SetRange(r, a, e - b);
    else if (s > d)
        SetRange(r, s - b, e - b);
    return true;
}

template <class L> void DeleteFromList(L &list, int32_t a, int32_t b) {
    // Goes backwards so that deleting an entry does not shift the ones still to be visited.
    for (int32_t i = list.GetCount() - 1; i >= 0; --i)
        if (!DeleteFromRun(*At(list, i), a, b))
            DeleteAt(list, i);
}

// Copies of the runs of a list, moved by d, appended; a copy that cannot be made is left out.
template <class L> void AppendMoved(L &target, const L &source, int32_t d, int32_t from = 0) {
    // The copies go to the end of the target without a search, so d must carry them past the runs
    // already there if the list is to stay sorted.
    for (int32_t i = from; i < source.GetCount(); ++i) {
        auto *copy = CopyOf(*At(source, i));
        if (!copy)
            continue;
        Move(*copy, d);
        if (target.Add(copy) != 0)
            psys::Delete(copy);
    }
}

// Own runs (start < q <= end for marks, or reaching the end) that carry a mark id the other
// thread brings.
bool MarkClash(const IxTextRunMark &own, const IxTextRunMarkArr &theirs) {
    for (int32_t i = 0; i < theirs.GetCount(); ++i) {
        const IxTextRunMark *run = theirs.GetAt(i);
        for (int32_t k = 0; k < run->GetAttributeCount(); ++k) {
            const IxAttribute *mark = run->GetAttribute(k);
            // Type and id decide, not the stored value: two marks with the same id clash even if
            // their content is equal.
            if (mark->GetType() == IxAttributeType::Buffer && own.FindAttribute(mark->GetId()))
                return true;
        }
    }
    return false;
}

// Runs of the other thread moved by q into an own list ordered by start and end descending:
// the attributes of a run with the same range join it, another goes where it belongs.
template <class L> int32_t MergeMoved(L &own, const L &theirs, int32_t q) {
    for (int32_t i = 0; i < theirs.GetCount(); ++i) {
        const auto &run = *At(theirs, i);
        int32_t k = 0;
        // k receives the place where the moved range belongs, which InsertCopy needs when no run
        // matches exactly.
        auto *same = FindExact(own, StartOf(run) + q, EndOf(run) + q, &k);
        if (same) {
            // Mark runs hold their attributes in a member, the other runs behind GetList. The
            // choice is made at compile time, so each instance contains just the access its run
            // class has.
            const IxAttributeArr &attributes = [&]() -> const IxAttributeArr & {
                if constexpr (std::is_same_v<std::decay_t<decltype(run)>, IxTextRunMark>)
                    return run.attributes;
                else
                    return run.GetList();
            }();
            IxAttributeArr &into = [&]() -> IxAttributeArr & {
                if constexpr (std::is_same_v<std::decay_t<decltype(run)>, IxTextRunMark>)
                    return same->attributes;
                else
                    return same->GetList();
            }();
            if (CloneAttributeList(attributes, into) != 0)
                return ZTErr::ALLOCERR;
            continue;
        }
        if (int32_t rc = InsertCopy(own, k, run, StartOf(run) + q, EndOf(run) + q))
            return rc;
    }
    return 0;
}

} // namespace

int32_t XpStoryThread::AppendText(const ZTWString &text) {
    const int32_t n = text.GetLength();
    if (n == 0)
        return 0;
    // Positions go on from the inclusive end of the last piece; without pieces the text starts at
    // 0. The new text becomes a piece of its own and is not joined to the last one.
    const int32_t p = m_strings.GetCount() > 0 ? m_strings.GetAt(m_strings.GetCount() - 1)->end + 1 : 0;
    auto *piece = psys::New<IxTextRunString>(p, p + n - 1);
    if (!piece)
        return ZTErr::ALLOCERR;
    piece->text = text;
    if (m_strings.Add(piece) != 0) {
        psys::Delete(piece);
        return ZTErr::ALLOCERR;
    }
    // The tests below compare with the length before the append, so m_length is raised at the very
    // end.
    const int32_t old = m_length;
    for (XpTextRunAttributeArr *list : {&m_paraStyles, &m_paraAttrs, &m_charStyles}) {
        // A last run that reaches the old end grows over the new text: in a text of 10 characters,
        // one ending at 9 does. If it stops earlier, the new text gets no run in that list.
        if (list->GetCount() > 0 && list->GetItem(list->GetCount() - 1)->GetEnd() == old - 1)
            Extend(*list->GetItem(list->GetCount() - 1), n);
    }
    if (m_charAttrs.GetCount() > 0) {
        XpTextRunAttribute *last = m_charAttrs.GetItem(m_charAttrs.GetCount() - 1);
        if (last->GetEnd() == old - 1) {
            // The copy becomes a new last run behind the open one. If it cannot be made, the text
            // is still appended, without character attributes and without an error.
            if (OpenFace(*last)) {
                XpTextRunAttribute *copy = ClosedFaceCopy(*last, p, p + n - 1);
                if (copy && m_charAttrs.Add(copy) != 0)
                    psys::Delete(copy);
            } else {
                Extend(*last, n);
            }
        }
    }
    // Hidden and mark runs grow under a stricter rule than the styles: they must cover the first
    // position behind the old text. With m_start 0 and 10 characters, a mark over 4..9 stays as it
    // is, so text typed behind a mark does not fall into it.
    const int32_t after = m_start + old;
    for (int32_t i = 0; i < m_hidden.GetCount(); ++i) {
        XpTextRunAttribute *run = m_hidden.GetItem(i);
        if (run->GetStart() <= after && after <= run->GetEnd())
            Extend(*run, n);
    }
    for (int32_t i = 0; i < m_marks.GetCount(); ++i) {
        IxTextRunMark *run = m_marks.GetAt(i);
        if (run->start <= after && after <= run->end)
            Extend(*run, n);
    }
    // Inline runs at or behind the start of the new text make room for it.
    int32_t k = 0;
    (void)FindInlineRunAt(p, &k);
    for (int32_t i = k; i < m_inlines.GetCount(); ++i)
        Move(*m_inlines.GetAt(i), n);
    m_length += n;
    return 0;
}

int32_t XpStoryThread::InsertText(int32_t q, const ZTWString &text) {
    const int32_t n = text.GetLength();
    if (n == 0)
        return 0;
    int32_t si = 0;
    IxTextRunString *piece = FindRunAt(q, &si);
    // A position that no piece holds, such as the one just behind the text, turns the call into an
    // append. AddInlineObject and InsertThread repeat this test to know where the text will land.
    if (!piece)
        return AppendText(text);
    // The offset is counted from the start of the piece. The piece grows in place and the later
    // ones move, so the pieces stay in step without being split.
    piece->InsertText(q - piece->start, text);
    piece->end += n;
    for (int32_t i = si + 1; i < m_strings.GetCount(); ++i)
        Move(*m_strings.GetAt(i), n);
    for (XpTextRunAttributeArr *list : {&m_paraStyles, &m_paraAttrs, &m_charStyles}) {
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            XpTextRunAttribute *run = list->GetItem(i);
            // A run starting exactly at q grows rather than moves, so the new text takes the style
            // of the character it is put in front of. A run ending at q - 1 is left alone.
            if (q < run->GetStart())
                Move(*run, n);
            else if (run->GetEnd() >= q)
                run->SetEnd(run->GetEnd() + n);
        }
    }
    int32_t ci = 0;
    XpTextRunAttribute *cover = FindCharAttrRunAt(q, &ci);
    if (cover) {
        if (OpenFace(*cover)) {
            // The new text gets the run's formatting with the face closed; the covering run is
            // split around it so that the list stays free of overlaps.
            if (cover->GetStart() < q) {
                // Example with a covering run over 2..9, q = 5 and n = 3: the head becomes 2..4,
                // the closed copy 5..7 and the covering run 8..12. When the run starts at q there
                // is no head.
                XpTextRunAttribute *head = psys::New<XpTextRunAttribute>(*cover);
                if (!head)
                    return ZTErr::ALLOCERR;
                head->SetEnd(q - 1);
                if (m_charAttrs.InsertAt(ci, head) != 0) {
                    psys::Delete(head);
                    return ZTErr::ALLOCERR;
                }
                // ci goes up with each run put in front, so it keeps pointing at the covering run.
                ++ci;
                cover->SetStart(q);
            }
            XpTextRunAttribute *copy = ClosedFaceCopy(*cover, q, q + n - 1);
            if (!copy)
                return ZTErr::ALLOCERR;
            if (m_charAttrs.InsertAt(ci, copy) != 0) {
                psys::Delete(copy);
                return ZTErr::ALLOCERR;
            }
            ++ci;
            Move(*cover, n);
        } else {
            cover->SetEnd(cover->GetEnd() + n);
        }
        // The covering run has had its shift or growth already, so the move starts with the run
        // behind it.
        for (int32_t i = ci + 1; i < m_charAttrs.GetCount(); ++i)
            Move(*m_charAttrs.GetItem(i), n);
    } else {
        // q lies in a gap between runs. The later runs move, and the new text gets no character
        // attributes.
        for (int32_t i = 0; i < m_charAttrs.GetCount(); ++i)
            if (m_charAttrs.GetItem(i)->GetStart() > q)
                Move(*m_charAttrs.GetItem(i), n);
    }
    // Text put in front of the first hidden character is hidden too, since the start counts as
    // inside.
    for (int32_t i = 0; i < m_hidden.GetCount(); ++i) {
        XpTextRunAttribute *run = m_hidden.GetItem(i);
        if (run->GetStart() <= q && q <= run->GetEnd())
            run->SetEnd(run->GetEnd() + n);
        else if (run->GetStart() > q)
            Move(*run, n);
    }
    // Marks treat their start the other way round, so text put in front of a mark stays outside
    // it. For a mark over 5..9 and 3 new characters: at 5 it moves to 8..12, at 6 it grows to
    // 5..12, at 10 it does not change. InsertThread uses the same condition to find clashes
    // beforehand.
    for (int32_t i = 0; i < m_marks.GetCount(); ++i) {
        IxTextRunMark *run = m_marks.GetAt(i);
        if (run->start < q && q <= run->end)
            run->end += n;
        else if (run->start >= q)
            Move(*run, n);
    }
    // An object standing at q moves behind the new text; AddInlineObject counts on this when it
    // picks a place for its run.
    int32_t k = 0;
    (void)FindInlineRunAt(q, &k);
    for (int32_t i = k; i < m_inlines.GetCount(); ++i)
        Move(*m_inlines.GetAt(i), n);
    m_length += n;
    return 0;
}

// Takes b characters out from position a; -1 means up to the end, and nothing happens when b is 0
// or less. The range must lie within the text, because m_length falls by the whole of b.
int32_t XpStoryThread::DeleteText(int32_t a, int32_t b) {
    if (b == -1)
        b = m_length - a;
    if (b <= 0)
        return 0;
    const int32_t c = a + b;
    const int32_t d = c - 1;
    // The same cases as in DeleteFromRun, with the characters cut along with the range. It goes
    // backwards because pieces may be deleted on the way.
    for (int32_t i = m_strings.GetCount() - 1; i >= 0; --i) {
        IxTextRunString *run = m_strings.GetAt(i);
        if (run->start >= a && run->end <= d) {
            m_strings.DeleteAt(i);
        } else if (run->start < a && run->end >= a) {
            // Keeps what lies before the deletion and, if the piece reaches past it, what lies
            // behind. A piece over 0..9 with a = 3 and b = 4 keeps its first 3 and last 3
            // characters and then covers 0..5.
            ZTWString kept = run->text.Mid(0, a - run->start);
            if (run->end > d)
                kept.Append(run->text.Mid(c - run->start));
            run->text = kept;
            run->end = run->end > d ? run->end - b : a - 1;
        } else if (run->start >= a && run->start <= d) {
            // The piece begins inside the deletion, so its tail is kept and now starts at a. With
            // a = 3 and b = 4, a piece over 5..9 loses 2 characters and covers 3..5.
            run->text = run->text.Mid(c - run->start);
            run->start = a;
            run->end -= b;
        } else if (run->start >= c) {
            Move(*run, -b);
        }
    }
    for (XpTextRunAttributeArr *list : {&m_paraStyles, &m_paraAttrs, &m_charStyles, &m_charAttrs, &m_hidden})
        DeleteFromList(*list, a, b);
    DeleteFromList(m_marks, a, b);
    // An inline run covers just its anchor character, so it goes with its object when that
    // character is deleted.
    DeleteFromList(m_inlines, a, b);
    m_length -= b;
    return 0;
}

int32_t XpStoryThread::AppendThread(const XpStoryThread &other) {
    int32_t rc = 0;
    if (other.m_length > 0) {
        XpStoryThread copy;
        // Working on a copy leaves the other thread whole, although runs are taken out of it
        // below. It also keeps the lists being read apart from the growing ones when a thread is
        // appended to itself.
        if (copy.Assign(other) != 0)
            return ZTErr::ALLOCERR;
        // Own marks that reach the last character will spread over the appended text, where the
        // same mark id must not occur twice. The check comes before the first change, so a refused
        // append leaves the thread as it was.
        const int32_t last = m_start + m_length - 1;
        for (int32_t i = 0; i < m_marks.GetCount(); ++i)
            if (m_marks.GetAt(i)->end >= last && MarkClash(*m_marks.GetAt(i), copy.m_marks))
                return IxErr::MARKOVERLAP;
        // base is the shift for everything taken from the copy: its position 0 lands there.
        const int32_t base = m_strings.GetCount() > 0 ? m_strings.GetAt(m_strings.GetCount() - 1)->end + 1 : 0;
        int32_t next = base;
        for (int32_t i = 0; i < copy.m_strings.GetCount(); ++i) {
            const IxTextRunString *run = copy.m_strings.GetAt(i);
            auto *piece = psys::New<IxTextRunString>(*run);
            if (!piece)
                return ZTErr::ALLOCERR;
            piece->start = next;
            piece->end = next + run->GetLength() - 1;
            next = piece->end + 1;
            if (m_strings.Add(piece) != 0) {
                psys::Delete(piece);
                return ZTErr::ALLOCERR;
            }
        }
        // If the own text is empty or ends a paragraph, the appended text begins a new one and its
        // paragraph runs just move. Otherwise its first paragraph melts into the own last one and
        // takes over that formatting.
        const bool endsParagraph = base == 0 || IsParagraphEnd(base - 1);
        const int32_t e1 = copy.ParagraphEndAt(0);
        // Example: the own text has 10 characters, its last paragraph run covers 6..9, and the
        // first appended paragraph covers 0..4. Then l1 is 5, the own run grows to 6..14, and the
        // runs taken from position 5 on start at 15.
        const int32_t l1 = e1 + 1;
        XpTextRunAttributeArr *own[] = {&m_paraStyles, &m_paraAttrs};
        XpTextRunAttributeArr *theirs[] = {&copy.m_paraStyles, &copy.m_paraAttrs};
        for (int32_t l = 0; l < 2; ++l) {
            if (endsParagraph) {
                AppendMoved(*own[l], *theirs[l], base);
                continue;
            }
            if (own[l]->GetCount() > 0)
                Extend(*own[l]->GetItem(own[l]->GetCount() - 1), l1);
            ZTKeyArr rest;
            // Collects the indexes of the runs behind the first paragraph; what belongs to that
            // paragraph has been replaced by the extended own run.
            if (int32_t prc = PrepareRangeIn(*theirs[l], e1 + 1, copy.m_length - e1 - 1, rest))
                return prc;
            for (int32_t k = 0; k < rest.GetCount(); ++k) {
                auto *run = CopyOf(*theirs[l]->GetItem(rest.GetAt(k)));
                if (!run)
                    continue;
                Move(*run, base);
                if (own[l]->Add(run) != 0)
                    psys::Delete(run);
            }
        }
        AppendMoved(m_charStyles, copy.m_charStyles, base);
        AppendMoved(m_charAttrs, copy.m_charAttrs, base);
        // This has to happen before the copied marks are added: they also end behind last and
        // would be lengthened along with the own ones.
        for (int32_t i = 0; i < m_marks.GetCount(); ++i)
            if (m_marks.GetAt(i)->end >= last)
                m_marks.GetAt(i)->end += other.m_length;
        AppendMoved(m_marks, copy.m_marks, base);
        // Hidden text comes along like the marks: dropping it would lose the other's data.
        AppendMoved(m_hidden, copy.m_hidden, base);
        // The own inline runs from base on make room first; i0 then marks where the incoming ones
        // start.
        int32_t i0 = 0;
        (void)FindInlineRunAt(base, &i0);
        for (int32_t i = i0; i < m_inlines.GetCount(); ++i)
            Move(*m_inlines.GetAt(i), other.m_length);
        // The runs of the copy are given up to the own list, objects and all.
        for (int32_t i = 0; copy.m_inlines.GetCount() > 0; ++i) {
            // Taking the front run each time and inserting it at i0 + i keeps their order. Once
            // removed, a run belongs to this function until the insertion succeeds.
            IxTextRunInline *run = copy.m_inlines.RemoveAt(0);
            Move(*run, base);
            if (m_inlines.InsertAt(i0 + i, run) != 0)
                psys::Delete(run);
        }
        m_length += other.m_length;
    }
    // An empty other thread comes straight here, so even that call clears out empty runs.
    if (rc == 0)
        RemoveEmptyRuns();
    return rc;
}

int32_t XpStoryThread::InsertThread(int32_t q, const XpStoryThread &other) {
    int32_t rc = 0;
    if (other.m_length > 0) {
        // With no text at q there is nothing to cut into, and AppendThread has its own rules for
        // joining paragraphs and marks.
        if (!FindRunAt(q))
            return AppendThread(other);
        XpStoryThread copy;
        if (copy.Assign(other) != 0)
            return ZTErr::ALLOCERR;
        // These are the marks InsertText will stretch over the new text. Testing them first means
        // a clash is reported before the text has changed.
        for (int32_t i = 0; i < m_marks.GetCount(); ++i) {
            const IxTextRunMark *run = m_marks.GetAt(i);
            if (run->start < q && q <= run->end && MarkClash(*run, copy.m_marks))
                return IxErr::MARKOVERLAP;
        }
        // InsertText shifts the own runs and raises m_length, so the steps below do not touch the
        // length. It also stretches the surrounding formatting over the new text, which is why the
        // own lists are cut before the copied runs go in.
        if (int32_t trc = InsertText(q, copy.GetText()))
            return trc;
        // The paragraph lists take whole paragraphs; the paragraph attributes are cut over the
        // paragraphs the paragraph styles took as well, so that a touched paragraph keeps none
        // of its own. Each character list is cut by its own range only, which keeps it sorted.
        // The pasted runs span their own range.
        IxTextRange accumulator;
        // The order counts: the paragraph styles come first because the range they touch is
        // carried over to the paragraph attributes.
        XpTextRunAttributeArr *own[] = {&m_paraStyles, &m_paraAttrs, &m_charStyles, &m_charAttrs};
        XpTextRunAttributeArr *theirs[] = {&copy.m_paraStyles, &copy.m_paraAttrs, &copy.m_charStyles,
                                           &copy.m_charAttrs};
        for (int32_t l = 0; l < 4 && rc == 0; ++l) {
            const XpTextRunAttributeArr &list = *theirs[l];
            const bool paragraphs = l < 2;
            int32_t s = 0;
            int32_t e = -1;
            if (list.GetCount() == 0) {
                accumulator.ClearPending();
            } else {
                s = q + list.GetItem(0)->GetStart();
                e = q + list.GetItem(list.GetCount() - 1)->GetEnd();
                // The new text is already in place, so the paragraph bounds are those of the
                // joined text. With q = 20 and copied runs over 0..4 and 5..11, the range is
                // 20..31; if the paragraphs around it span 15..40, the runs go in as 15..24 and
                // 25..40.
                if (paragraphs) {
                    s = ParagraphStartAt(s);
                    e = ParagraphEndAt(e);
                }
                accumulator.SetPending(s, e);
            }
            // A paragraph list can be cut even when the copy brings no runs for it, as long as an
            // earlier list has left a range. A character list without runs is left alone.
            const bool cut = paragraphs ? accumulator.HasRange() != 0 : list.GetCount() > 0;
            if (cut) {
                const int32_t cutStart = paragraphs ? accumulator.GetFirst() : s;
                const int32_t cutEnd = paragraphs ? accumulator.GetLast() : e;
                int32_t k = 0;
                // k comes back as the index where the gap begins, and the copied runs are put in
                // from there in order.
                rc = CutRange(*own[l], cutStart, cutEnd, k);
                for (int32_t i = 0; rc == 0 && i < list.GetCount(); ++i) {
                    const XpTextRunAttribute &run = *list.GetItem(i);
                    // The first and last runs take the outer ends of the range, which may have
                    // been widened to whole paragraphs; the ends in between are just moved by q.
                    const int32_t rs = i == 0 ? s : q + run.GetStart();
                    const int32_t re = i == list.GetCount() - 1 ? e : q + run.GetEnd();
                    rc = InsertCopy(*own[l], k++, run, rs, re);
                }
            }
            // Keeps the range of the paragraph styles, so that the next pass cuts the paragraph
            // attributes over it as well.
            if (l == 0 || l == 2)
                accumulator.Merge();
        }
        if (rc == 0)
            rc = MergeMoved(m_marks, copy.m_marks, q);
        // Hidden text comes along like the marks.
        if (rc == 0)
            rc = MergeMoved(m_hidden, copy.m_hidden, q);
        if (rc == 0) {
            // InsertText has already moved the own objects at or behind q, so k is the place in
            // front of them, and the incoming ones follow each other from there.
            int32_t k = 0;
            (void)FindInlineRunAt(q, &k);
            for (int32_t i = 0; copy.m_inlines.GetCount() > 0; ++i) {
                IxTextRunInline *run = copy.m_inlines.RemoveAt(0);
                Move(*run, q);
                if (m_inlines.InsertAt(k + i, run) != 0)
                    psys::Delete(run);
            }
        }
    }
    // Empty runs are cleared out after success; on a failure the error is handed back without this
    // last step.
    if (rc == 0)
        RemoveEmptyRuns();
    return rc;
}
