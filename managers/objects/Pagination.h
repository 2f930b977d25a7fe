// A pagination variant (a pav row) with its folio entries (pag rows, one per document): the
// page number a document's first page carries, with a prefix and a postfix, and a range of
// pages that may be numbered backwards.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/objects/BusinessObject.h"
#include "datamodel/pavData.h"

#include <cstddef>
#include <cstdint>

class ZTWString;
class pagData;

class Pagination : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4512;

    Pagination(ZTUnknown *context, const pavData &row);
    Pagination(const Pagination &) = delete;
    Pagination &operator=(const Pagination &) = delete;
    ~Pagination() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_data.pavkeyi; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_context, id); }

    // Takes the entry (owned from the call on); a second entry of a document is dropped.
    [[nodiscard]] int32_t AddEntry(pagData *entry);
    void RemoveEntries() { m_entries.Clear(); }
    void SetData(const pavData &row) { m_data = row; }

    int32_t IsMirrored(int32_t page) const;
    int32_t MapPage(int32_t page) const;
    // pagpags of the document's entry, 0 without one.
    int16_t GetFirstPage(int32_t document) const;
    // The number that page (0 = the document's first) carries, with prefix and postfix; 0
    // without a numbered entry.
    int16_t GetPageNumber(int32_t document, int16_t page, ZTWString *prefix, ZTWString *postfix) const;

    const pavData &GetData() const { return m_data; }
    int32_t GetEntryCount() const { return m_entries.GetCount(); }

private:
    ZTUnknown *m_context;
    pavData m_data;
    ZTHashTable m_entries;
};
