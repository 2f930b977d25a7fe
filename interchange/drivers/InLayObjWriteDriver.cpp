/*
 * Collects a stream of driver calls into the target layout object. Each Get creates a pending
 * value and a nested writer that fills it; the matching Release deletes the writer and moves the
 * value into the target's list, or discards it when it is empty or there is no target. List and
 * story brackets carry no data here, so they just report success.
 */
#include "interchange/drivers/InLayObjWriteDriver.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStory.h"
#include "interchange/drivers/InPageItemWriteDriver.h"
#include "interchange/drivers/InStoryWriteDriver.h"
#include "platform/sys/Memory.h"

InLayObjWriteDriver::InLayObjWriteDriver() = default;

// Pending values belong to this driver until a list has accepted them, so a stream cut off between
// Get and Release is freed here. The writers go first because they point at the pending values.
InLayObjWriteDriver::~InLayObjWriteDriver() {
    psys::Delete(m_pageItemWriter);
    psys::Delete(m_storyWriter);
    psys::Delete(m_pendingItem);
    psys::Delete(m_pendingStory);
}

int32_t InLayObjWriteDriver::BeginDocument(int32_t) {
    // A new document replaces the previous content of the target instead of adding to it.
    if (m_target)
        m_target->Clear();
    return 0;
}

int32_t InLayObjWriteDriver::EndDocument(int32_t) {
    return 0;
}

int32_t InLayObjWriteDriver::BeginLayObj() {
    return 0;
}

int32_t InLayObjWriteDriver::EndLayObj() {
    return 0;
}

int32_t InLayObjWriteDriver::BeginStory() {
    return 0;
}

int32_t InLayObjWriteDriver::EndStory() {
    return 0;
}

int32_t InLayObjWriteDriver::BeginPageItemList() {
    return 0;
}

int32_t InLayObjWriteDriver::EndPageItemList() {
    return 0;
}

int32_t InLayObjWriteDriver::BeginStoryList() {
    return 0;
}

int32_t InLayObjWriteDriver::EndStoryList() {
    return 0;
}

int32_t InLayObjWriteDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    driver = nullptr;
    if (!m_pageItemWriter && (m_pageItemWriter = psys::New<InPageItemWriteDriver>()) == nullptr)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    // A second Get without a release in between reuses the same writer and item, so the data
    // gathered so far is kept.
    if (!m_pendingItem) {
        if ((m_pendingItem = psys::New<InPageItem>()) == nullptr)
            rc = ZTErr::ALLOCERR;
        m_pageItemWriter->SetTarget(m_pendingItem);
    }
    driver = m_pageItemWriter;
    return rc;
}

int32_t InLayObjWriteDriver::ReleasePageItemDriver() {
    // The writer goes before the item it points at, and a fresh one is made by the next Get, so no
    // state carries over from one item to the next.
    psys::Delete(m_pageItemWriter);
    m_pageItemWriter = nullptr;
    InPageItem *item = m_pendingItem;
    m_pendingItem = nullptr;
    if (!item)
        return 0;
    // An item still equal to a default-constructed one received no data and is not added.
    if (!m_target || *item == InPageItem()) {
        psys::Delete(item);
        return 0;
    }
    // A result of 0 means the list now holds the pointer; on an error it is still owned here and
    // must be deleted.
    if (int32_t rc = m_target->pageItems.Add(item)) {
        psys::Delete(item);
        return rc;
    }
    return 0;
}

int32_t InLayObjWriteDriver::GetStoryDriver(IInStoryDriver *&driver) {
    driver = nullptr;
    if (!m_storyWriter && (m_storyWriter = psys::New<InStoryWriteDriver>()) == nullptr)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    // Follows the same pattern as the page item: one pending story at a time, kept across repeated
    // Gets until ReleaseStoryDriver.
    if (!m_pendingStory) {
        if ((m_pendingStory = psys::New<InStory>()) == nullptr)
            rc = ZTErr::ALLOCERR;
        m_storyWriter->AttachStory(m_pendingStory);
    }
    driver = m_storyWriter;
    return rc;
}

int32_t InLayObjWriteDriver::ReleaseStoryDriver() {
    psys::Delete(m_storyWriter);
    m_storyWriter = nullptr;
    InStory *story = m_pendingStory;
    m_pendingStory = nullptr;
    if (!story)
        return 0;
    // Stories are judged by their own IsEmpty, not by comparison with a default value. An empty
    // one is dropped without an error, so the target may end up with fewer stories than the stream
    // announced.
    if (!m_target || story->IsEmpty()) {
        psys::Delete(story);
        return 0;
    }
    if (int32_t rc = m_target->stories.Add(story)) {
        psys::Delete(story);
        return rc;
    }
    return 0;
}
