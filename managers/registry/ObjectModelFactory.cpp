/*
 * Builds and tears down a registry of object stores and answers interface ids from it, falling
 * back to the factory it was given. CreateObjectManagers has to run before a store can be
 * registered or found; each store is entered under its own id and belongs to the registry from
 * then on. Stores and registry point back to this object, so an id that a store does not answer
 * itself arrives at GetManager.
 */
#include "managers/registry/ObjectModelFactory.h"

#include "base/core/object/ZTErrors.h"
#include "db/ClassKeyObj.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "platform/sys/Memory.h"

namespace {

constexpr int32_t kDefaultBuckets = 101;

} // namespace

ObjectModelFactory::ObjectModelFactory(ZTUnknown *factory, int32_t interfaceId)
    : m_factory(factory), m_interfaceId(interfaceId) {}

ObjectModelFactory::~ObjectModelFactory() {
    // Virtual dispatch stops at this class during destruction, so a derived override is not run
    // here.
    ReleaseObjectManagers();
}

void *ObjectModelFactory::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void ObjectModelFactory::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t ObjectModelFactory::Compare(const ZTObject &other) const {
    const auto self = reinterpret_cast<std::uintptr_t>(this);
    const auto that = reinterpret_cast<std::uintptr_t>(&other);
    return self == that ? 0 : (that < self ? 1 : -1);
}

ZTObject *ObjectModelFactory::Clone() const {
    return new ObjectModelFactory(m_factory, m_interfaceId);
}

ZTUnknown *ObjectModelFactory::GetManager(int32_t id) {
    if (m_registry) {
        if (ZTObject *found = m_registry->Find(ClassKeyObj(id))) {
            auto *manager = static_cast<ZTUnknown *>(found);
            manager->AddRef();
            return manager;
        }
    }
    return m_factory ? m_factory->QueryInterface(id) : nullptr;
}

int32_t ObjectModelFactory::RegisterObjectManager(int32_t id, ZTUnknown *object) {
    if (!m_registry)
        return ZTErr::ALLOCERR;
    return m_registry->Add(ClassKeyObj(id), object);
}

int32_t ObjectModelFactory::AddObjectManager(const ZTWString &name, int32_t id, int32_t buckets) {
    // Made with the default size and resized afterwards, because SetBucketCount can return an
    // error and a constructor cannot.
    auto *store = new ObjectMgrImpl(this, name, id, kDefaultBuckets);
    if (!store)
        return ZTErr::ALLOCERR;
    int32_t rc = buckets > 0 ? store->SetBucketCount(buckets) : 0;
    if (rc == 0)
        rc = RegisterObjectManager(store->GetClassId(), store);
    // Ownership passes only with a successful registration; until then the store is deleted here,
    // for example when its id is already taken.
    if (rc != 0)
        delete store;
    return rc;
}

int32_t ObjectModelFactory::CreateObjectManagers() {
    ReleaseObjectManagers();
    m_registry = new ObjectMgrImpl(this, ZTWString(u"DM_IINTERFACEMGR_ID"), kRegistryId, kDefaultBuckets);
    if (!m_registry)
        return ZTErr::ALLOCERR;
    int32_t rc = m_registry->SetBucketCount(kRegistryBuckets);
    for (int32_t i = 0; i < kObjectManagerCount && rc == 0; ++i)
        rc = AddObjectManager(ZTWString(kObjectManagers[i].name), kObjectManagers[i].id, kObjectManagers[i].buckets);
    if (rc != 0)
        ReleaseObjectManagers();
    return rc;
}

void ObjectModelFactory::ReleaseObjectManagers() {
    if (!m_registry)
        return;
    // Emptied while m_registry is still set, so objects being deleted can still look managers up
    // through GetManager.
    m_registry->RemoveAll();
    delete m_registry;
    m_registry = nullptr;
}
