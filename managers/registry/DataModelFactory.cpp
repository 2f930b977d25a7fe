#include "managers/registry/DataModelFactory.h"
#include "managers/search/SearchIndexSqlBuilder.h"

#include "managers/impl/IDataBaseMgr.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "db/ClassKeyObj.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/ObjectModelFactory.h"
#include "managers/registry/RegistrationList.h"
#include "managers/config/VariantScopes.h"

#include "platform/sys/Memory.h"

#include <cstring>

namespace {

DataModelFactory *g_current = nullptr;

} // namespace

constinit ZTHookSlot<UpperManagerMakerList> ObjectManagerMakersSlot("ObjectManagerMakersSlot");
constinit ZTHookSlot<UpperManagerMakerList> DomainManagerMakersSlot("DomainManagerMakersSlot");

ZTUnknown *(*MakerOf(const RegistrationEntry &entry))(ZTUnknown *, ZTObjHashTable *) {
    if (entry.make || !entry.implementation)
        return entry.make;
    for (const auto *slot : {&ObjectManagerMakersSlot, &DomainManagerMakersSlot}) {
        const UpperManagerMakerList &list = slot->Get();
        if (!list.makers)
            continue;
        for (int32_t i = 0; i < list.count; ++i)
            if (list.makers[i].implementation && std::strcmp(list.makers[i].implementation, entry.implementation) == 0)
                return list.makers[i].make;
    }
    return nullptr;
}

DataModelFactory::DataModelFactory() {
    g_current = this;
}

DataModelFactory::~DataModelFactory() {
    ReleaseManagers();
    g_current = nullptr;
}

void *DataModelFactory::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DataModelFactory::operator delete(void *block) noexcept {
    psys::Free(block);
}

DataModelFactory *DataModelFactory::GetCurrent() {
    return g_current;
}

int32_t DataModelFactory::CreateManagers(const ZTWString &clientName) {
    return CreateManagersFrom(kRegistration, kRegistrationCount, clientName);
}

int32_t DataModelFactory::CreateManagersFrom(const RegistrationEntry *list, int32_t count,
                                             const ZTWString &clientName) {
    int32_t rc = 0;
    m_cache = psys::New<ZTObjHashTable>();
    if (!m_cache)
        rc = ZTErr::ALLOCERR;
    else
        rc = m_cache->SetBucketCount(kCacheBuckets);
    if (rc == 0) {
        m_registry = new ObjectMgrImpl(this, ZTWString(u"DM_IINTERFACEMGR_ID"), kRegistryId, 0);
        if (!m_registry) {
            rc = ZTErr::ALLOCERR;
        } else if ((rc = m_registry->SetBucketCount(kRegistryBuckets)) != 0) {
            delete m_registry;
            m_registry = nullptr;
        }
    }
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        const RegistrationEntry &entry = list[i];
        // Managers whose implementation is still to come are left out; lookups of their ids
        // give null, as for any unregistered id.
        const auto make = MakerOf(entry);
        if (!make)
            continue;
        ZTUnknown *manager = make(this, m_cache);
        if (!manager) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        // The session manager sends the client's name to the database as the module name.
        if (entry.kind == RegistrationKind::Session && !clientName.IsEmpty())
            static_cast<IDataBaseMgr *>(manager)->SetModuleName(clientName);
        rc = RegisterManager(manager->GetClassId(), manager);
        if (rc)
            delete manager;
        // The object model makes its stores right after it is registered.
        else if (entry.kind == RegistrationKind::ObjectModel)
            rc = static_cast<ObjectModelFactory *>(manager)->CreateObjectManagers();
    }
    if (rc)
        ReleaseManagers();
    return rc;
}

int32_t DataModelFactory::CreateEditionManagers(const ZTWString &, int16_t edition) {
    return CreateEditionManagersFrom(kRegistrationEditions, kRegistrationEditionsCount, edition);
}

int32_t DataModelFactory::CreateEditionManagersFrom(const RegistrationEntry *list, int32_t count, int16_t edition) {
    int32_t rc = 0;
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        const RegistrationEntry &entry = list[i];
        // An edition manager still to come is left out, as at login.
        const auto make = MakerOf(entry);
        if (entry.edition != edition || edition == 0 || !make)
            continue;
        ZTUnknown *manager = make(this, m_cache);
        if (!manager)
            return ZTErr::ALLOCERR;
        // Whatever was registered before a failure stays; the login ends with the code.
        rc = RegisterManager(manager->GetClassId(), manager);
        if (rc)
            delete manager;
    }
    return rc;
}

void DataModelFactory::ReleaseManagers() {
    if (g_current == this)
        g_current = nullptr;
    // Managers are deleted one at a time in ascending id while the registry stays reachable.
    if (m_registry) {
        m_registry->RemoveAll();
        delete m_registry;
        m_registry = nullptr;
    }
    if (m_cache) {
        m_cache->Clear();
        psys::Delete(m_cache);
        m_cache = nullptr;
    }
}

ZTUnknown *DataModelFactory::GetManager(int32_t id) {
    if (!m_registry)
        return nullptr;
    const ClassKeyObj key(id);
    ZTObject *found = m_registry->Find(key);
    if (!found)
        return nullptr;
    ZTUnknown *manager = static_cast<ZTUnknown *>(found);
    manager->AddRef();
    return manager;
}

int32_t DataModelFactory::RegisterManager(int32_t id, ZTUnknown *manager) {
    if (!m_registry)
        return ZTErr::ALLOCERR;
    const ClassKeyObj key(id);
    return m_registry->Add(key, manager);
}

void DataModelFactory::ClearCache() {
    if (m_cache)
        m_cache->Clear();
}
