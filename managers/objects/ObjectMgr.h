// The proxy of an object store chosen by its interface id: built on the object-model factory
// it reaches the stores of loaded objects. Detached, Find gives null, Select and Add give 0
// and the rest do nothing.
#pragma once

#include "managers/registry/IObjectMgr.h"

#include <cstddef>
#include <cstdint>

class ObjectMgr : public IObjectMgr {
public:
    ObjectMgr(ZTUnknown *factory, int32_t interfaceId);
    ~ObjectMgr() override;
    ObjectMgr(const ObjectMgr &) = delete;
    ObjectMgr &operator=(const ObjectMgr &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return m_interfaceId; }
    int32_t HashValue() const override { return m_interfaceId; }
    // The store is chosen at construction; a copy is never made.
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override;

    ZTObject *Find(const ZTObject &key) override;
    bool AnyMatches(const ZTSelector2 &selector) override;
    int32_t Select(const ZTSelector2 &selector, ZTObjArr &out, int32_t sort) override;
    int32_t Add(const ZTObject &key, ZTObject *object) override;
    void Remove(const ZTObject &key) override;
    void RemoveMany(const ZTObjArr &keys) override;
    void RemoveAll() override;
    int32_t GetCount() override;
    ZTWString GetName() override;

    bool IsAttached() const { return m_impl != nullptr; }

private:
    IObjectMgr *m_impl = nullptr;
    ZTUnknown *m_factory;
    int32_t m_interfaceId;
};
