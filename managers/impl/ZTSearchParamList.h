// The criteria of an element search as the element browser collects them: one entry per
// filled row of the search form (which field, which comparison, which value) in the order
// added. Kept below the proxies because the element search manager holds the list of its last
// search.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTCritValue.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"

#include <cstddef>
#include <cstdint>

class ZTSearchParam {
public:
    // A full-text criterion never equals another one, so that such a search always runs again.
    static constexpr int32_t kFullTextId = 142;

    ZTSearchParam(int32_t fieldId, int32_t op, const ZTString &text, int32_t ignoreCase);
    ZTSearchParam(int32_t fieldId, int32_t op, int32_t value, int32_t ignoreCase);
    ZTSearchParam(int32_t fieldId, int32_t op, int16_t value, int32_t ignoreCase);
    ZTSearchParam(int32_t fieldId, int32_t op, const ZTDatum &date, int32_t dateForm, int32_t ignoreCase);
    // The value with its whole chain.
    ZTSearchParam(const ZTSearchParam &other);
    ZTSearchParam &operator=(const ZTSearchParam &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    // Field id, operator, value (kind, content and chain) and ignore-case flag are equal, and
    // the other's field id is not the full-text id.
    bool IsEqual(const ZTSearchParam &other) const;

    int32_t GetFieldId() const { return m_fieldId; }
    int32_t GetOperator() const { return m_operator; }
    const ZTCritValue &GetValue() const { return m_value; }
    ZTCritValue &GetValue() { return m_value; }
    int32_t GetIgnoreCase() const { return m_ignoreCase; }
    int32_t GetDateForm() const { return m_dateForm; }

private:
    int32_t m_fieldId;
    int32_t m_operator;
    ZTCritValue m_value;
    int32_t m_ignoreCase;
    int32_t m_dateForm = 0;
};

// The array of search parameters: it owns its entries.
class ZTSearchParamArr : public ZTPtrArr {
public:
    ZTSearchParamArr() = default;
    // Deletes every entry, then frees the array.
    ~ZTSearchParamArr() override;
    ZTSearchParamArr(const ZTSearchParamArr &) = delete;
    ZTSearchParamArr &operator=(const ZTSearchParamArr &) = delete;

    ZTSearchParam *GetParam(int32_t i) const { return static_cast<ZTSearchParam *>(GetAt(i)); }
    // Deletes the entry at the index; an index outside the array changes nothing.
    void RemoveParamAt(int32_t i);
    // Deletes every entry, then sets the size (the entries are no hash objects, so the
    // pointer array's own DeleteAll must not see them).
    void DeleteAll(int32_t n = 0);
};

class ZTSearchParamList : public ZTSearchParamArr {
public:
    ZTSearchParamList() = default;
    // Copies of the other's entries in its order; an entry that cannot be made is left out.
    ZTSearchParamList(const ZTSearchParamList &other);
    ~ZTSearchParamList() override;
    ZTSearchParamList &operator=(const ZTSearchParamList &) = delete;

    // With replace set, every held entry of the same field id is deleted first. The list owns
    // the entry afterwards, also when adding fails (it is deleted then: 0x70019).
    int32_t Add(ZTSearchParam *entry, int32_t replace);
    void RemoveById(int32_t fieldId);
    // The first entry of the field id and its index; null (index unchanged) when none.
    ZTSearchParam *FindById(int32_t fieldId, int32_t *index = nullptr) const;
    // Same number of entries, each of this list equal to a distinct entry of the other, in
    // any order.
    int32_t IsEqual(const ZTSearchParamList &other) const;
    // Deletes the held entries, then adds copies of the other's.
    void Assign(const ZTSearchParamList &other);

private:
    void AppendCopies(const ZTSearchParamList &other);
};
