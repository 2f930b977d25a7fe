// A link between two objects (table lnk) with where the linked element stands: per pagination
// variant (0: pages of no pagination) and catalogue variant of the element, its name and the
// pages its components are placed on, pages of paginated documents apart from the others.
#pragma once

#include "base/core/container/ZTHashedHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/lnkData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class LinkInfoData;

// The placement of the linked element in one catalogue variant under one pagination variant.
class _LinkInfo : public ZTHashObj {
public:
    _LinkInfo(int32_t variantKey, int32_t paginationKey, const ZTWString &name);

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t Hash() const override { return m_variantKey; }

    int32_t GetVariantKey() const { return m_variantKey; }
    int32_t GetPaginationKey() const { return m_paginationKey; }
    const ZTWString &GetName() const { return m_name; }

    // The page once, among the paginated pages when the low 16 bits of the flag are set.
    [[nodiscard]] int32_t AddPage(int32_t page, int32_t flag);
    // Both outputs replaced by copies of the two page sets.
    [[nodiscard]] int32_t GetPages(ZTKeyArr &paginated, ZTKeyArr &other) const;

private:
    int32_t m_variantKey;
    int32_t m_paginationKey;
    ZTWString m_name;
    ZTKeyArr m_paginated;
    ZTKeyArr m_other;
};

class LinkHLO : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4593;

    LinkHLO(ZTUnknown *context, const lnkData &row);
    ~LinkHLO() override;
    LinkHLO(const LinkHLO &) = delete;
    LinkHLO &operator=(const LinkHLO &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.lnkkeyi; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override;

    const lnkData &GetData() const { return m_row; }
    // The link's number among the links of its source, once the row holds it.
    void SetNumber(int16_t number) { m_row.lnknums = number; }

    // Files the occurrence's page under its pagination and catalogue variant; the first
    // occurrence of a pair names the entry. 0, 0x70019 or the table's code.
    [[nodiscard]] int32_t AddOccurrence(const LinkInfoData &occurrence);
    // The pagination-variant keys that have entries, sorted, each once.
    [[nodiscard]] int32_t GetPaginationKeys(ZTKeyArr &keys);
    // Empty when the pair has no entry.
    ZTWString GetElementName(int32_t variantKey, int32_t paginationKey) const;
    // Both outputs sorted; empty and 0 when the pair has no entry.
    [[nodiscard]] int32_t GetPages(int32_t paginationKey, int32_t variantKey, ZTKeyArr &paginated,
                                   ZTKeyArr &other) const;
    int32_t HasEntry(int32_t paginationKey, int32_t variantKey) const;

private:
    _LinkInfo *FindEntry(int32_t paginationKey, int32_t variantKey) const;

    ZTUnknown *m_context; // not owned
    lnkData m_row;
    ZTHashedHashTable m_entries; // owns the entries
};
