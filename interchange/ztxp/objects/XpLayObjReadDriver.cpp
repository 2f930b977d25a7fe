/*
 * Walks the boxes and then the stories of a layout object and makes the matching driver calls on
 * itself; the inherited forwarding sends them on to the target. For each box or story it opens a
 * nested walker around the target's nested driver, reads the item through it and releases it.
 * ReadLayObj puts BeginDocument and EndDocument around the walk, and the first non-zero code ends
 * it.
 */
#include "interchange/ztxp/objects/XpLayObjReadDriver.h"

#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/ztxp/boxes/XpBoxReadDriver.h"
#include "interchange/ztxp/drivers/XpNestedDriver.h"
#include "interchange/ztxp/objects/XpObjectStoryWalk.h"
#include "interchange/ztxp/story/XpStoryReadDriver.h"

XpLayObjReadDriver::XpLayObjReadDriver(IXpLayObjDriver *target, int32_t documentFlag)
    : XpLayObjDriverForwarder(target), m_documentFlag(documentFlag) {}

XpLayObjReadDriver::~XpLayObjReadDriver() {
    // Covers nested walkers still open at this point; delete does nothing for a null pointer.
    delete m_box;
    delete m_story;
}

int32_t XpLayObjReadDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    // The target's own GetBoxDriver supplies the driver that m_box is wrapped around, so ReadBox
    // on m_box ends up in the target's box driver.
    return XpWrapNestedDriver(m_box, driver, m_target, &IXpLayObjDriver::GetBoxDriver, 0);
}

int32_t XpLayObjReadDriver::ReleaseBoxDriver() {
    return XpReleaseNestedDriver(m_box, m_target, &IXpLayObjDriver::ReleaseBoxDriver);
}

int32_t XpLayObjReadDriver::GetColorDataDriver(IXpColorDataDriver *&driver) {
    // No nested driver is offered and the target is not asked for one. ReleaseColorDataDriver
    // leaves the target alone as well, so the target never sees a release without its get.
    driver = nullptr;
    return 0;
}

int32_t XpLayObjReadDriver::ReleaseColorDataDriver() {
    return 0;
}

int32_t XpLayObjReadDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    return XpWrapNestedDriver(m_story, driver, m_target, &IXpLayObjDriver::GetStoryDriver, 0);
}

int32_t XpLayObjReadDriver::ReleaseStoryDriver() {
    return XpReleaseNestedDriver(m_story, m_target, &IXpLayObjDriver::ReleaseStoryDriver);
}

int32_t XpLayObjReadDriver::ReadLayObj(const IxLayObjXpImpl &object) {
    const int32_t rc = BeginDocument(m_documentFlag);
    const int32_t walked = rc ? rc : Walk(object);
    // EndDocument runs even after a failed begin or walk, but its error counts only if nothing
    // failed before: a walk that returns 5 and an end that returns 7 give 5.
    const int32_t end = EndDocument(m_documentFlag);
    return walked ? walked : end;
}

int32_t XpLayObjReadDriver::Walk(const IxLayObjXpImpl &object) {
    if (int32_t rc = BeginLayObj())
        return rc;
    const XpBoxArr &boxes = object.GetBoxes();
    // An empty list makes no calls at all, rather than a BeginBoxList and EndBoxList pair with
    // nothing between; the stories are treated the same way.
    if (boxes.GetCount() > 0) {
        if (int32_t rc = BeginBoxList())
            return rc;
        for (int32_t i = 0; i < boxes.GetCount(); ++i)
            if (int32_t rc =
                    XpWalkNestedDriver(*this, &XpLayObjReadDriver::GetBoxDriver, &XpLayObjReadDriver::ReleaseBoxDriver,
                                       m_box, [&](XpBoxReadDriver &box) { return box.ReadBox(*boxes.GetItem(i)); }))
                return rc;
        if (int32_t rc = EndBoxList())
            return rc;
    }
    if (object.GetStories().GetCount() > 0)
        if (int32_t rc = XpWalkObjectStories(*this, object.GetStories(), m_story))
            return rc;
    return EndLayObj();
}
