/*
 * Replays one table object as calls on a target driver: its table first, then its slugs, then its
 * stories. ReadTabObj puts the document calls around Walk, and Walk stops at the first nonzero
 * code. The table and story drivers come from the target and are wrapped in walkers kept in
 * m_table and m_story, so each Get has to be paired with its Release.
 */
#include "interchange/ztxp/objects/XpTabObjReadDriver.h"

#include "base/core/stream/ZTBuffer.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/ztxp/boxes/XpTableReadDriver.h"
#include "interchange/ztxp/drivers/XpNestedDriver.h"
#include "interchange/ztxp/objects/XpObjectStoryWalk.h"
#include "interchange/ztxp/story/XpStoryReadDriver.h"
#include "ix/storage/IxStorageData.h"

XpTabObjReadDriver::XpTabObjReadDriver(IXpTabObjDriver *target, int32_t documentFlag)
    : XpTabObjDriverForwarder(target), m_documentFlag(documentFlag) {}

XpTabObjReadDriver::~XpTabObjReadDriver() {
    // Both walkers are owned here; deleting a null pointer has no effect, so an object that never
    // gave one out needs no check.
    delete m_table;
    delete m_story;
}

int32_t XpTabObjReadDriver::GetTableDriver(IXpTableDriver *&driver) {
    return XpWrapNestedDriver(m_table, driver, m_target, &IXpTabObjDriver::GetTableDriver, 0);
}

int32_t XpTabObjReadDriver::ReleaseTableDriver() {
    return XpReleaseNestedDriver(m_table, m_target, &IXpTabObjDriver::ReleaseTableDriver);
}

int32_t XpTabObjReadDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    return XpWrapNestedDriver(m_story, driver, m_target, &IXpTabObjDriver::GetStoryDriver, 0);
}

int32_t XpTabObjReadDriver::ReleaseStoryDriver() {
    return XpReleaseNestedDriver(m_story, m_target, &IXpTabObjDriver::ReleaseStoryDriver);
}

int32_t XpTabObjReadDriver::ReadTabObj(const IxTabObjXpImpl &object) {
    const int32_t rc = BeginDocument(m_documentFlag);
    // A failed BeginDocument skips the walk, but EndDocument is called all the same. The earliest
    // error wins: if the walk gives 5 and the end gives 7, the caller gets 5.
    const int32_t walked = rc ? rc : Walk(object);
    const int32_t end = EndDocument(m_documentFlag);
    return walked ? walked : end;
}

int32_t XpTabObjReadDriver::Walk(const IxTabObjXpImpl &object) {
    // An error from here on returns without EndTabObj, so a target can't count on that call for
    // its cleanup.
    if (int32_t rc = BeginTabObj())
        return rc;
    if (!object.GetTable().IsEmpty())
        if (int32_t rc = XpWalkNestedDriver(
                *this, &XpTabObjReadDriver::GetTableDriver, &XpTabObjReadDriver::ReleaseTableDriver, m_table,
                [&](XpTableReadDriver &table) { return table.ReadTable(object.GetTable()); }))
            return rc;
    const ZTBufPtrArr2 &slugs = object.GetSlugs();
    for (int32_t i = 0; i < slugs.GetCount(); ++i) {
        IxStorageData slug(0);
        // AddSlug takes a mutable reference and the object is const, so the slug goes out as a
        // local copy. It lasts for one pass of the loop, and a target has to copy what it keeps.
        slug.GetBuffer().Assign(*slugs.GetBuffer(i));
        if (int32_t rc = slug.Read())
            return rc;
        if (int32_t rc = AddSlug(slug))
            return rc;
    }
    if (object.GetStories().GetCount() > 0)
        if (int32_t rc = XpWalkObjectStories(*this, object.GetStories(), m_story))
            return rc;
    return EndTabObj();
}
