/*
 * Walks an XPress-style layout object and drives the target through a fixed sequence: document,
 * page-item list, story list and the matching ends. Boxes and stories are read by nested drivers
 * wrapped around the target's own, fetched before use and released before the next one. Within the
 * story list the table boxes come first, as stories of their own, followed by the stories that
 * belong to no table. A picture in a table cell takes a shorter route with one page item and no
 * story list.
 */
#include "interchange/xpimport/XpInLayObjReadDriver.h"

#include "base/core/misc/ZTDiscard.h"
#include "interchange/drivers/InNestedDriver.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xpimport/XpInPageItemReadDriver.h"
#include "interchange/xpimport/XpInStoryReadDriver.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <vector>

XpInLayObjReadDriver::XpInLayObjReadDriver(IInLayObjDriver *target, int32_t documentFlag)
    : InLayObjDriverForwarder(target), m_documentFlag(documentFlag) {}

XpInLayObjReadDriver::~XpInLayObjReadDriver() {
    psys::Delete(m_pageItem);
    psys::Delete(m_story);
}

// A non-null driver also means that m_pageItem holds the wrapper: callers test driver and then
// work through m_pageItem. Report and resolution are handed over at each fetch, so a context set
// later still reaches the next item.
int32_t XpInLayObjReadDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    const int32_t rc = InWrapNestedDriver(m_pageItem, driver, m_target, &IInLayObjDriver::GetPageItemDriver, 0);
    if (driver) {
        m_pageItem->SetReport(m_context.report);
        m_pageItem->SetResolution(m_context.resolution);
    }
    return rc;
}

int32_t XpInLayObjReadDriver::ReleasePageItemDriver() {
    return InReleaseNestedDriver(m_pageItem, m_target, &IInLayObjDriver::ReleasePageItemDriver);
}

int32_t XpInLayObjReadDriver::GetStoryDriver(IInStoryDriver *&driver) {
    const int32_t rc = InWrapNestedDriver(m_story, driver, m_target, &IInLayObjDriver::GetStoryDriver, 0);
    if (driver) {
        m_story->SetContext(m_context);
    }
    return rc;
}

int32_t XpInLayObjReadDriver::ReleaseStoryDriver() {
    return InReleaseNestedDriver(m_story, m_target, &IInLayObjDriver::ReleaseStoryDriver);
}

// Looks for tables depth first: a box without one passes the search on to its members, so a table
// inside nested groups is found, while a box with a table does not have its members searched. The
// first failure ends the search.
int32_t XpInLayObjReadDriver::ReadTableBox(const XpBox &box, const IxLayObjXpImpl &layObj) {
    if (!box.HasTable()) {
        const XpBoxArr &members = box.GetMembers();
        for (int32_t i = 0; i < members.GetCount(); ++i)
            if (members.GetItem(i)->HasTable())
                if (int32_t rc = ReadTableBox(*members.GetItem(i), layObj))
                    return rc;
        return 0;
    }
    IInStoryDriver *driver = nullptr;
    if (int32_t rc = GetStoryDriver(driver))
        return rc;
    if (!driver)
        return 0;
    int32_t rc = BeginStory();
    if (rc == 0) {
        rc = m_story->ReadTableBoxStory(box, layObj);
        // The nested driver is given back before EndStory, whether or not the reading worked; a
        // reading error outranks a release error.
        const int32_t released = ReleaseStoryDriver();
        if (rc == 0)
            rc = released;
    } else {
        ZTDiscard(ReleaseStoryDriver(), "the failure already being returned wins");
    }
    return rc ? rc : EndStory();
}

int32_t XpInLayObjReadDriver::ReadTableBoxes(const IxLayObjXpImpl &layObj) {
    const XpBoxArr &boxes = layObj.GetBoxes();
    for (int32_t i = 0; i < boxes.GetCount(); ++i)
        if (int32_t rc = ReadTableBox(*boxes.GetItem(i), layObj))
            return rc;
    return 0;
}

int32_t XpInLayObjReadDriver::ReadLayObj(const IxLayObjXpImpl &layObj) {
    auto body = [&]() -> int32_t {
        if (int32_t rc = BeginLayObj())
            return rc;
        if (int32_t rc = BeginPageItemList())
            return rc;
        const XpBoxArr &boxes = layObj.GetBoxes();
        std::vector<const XpBox *> order;
        for (int32_t i = 0; i < boxes.GetCount(); ++i)
            order.push_back(boxes.GetItem(i));
        // Boxes are sent by ascending order value, and equal values keep their list order: orders
        // 2, 1, 1 go out as second, third, first.
        std::stable_sort(order.begin(), order.end(),
                         [](const XpBox *a, const XpBox *b) { return a->GetOrder() < b->GetOrder(); });
        for (const XpBox *box : order) {
            IInPageItemDriver *driver = nullptr;
            if (int32_t rc = GetPageItemDriver(driver))
                return rc;
            // No driver together with result 0 is not an error; the box is skipped and the walk
            // goes on.
            if (!driver)
                continue;
            const int32_t read = m_pageItem->ReadBox(*box);
            const int32_t released = ReleasePageItemDriver();
            if (read || released)
                return read ? read : released;
        }
        if (int32_t rc = EndPageItemList())
            return rc;
        if (int32_t rc = BeginStoryList())
            return rc;
        if (int32_t rc = ReadTableBoxes(layObj))
            return rc;
        // The layout object's table-story test is not const; the stories are only read.
        IxLayObjXpImpl &object = const_cast<IxLayObjXpImpl &>(layObj);
        const XpStoryArr &stories = layObj.GetStories();
        for (int32_t i = 0; i < stories.GetCount(); ++i) {
            // Stories the layout object counts as table stories are left out here; the table boxes
            // have just sent theirs through ReadTableBoxes.
            if (object.IsTableStory(i))
                continue;
            IInStoryDriver *driver = nullptr;
            if (int32_t rc = GetStoryDriver(driver))
                return rc;
            if (!driver)
                continue;
            int32_t rc = BeginStory();
            if (rc == 0) {
                rc = m_story->ReadStory(*stories.GetItem(i));
                const int32_t released = ReleaseStoryDriver();
                if (rc == 0)
                    rc = released;
            } else {
                ZTDiscard(ReleaseStoryDriver(), "the failure already being returned wins");
            }
            if (rc == 0)
                rc = EndStory();
            if (rc)
                return rc;
        }
        if (int32_t rc = EndStoryList())
            return rc;
        return EndLayObj();
    };
    int32_t rc = BeginDocument(m_documentFlag);
    if (rc == 0)
        rc = body();
    // EndDocument is called even if BeginDocument or the body failed, and its own error counts
    // only when nothing failed earlier.
    const int32_t end = EndDocument(m_documentFlag);
    return rc ? rc : end;
}

// Wraps one cell picture as a complete small layout object. If the target gives no page-item
// driver, the item list is ended empty and the result is still 0.
int32_t XpInLayObjReadDriver::ReadCellPictureLayObj(const XpTableCell &cell, double width, double height) {
    auto body = [&]() -> int32_t {
        if (int32_t rc = BeginLayObj())
            return rc;
        if (int32_t rc = BeginPageItemList())
            return rc;
        IInPageItemDriver *driver = nullptr;
        if (int32_t rc = GetPageItemDriver(driver))
            return rc;
        if (driver) {
            const int32_t read = m_pageItem->ReadCellPicture(cell, width, height);
            const int32_t released = ReleasePageItemDriver();
            if (read || released)
                return read ? read : released;
        }
        if (int32_t rc = EndPageItemList())
            return rc;
        return EndLayObj();
    };
    int32_t rc = BeginDocument(m_documentFlag);
    if (rc == 0)
        rc = body();
    const int32_t end = EndDocument(m_documentFlag);
    return rc ? rc : end;
}
