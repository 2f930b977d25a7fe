// The summary of a catalogue (from a kat row) that lists and dialogs keep: key, name, type,
// cluster, group and status.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/katData.h"
#include "managers/values/ValueObject.h"

#include <cstddef>
#include <cstdint>

class CatalogInfo : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4600;

    CatalogInfo(ZTUnknown *context, const katData &row)
        : m_context(context), m_key(row.katkeyi), m_name(row.katbezc), m_typeKey(row.katktykeyi),
          m_clusterKey(row.katcltkeyi), m_groupKey(row.katsaikeyi), m_status(row.katspes) {}
    // The context is taken over here because Assign leaves it alone; the other fields start at
    // their defaults and Assign fills them.
    CatalogInfo(const CatalogInfo &other) : ZTUnknown(), m_context(other.m_context) { Assign(other); }
    // Deleted so that new values come in through Assign, which keeps the target's own context.
    CatalogInfo &operator=(const CatalogInfo &) = delete;

    // Because this is noexcept, a null result from psys::Alloc makes the new expression yield null
    // without running the constructor, so Clone can return null too.
    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    // Must stay paired with operator new above, since the block came from psys::Alloc.
    static void operator delete(void *block) noexcept { psys::Free(block); }

    // Everything but the context.
    void Assign(const CatalogInfo &other) {
        if (&other == this)
            return;
        m_key = other.m_key;
        m_name = other.m_name;
        m_typeKey = other.m_typeKey;
        m_clusterKey = other.m_clusterKey;
        m_groupKey = other.m_groupKey;
        m_status = other.m_status;
    }

    int32_t GetClassId() const override { return kClassId; }
    // The hash is the catalogue key itself, so a clone hashes like its source, and Assign can
    // change the hash of an existing object.
    int32_t HashValue() const override { return m_key; }
    ZTObject *Clone() const override { return new CatalogInfo(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, GetClassId(), m_context, id); }

    int32_t GetKey() const { return m_key; }
    const ZTWString &GetName() const { return m_name; }
    int32_t GetCatalogTypeKey() const { return m_typeKey; }
    int32_t GetClusterKey() const { return m_clusterKey; }
    int32_t GetGroupKey() const { return m_groupKey; }
    int16_t GetStatus() const { return m_status; }

private:
    // Clones copy this pointer, so the context has to outlive them as well.
    ZTUnknown *m_context; // not owned
    int32_t m_key = 0;
    ZTWString m_name;
    int32_t m_typeKey = 0;
    int32_t m_clusterKey = 0;
    int32_t m_groupKey = 0;
    int16_t m_status = 0;
};
