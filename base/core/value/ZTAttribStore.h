// Typed text attributes that apply per variant: each attribute has an id, a type and a text
// and can be assigned to any number of variants. For a type and a variant the store finds the
// attribute assigned to that variant or, failing that, the one attribute of the type that is
// assigned to no variant. The pictures keep their image field values in one per picture.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>
#include <new>

// One attribute, keyed in the store by its id.
class _ZTAttrib : public ZTHashObj {
public:
    _ZTAttrib(int32_t id, int32_t typeId, const ZTWString &text);
    ~_ZTAttrib() override;
    int32_t Hash() const override { return m_id; }

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

    int32_t m_id;
    int32_t m_typeId;
    ZTKeyArr m_variants; // sorted
    ZTWString m_text;
};

// The attributes of one type and which of them each variant sees; exists exactly while the
// type has at least one attribute.
class _AttrTypeVar : public ZTHashObj {
public:
    explicit _AttrTypeVar(int32_t typeId);
    ~_AttrTypeVar() override;
    int32_t Hash() const override { return m_typeId; }

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

    int32_t m_typeId;
    ZTKeyArr m_attribs;       // sorted
    ZTKeyValueMap m_variants; // variant id -> attribute id
};

class ZTAttribStore {
public:
    // buckets <= 0: the table's default.
    explicit ZTAttribStore(int32_t buckets = 0);
    ~ZTAttribStore();

    ZTAttribStore(const ZTAttribStore &) = delete;
    ZTAttribStore &operator=(const ZTAttribStore &) = delete;

    // Empties the store; the attribute table takes the new bucket count.
    void Reset(int32_t buckets);
    // 0x70020 for an id already there; the store is unchanged after any failure.
    int32_t AddAttrib(int32_t id, int32_t typeId, const ZTWString &text);
    // Also drops the attribute's variant assignments; nothing for an unknown id.
    void RemoveAttrib(int32_t id);
    // 0 for an unknown attribute. A variant that another attribute of the same type already
    // has gives 0x70020 and stays with that attribute.
    int32_t AddVariant(int32_t id, int32_t variant);
    // 0 and the text, or -1 and an empty text for an unknown id.
    int32_t GetAttribText(int32_t id, ZTWString &text) const;
    // The attribute id that applies, 0 when none.
    int32_t FindAttrib(int32_t typeId, int32_t variant) const;
    // -1 and an empty text when no attribute applies.
    int32_t GetTextFor(int32_t typeId, int32_t variant, ZTWString &text) const;

private:
    _ZTAttrib *FindAttribNode(int32_t id) const;
    _AttrTypeVar *FindTypeNode(int32_t typeId) const;

    ZTHashTable m_attribs;
    ZTHashTable m_types;
};
