// The registry of the data layer for one logged-in session: it creates one implementation of
// every manager interface at login, registers each under its interface id, hands them out by
// id, and owns the session's object cache. At most one factory exists at a time.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>

class ObjectMgrImpl;
struct RegistrationEntry;
class ZTObjHashTable;

class DataModelFactory : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4762;
    static constexpr int32_t kRegistryId = 4627;
    static constexpr int32_t kRegistryBuckets = 8003; // one bucket per interface id in use
    static constexpr int32_t kCacheBuckets = 0xFF7FF; // about a million rows

    DataModelFactory();
    ~DataModelFactory() override;
    DataModelFactory(const DataModelFactory &) = delete;
    DataModelFactory &operator=(const DataModelFactory &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return nullptr; }
    int32_t HashValue() const override { return kClassId; }
    // The manager registered under the id with a reference added, or null.
    ZTUnknown *QueryInterface(int32_t id) override { return GetManager(id); }

    virtual int32_t CreateManagers(const ZTWString &clientName);
    virtual void ReleaseManagers();

    // CreateManagers over a given registration list (the generated one, or a test's own).
    int32_t CreateManagersFrom(const RegistrationEntry *list, int32_t count, const ZTWString &clientName = ZTWString());

    ZTUnknown *GetManager(int32_t id);
    // The registry owns the manager after success; 0x70020 keeps the first one registered.
    int32_t RegisterManager(int32_t id, ZTUnknown *manager);
    // Empties the object cache, keeping its buckets.
    void ClearCache();

    ZTObjHashTable *GetCache() const { return m_cache; }
    ObjectMgrImpl *GetRegistry() const { return m_registry; }

    static DataModelFactory *GetCurrent();

private:
    ObjectMgrImpl *m_registry = nullptr;
    ZTObjHashTable *m_cache = nullptr;
};
