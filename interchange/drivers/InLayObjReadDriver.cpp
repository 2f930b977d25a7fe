/*
 * Walks a layout object and replays it as calls on the target: document, layout object, page-item
 * list, story list, then the closing calls. For each child it fetches a nested reader wrapped
 * around the target's own driver, lets it send the child, and releases it before the next. The
 * first non-zero code stops the walk and is the one returned.
 */
#include "interchange/drivers/InLayObjReadDriver.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStory.h"
#include "interchange/drivers/InNestedDriver.h"
#include "interchange/drivers/InPageItemReadDriver.h"
#include "interchange/drivers/InStoryReadDriver.h"
#include "platform/sys/Memory.h"

InLayObjReadDriver::InLayObjReadDriver(IInLayObjDriver *target, int32_t documentFlag)
    : InLayObjDriverForwarder(target), m_documentFlag(documentFlag) {}

InLayObjReadDriver::~InLayObjReadDriver() {
    // Frees wrappers that were fetched but not released; after a release both pointers are null.
    psys::Delete(m_pageItemReader);
    psys::Delete(m_storyReader);
}

int32_t InLayObjReadDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    // The final 0 is the documentFlag of the nested reader, so m_documentFlag applies to the outer
    // document only.
    return InWrapNestedDriver(m_pageItemReader, driver, m_target, &IInLayObjDriver::GetPageItemDriver, 0);
}

int32_t InLayObjReadDriver::ReleasePageItemDriver() {
    return InReleaseNestedDriver(m_pageItemReader, m_target, &IInLayObjDriver::ReleasePageItemDriver);
}

int32_t InLayObjReadDriver::GetStoryDriver(IInStoryDriver *&driver) {
    return InWrapNestedDriver(m_storyReader, driver, m_target, &IInLayObjDriver::GetStoryDriver, 0);
}

int32_t InLayObjReadDriver::ReleaseStoryDriver() {
    return InReleaseNestedDriver(m_storyReader, m_target, &IInLayObjDriver::ReleaseStoryDriver);
}

int32_t InLayObjReadDriver::ReadLayObj(const IxLayObjInImpl &layObj) {
    int32_t rc = BeginDocument(m_documentFlag);
    if (rc == 0 && (rc = BeginLayObj()) == 0)
        rc = BeginPageItemList();
    for (int32_t i = 0; rc == 0 && i < layObj.pageItems.GetCount(); ++i) {
        IInPageItemDriver *nested = nullptr;
        // On an error the continue ends the loop through its rc test; a target that hands out no
        // driver merely has this item skipped, without a release.
        if ((rc = GetPageItemDriver(nested)) != 0 || !nested)
            continue;
        rc = m_pageItemReader->ReadPageItem(*layObj.pageItems.GetAt(i));
        const int32_t released = ReleasePageItemDriver();
        if (rc == 0)
            rc = released;
    }
    if (rc == 0 && (rc = EndPageItemList()) == 0)
        rc = BeginStoryList();
    for (int32_t i = 0; rc == 0 && i < layObj.stories.GetCount(); ++i) {
        IInStoryDriver *nested = nullptr;
        if ((rc = GetStoryDriver(nested)) != 0 || !nested)
            continue;
        if ((rc = BeginStory()) == 0)
            rc = m_storyReader->ReadStory(*layObj.stories.GetAt(i));
        // The release runs even when BeginStory or the read failed, so the target gets its driver
        // back; an earlier error takes precedence over the release's own. EndStory follows the
        // release, and only on success.
        const int32_t released = ReleaseStoryDriver();
        if (rc == 0)
            rc = released;
        if (rc == 0)
            rc = EndStory();
    }
    if (rc == 0 && (rc = EndStoryList()) == 0)
        rc = EndLayObj();
    // Sent even after a failure, BeginDocument's included; its result counts only if nothing
    // failed before.
    const int32_t ended = EndDocument(m_documentFlag);
    return rc ? rc : ended;
}
