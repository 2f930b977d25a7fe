// Text editing of a story thread: every run follows the text it covers.
#include "host/values/text/InStoryThread.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace InStoryThreadEdit {
// Deleting count units from a: a run inside the range goes, one across its first unit ends
// before it, one across its last starts at a, later ones move back.
template <class Arr> void DeleteRange(Arr &runs, int32_t a, int32_t count) {
    const int32_t c = a + count;
    const int32_t d = c - 1;
    for (int32_t i = runs.GetCount() - 1; i >= 0; --i) {
        auto *run = runs.GetAt(i);
        if (run->start >= a && run->end <= d) {
            runs.DeleteAt(i);
        } else if (run->start <= a && a <= run->end) {
            run->end = run->end <= d ? a - 1 : run->end - count;
        } else if (run->start <= d && d <= run->end) {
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

int32_t InStoryThread::AppendText(const ZTWString &text) {
    using namespace InStoryThreadEdit;
    const int32_t n = text.GetLength();
    if (n == 0)
        return 0;
    const int32_t first = stringRuns.GetCount() > 0 ? stringRuns.GetAt(stringRuns.GetCount() - 1)->end + 1 : 0;
    IxTextRunString *run = psys::New<IxTextRunString>(first, first + n - 1);
    if (!run)
        return ZTErr::ALLOCERR;
    run->text = text;
    if (const int32_t rc = stringRuns.Add(run)) {
        psys::Delete(run);
        return rc;
    }
    for (InTextRunStyleArr *runs : {&paraStyleRuns, &paraAttrRuns, &charStyleRuns, &charAttrRuns}) {
        if (runs->GetCount() == 0)
            continue;
        InTextRunStyle *last = runs->GetAt(runs->GetCount() - 1);
        if (last->end == length - 1)
            GrowAtEnd(*last, n);
    }
    // A mark that a builder left open one past the last unit takes the text in.
    const int32_t open = start + length;
    for (int32_t i = 0; i < markRuns.GetCount(); ++i) {
        IxTextRunMark *mark = markRuns.GetAt(i);
        if (mark->start <= open && open <= mark->end)
            GrowAtEnd(*mark, n);
    }
    int32_t from = 0;
    FindInlineRunAt(first, &from);
    for (int32_t i = from; i < inlineRuns.GetCount(); ++i) {
        inlineRuns.GetAt(i)->start += n;
        inlineRuns.GetAt(i)->end += n;
    }
    length += n;
    return 0;
}

int32_t InStoryThread::InsertText(int32_t position, const ZTWString &text) {
    const int32_t n = text.GetLength();
    if (n == 0)
        return 0;
    int32_t at = 0;
    IxTextRunString *run = FindStringRunAt(position, &at);
    if (!run)
        return AppendText(text);
    run->InsertText(position - run->start, text);
    run->end += n;
    for (int32_t i = at + 1; i < stringRuns.GetCount(); ++i) {
        stringRuns.GetAt(i)->start += n;
        stringRuns.GetAt(i)->end += n;
    }
    // Text inserted at a run's first unit takes that run's formatting; text right after a
    // run does not.
    for (InTextRunStyleArr *runs : {&paraStyleRuns, &paraAttrRuns, &charStyleRuns, &charAttrRuns}) {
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
        if (mark->start >= position) {
            mark->start += n;
            mark->end += n;
        } else if (position <= mark->end) {
            mark->end += n;
        }
    }
    int32_t from = 0;
    FindInlineRunAt(position, &from);
    for (int32_t i = from; i < inlineRuns.GetCount(); ++i) {
        inlineRuns.GetAt(i)->start += n;
        inlineRuns.GetAt(i)->end += n;
    }
    length += n;
    return 0;
}

int32_t InStoryThread::DeleteText(int32_t position, int32_t count) {
    using namespace InStoryThreadEdit;
    const int32_t a = position;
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
            ZTWString kept = run->text.Mid(0, a - run->start);
            if (run->end > d)
                kept.Append(run->text.Mid(c - run->start));
            run->text = kept;
            run->end = run->end > d ? run->end - k : a - 1;
        } else if (run->start <= d && d <= run->end) {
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
