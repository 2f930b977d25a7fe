/*
 * Turns text frames into stories and walks the component marks inside a story. StoryOnce relies on
 * the caller's seen list as its memory between calls, and ForEachMarkedComponent hands each mark
 * it reaches to a callback.
 */
#include "modules/compcmds/CopyTextMarks.h"

#include "host/values/records/KomMark.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "modules/compcmds/ComponentLayoutStore.h"

int32_t CopyTextMarks::StoryOnce(const IxUIDRef &frame, IxUIDRefList &seen, IxUIDRef &story) {
    story = IxUIDRef();
    IxUIDRef found;
    int32_t start = 0, end = 0, textLength = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(frame, found, start, end, textLength))
        return rc;
    // Several frames can show one story, so without this test its text would be handled once per
    // frame.
    if (found.IsNull() || seen.Find(found) >= 0)
        return 0;
    if (const int32_t rc = seen.Add(found))
        return rc;
    story = found;
    return 0;
}

int32_t CopyTextMarks::ForEachMarkedComponent(ClientComponentMgr &components, const IxUIDRef &story,
                                              int32_t fileVariant, int32_t ownVariant, const Visit &visit) {
    int32_t position = 0;
    for (;;) {
        KomMark mark;
        int32_t markStart = 0, markEnd = 0;
        // An empty mark ends the walk too, because position moves on only by the text a mark
        // covers.
        if (IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, mark) != 1 || markEnd <= markStart)
            return 0;
        position = markEnd;
        LComponent *component =
            ComponentLayoutStore::FindMarkedComponent(components, mark.komkey, fileVariant, ownVariant);
        const komKeyObj key = component ? component->GetKey() : komKeyObj(mark.komkey, mark.kavkey);
        if (const int32_t rc = visit(key, component, markStart, markEnd))
            return rc;
    }
}
