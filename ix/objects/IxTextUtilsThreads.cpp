// Text threads walked to their ends and the stories reachable from a set of boxes.
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace ix_text_utils_threads {

// Declared ahead because the two functions call each other: Collect finds stories, AddStory
// records each and calls Collect for the items anchored in it.
int32_t Collect(const IxTextUtilsHost &host, const IxUIDRefList &items, const IxUIDRef *inherited,
                IxUIDRefList &stories, IxUIDRefList *owners);

// The story into the sorted list with its owner at the same index, then the items anchored in
// its text.
int32_t AddStory(const IxTextUtilsHost &host, const IxUIDRef &story, const IxUIDRef &owner, int32_t length,
                 IxUIDRefList &stories, IxUIDRefList *owners) {
    // Add places the story by sort order, so its owner goes in at the index found, not at the end.
    // With ids 5 and 9 listed, 7 lands at index 1 and the owner of 9 moves to 2.
    int32_t rc = stories.Add(story);
    if (rc == 0 && owners)
        rc = owners->InsertAt(stories.Find(story), owner);
    if (rc != 0)
        return rc;
    IxUIDRefList anchored;
    // The story is already listed here, so an anchored item that leads back to it is not followed
    // again. No owner is handed down: an anchored item has one only if it is, or lies in, a table
    // itself.
    if (IxLayObjUtils::GetInlineItems(story, 0, length, anchored, 0) && anchored.GetCount() > 0)
        rc = Collect(host, anchored, nullptr, stories, owners);
    return rc;
}

int32_t Collect(const IxTextUtilsHost &host, const IxUIDRefList &items, const IxUIDRef *inherited,
                IxUIDRefList &stories, IxUIDRefList *owners) {
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        const bool table = IxLayObjUtils::IsTable(item) != 0;
        // A table owns its own stories; any other item takes the owner handed down, or a null
        // handle.
        const IxUIDRef owner = table ? item : inherited ? *inherited : IxUIDRef();
        int32_t rc = 0;
        if (IxLayObjUtils::IsGroup(item)) {
            IxUIDRefList members;
            IxLayObjUtils::ExpandItem(item, members, 1);
            // A group adds only what its members lead to. Members get the group as owner when it
            // is also a table, otherwise none.
            rc = Collect(host, members, table ? &item : nullptr, stories, owners);
        } else {
            IxUIDRef story;
            int32_t start = 0, end = 0, length = 0;
            if (IxLayObjUtils::IsTextFrame(item)) {
                rc = host.getStoryOfFrame(item, story, start, end, length);
                if (rc == 0 && story.IsValid() && stories.Find(story) < 0)
                    rc = AddStory(host, story, owner, length, stories, owners);
            }
            // This second lookup also runs after a successful first one, and the Find test keeps
            // the same story from being added twice. The results read differently: getStoryOfFrame
            // reports success with 0, getStoryOfFrameEx a find with nonzero.
            if (rc == 0) {
                story.Clear();
                if (host.getStoryOfFrameEx(item, story, start, end, length) && story.IsValid() &&
                    stories.Find(story) < 0)
                    rc = AddStory(host, story, owner, length, stories, owners);
            }
        }
        if (rc != 0)
            return rc;
    }
    return 0;
}

} // namespace ix_text_utils_threads

void IxTextUtils::GetFirstFrame(IxUIDRef &first, const IxUIDRef &frame) {
    first = frame;
    // The output moves on only after a non-null answer, so it ends on the last real frame. In a
    // thread A, B, C, starting from C, it becomes B, then A, and stays there when the next answer
    // is null.
    for (IxUIDRef previous;; first = previous) {
        GetPreviousFrame(previous, first);
        if (previous.IsNull())
            return;
    }
}

void IxTextUtils::GetLastFrame(IxUIDRef &last, const IxUIDRef &frame) {
    last = frame;
    for (IxUIDRef next;; last = next) {
        GetNextFrame(next, last);
        if (next.IsNull())
            return;
    }
}

int32_t IxTextUtils::CollectStories(const IxUIDRefList &items, IxUIDRefList &stories, IxUIDRefList *owners) {
    // Both lists are emptied before any return, so no earlier entries remain beside an error.
    // Sorting is switched on before the first Add.
    stories.SetSize(0);
    if (owners)
        owners->SetSize(0);
    int32_t rc = stories.SetSorted(1);
    if (rc != 0)
        return rc;
    const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
    // Collect calls both functions without testing them, so both are required here. With no items
    // there is nothing to ask, and a missing host is no error.
    if (!host.getStoryOfFrame || !host.getStoryOfFrameEx)
        return items.GetCount() > 0 ? ZTErr::ALLOCERR : 0;
    return ix_text_utils_threads::Collect(host, items, nullptr, stories, owners);
}
