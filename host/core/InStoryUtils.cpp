/*
 * Adds one attribute to the paragraph or character runs of a thread. A binary search finds the run
 * covering the start; without one a new run is made, otherwise the covering run is cut at both
 * ends of the wanted range and only the middle piece gets the attribute. The attribute belongs to
 * this code from the call on, so a failing path deletes it unless a run already holds it.
 */
#include "host/core/InStoryUtils.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "ix/objects/IxAttribute.h"
#include "platform/sys/Memory.h"

namespace in_story_utils {

// The run with start <= position <= end, -1 when none; the runs are in position order.
int32_t FindCoveringRun(const InTextRunStyleArr &runs, int32_t position) {
    int32_t low = 0;
    int32_t high = runs.GetCount() - 1;
    // With runs [0, 4], [5, 9], [12, 20] and position 10, the middle run 1 ends too early, then
    // run 2 starts too late, low passes high and the gap gives -1.
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        const InTextRunStyle *run = runs.GetAt(middle);
        if (position < run->start)
            high = middle - 1;
        else if (position > run->end)
            low = middle + 1;
        else
            return middle;
    }
    return -1;
}

// A copy of the run over [first, last] at the index; false when it cannot be made.
bool InsertCopy(InTextRunStyleArr &runs, int32_t index, const InTextRunStyle &run, int32_t first, int32_t last) {
    auto *copy = psys::New<InTextRunStyle>(run);
    if (!copy)
        return false;
    copy->start = first;
    copy->end = last;
    // The array owns the copy only after InsertAt has returned 0; until then it must be deleted
    // here.
    if (runs.InsertAt(index, copy) != 0) {
        psys::Delete(copy);
        return false;
    }
    return true;
}

} // namespace in_story_utils

int32_t InStoryUtils::AddAttributeToRuns(InStoryThread &thread, int32_t start, int32_t end, IxAttribute *attribute,
                                         int32_t paragraph, int32_t options) {
    using namespace in_story_utils;
    if (!attribute)
        return 0;
    InTextRunStyleArr &runs = paragraph ? thread.paraAttrRuns : thread.charAttrRuns;
    // Only start is looked up. If the covering run is [0, 9] and the range is [5, 20], the
    // attribute lands on [5, 9] and nothing is added for 10 to 20.
    int32_t index = FindCoveringRun(runs, start);
    if (index < 0) {
        auto *run = psys::New<InTextRunStyle>(start, end);
        const int32_t rc =
            run ? (paragraph ? run->AddParaAttribute(attribute) : run->AddCharAttribute(attribute)) : ZTErr::ALLOCERR;
        if (rc != 0) {
            psys::Delete(attribute);
            psys::Delete(run);
            return ZTErr::ALLOCERR;
        }
        if (runs.Add(run) != 0) {
            psys::Delete(run); // the run owns the attribute by now
            return ZTErr::ALLOCERR;
        }
        return 0;
    }
    InTextRunStyle *run = runs.GetAt(index);
    // The tail is split off first, at index + 1, so that the run is still at index when the head
    // goes in before it. Run [0, 9] with the range [3, 5] becomes [0, 2], [3, 5], [6, 9]. The
    // pointer keeps naming the middle piece, although the second insert moves it one place on.
    if (end < run->end) {
        if (!InsertCopy(runs, index + 1, *run, end + 1, run->end)) {
            psys::Delete(attribute);
            return ZTErr::ALLOCERR;
        }
        run->end = end;
    }
    if (run->start < start) {
        if (!InsertCopy(runs, index, *run, run->start, start - 1)) {
            psys::Delete(attribute);
            return ZTErr::ALLOCERR;
        }
        run->start = start;
    }
    int32_t old = -1;
    if (paragraph)
        (void)run->FindParaAttribute(attribute->GetId(), &old);
    else
        (void)run->FindCharAttribute(attribute->GetId(), &old);
    if (old >= 0) {
        // Without the option the new attribute is dropped and the call still succeeds; the split
        // made above stays.
        if ((options & kReplaceAttribute) == 0) {
            psys::Delete(attribute); // the first one stays
            return 0;
        }
        if (paragraph)
            run->DeleteParaAttributeAt(old);
        else
            run->DeleteCharAttributeAt(old);
    }
    if ((paragraph ? run->AddParaAttribute(attribute) : run->AddCharAttribute(attribute)) != 0) {
        psys::Delete(attribute);
        return ZTErr::ALLOCERR;
    }
    return 0;
}
