// A keyed object store: a hash table from key records to owned objects, with a display name
// and an interface id of its own. Lookups of other ids go to its owner.
#pragma once

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/string/ZTWString.h"
#include "managers/impl/IObjectMgr.h"

#include <cstddef>
#include <cstdint>

class ObjectMgrImpl : public IObjectMgr {
public:
    // buckets <= 0 gives 101.
    ObjectMgrImpl(ZTUnknown *owner, const ZTWString &name, int32_t interfaceId, int32_t buckets);
    ~ObjectMgrImpl() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return m_interfaceId; }
    int32_t Compare(const ZTObject &other) const override;
    // A new, empty store with the same owner, name and id.
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return m_interfaceId; }
    // Itself (with a reference) for its own id, else the owner's answer.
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

    int32_t SetBucketCount(int32_t buckets);

private:
    ZTUnknown *m_owner; // not owned
    ZTWString m_name;
    int32_t m_interfaceId;
    ZTObjHashTable m_table;
};
