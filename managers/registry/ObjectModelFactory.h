// The object model: the keyed stores of loaded business objects (the object managers) in a
// registry of their own. As a data-model context it answers its own ids and passes every
// other id to the manager registry.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "managers/registry/ObjectManagerEntry.h"

#include <cstddef>
#include <cstdint>

class ObjectMgrImpl;

extern const ObjectManagerEntry kObjectManagers[];
extern const int32_t kObjectManagerCount;

class ObjectModelFactory : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4763;
    static constexpr int32_t kRegistryId = 4627;
    static constexpr int32_t kRegistryBuckets = 8003;

    // factory: the manager registry (a DataModelFactory), not owned.
    ObjectModelFactory(ZTUnknown *factory, int32_t interfaceId);
    ~ObjectModelFactory() override;
    ObjectModelFactory(const ObjectModelFactory &) = delete;
    ObjectModelFactory &operator=(const ObjectModelFactory &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return m_interfaceId; }
    int32_t HashValue() const override { return m_interfaceId; }
    int32_t Compare(const ZTObject &other) const override;
    ZTObject *Clone() const override;
    ZTUnknown *QueryInterface(int32_t id) override { return GetManager(id); }

    // An object manager with a reference added, else what the manager registry answers.
    ZTUnknown *GetManager(int32_t id);
    virtual int32_t CreateObjectManagers();
    virtual void ReleaseObjectManagers();
    // 0x70020 when the id is taken (the first stays), 0x70019; on failure the caller keeps it.
    int32_t RegisterObjectManager(int32_t id, ZTUnknown *object);
    int32_t AddObjectManager(const ZTWString &name, int32_t id, int32_t buckets = 0);

    ObjectMgrImpl *GetRegistry() const { return m_registry; }
    // The manager registry it was made with.
    ZTUnknown *GetFactory() const { return m_factory; }

private:
    ZTUnknown *m_factory;
    ObjectMgrImpl *m_registry = nullptr;
    int32_t m_interfaceId;
};
