/*
 * Collects the component marks of text frames in a table that the caller passed in. Start empties
 * the table, Visit adds the marks met through one frame, and Finish empties it again when it is
 * given an error. Marks that fail the component and variant filters are passed over.
 */
#include "modules/components/TextCompScaner.h"

#include "app/contracts/DocComponent.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "host/values/records/KomMark.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "modules/components/CompScaner.h"

#include <memory>
#include <new>

int32_t TextCompScaner::Start() {
    m_table.Clear(0);
    return 0;
}

int32_t TextCompScaner::Finish(int32_t error) {
    if (error != 0)
        m_table.Clear(0);
    return error;
}

int32_t TextCompScaner::Visit(const IxUIDRef &item) {
    if (!IxLayObjUtils::IsTextFrame(item))
        return 0;
    IxUIDRef story;
    int32_t frameStart = 0, frameEnd = 0, storyLength = 0;
    ZTDiscard(IxTextUtils::GetStoryOfFrame(item, story, frameStart, frameEnd, storyLength),
              "a frame without a story leaves the handle null");
    if (story.IsNull())
        return 0;
    int32_t position = 0, start = 0, end = 0;
    KomMark mark;
    // A mark that ends no later than the search position ends the walk, so the loop cannot stay in
    // place.
    while (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) && end > position) {
        position = end;
        if (!CompScaner::Passes(mark.komkey, mark.kavkey, m_componentFilter, m_variantFilter))
            continue;
        const komKeyObj key(mark.komkey, mark.kavkey);
        auto *entry = dynamic_cast<DocComponent *>(m_table.Find(key));
        if (!entry) {
            const int32_t length = end - start;
            // The range is stored with its last position included: start 10 and end 14 give length
            // 4 and last position 13.
            std::unique_ptr<DocComponent> made(new (std::nothrow) DocComponent(
                key, static_cast<uint16_t>(mark.version), story, start, start + length - 1, length));
            if (!made)
                return ZTErr::ALLOCERR;
            // Until Add has succeeded the entry still belongs to made, which frees it on the error
            // return; after that the table keeps it.
            if (const int32_t rc = m_table.Add(key, made.get()))
                return rc;
            entry = made.release();
        }
        // Once per mark: callers count a component's marks in a frame by its listings.
        if (const int32_t rc = entry->PageItems.Add(item))
            return rc;
    }
    return 0;
}
