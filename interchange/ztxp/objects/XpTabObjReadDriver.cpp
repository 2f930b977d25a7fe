#include "interchange/ztxp/objects/XpTabObjReadDriver.h"

#include "base/core/stream/ZTBuffer.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/ztxp/boxes/XpTableReadDriver.h"
#include "interchange/ztxp/objects/XpObjectStoryWalk.h"
#include "interchange/ztxp/story/XpStoryReadDriver.h"
#include "ix/storage/IxStorageData.h"

#include <new>

XpTabObjReadDriver::XpTabObjReadDriver(IXpTabObjDriver *target, int32_t documentFlag)
    : XpTabObjDriverForwarder(target), m_documentFlag(documentFlag) {}

XpTabObjReadDriver::~XpTabObjReadDriver() {
    delete m_table;
    delete m_story;
}

int32_t XpTabObjReadDriver::GetTableDriver(IXpTableDriver *&driver) {
    driver = nullptr;
    if (!m_target)
        return 0;
    IXpTableDriver *nested = nullptr;
    if (int32_t rc = m_target->GetTableDriver(nested))
        return rc;
    if (!nested)
        return 0;
    delete m_table;
    m_table = new (std::nothrow) XpTableReadDriver(nested, 0);
    driver = m_table;
    return m_table ? 0 : 0x70019;
}

int32_t XpTabObjReadDriver::ReleaseTableDriver() {
    const int32_t rc = m_target ? m_target->ReleaseTableDriver() : 0;
    delete m_table;
    m_table = nullptr;
    return rc;
}

int32_t XpTabObjReadDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    driver = nullptr;
    if (!m_target)
        return 0;
    IXpStoryDriver *nested = nullptr;
    if (int32_t rc = m_target->GetStoryDriver(nested))
        return rc;
    if (!nested)
        return 0;
    delete m_story;
    m_story = new (std::nothrow) XpStoryReadDriver(nested, 0);
    driver = m_story;
    return m_story ? 0 : 0x70019;
}

int32_t XpTabObjReadDriver::ReleaseStoryDriver() {
    const int32_t rc = m_target ? m_target->ReleaseStoryDriver() : 0;
    delete m_story;
    m_story = nullptr;
    return rc;
}

int32_t XpTabObjReadDriver::ReadTabObj(const IxTabObjXpImpl &object) {
    const int32_t rc = BeginDocument(m_documentFlag);
    const int32_t walked = rc ? rc : Walk(object);
    const int32_t end = EndDocument(m_documentFlag);
    return walked ? walked : end;
}

int32_t XpTabObjReadDriver::Walk(const IxTabObjXpImpl &object) {
    if (int32_t rc = BeginTabObj())
        return rc;
    if (!object.GetTable().IsEmpty()) {
        IXpTableDriver *table = nullptr;
        if (int32_t rc = GetTableDriver(table))
            return rc;
        if (table) {
            const int32_t walked = m_table->ReadTable(object.GetTable());
            const int32_t released = ReleaseTableDriver();
            if (walked)
                return walked;
            if (released)
                return released;
        }
    }
    const ZTBufPtrArr2 &slugs = object.GetSlugs();
    for (int32_t i = 0; i < slugs.GetCount(); ++i) {
        IxStorageData slug(0);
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
