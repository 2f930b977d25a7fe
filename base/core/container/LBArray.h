// The older keyed entry list: 32-bit keys with 8-bit texts, without a sorted mode.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr2.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTString.h"

struct LBArrayEntry {
    int32_t key = 0;
    ZTString text;
};

class LBArr : public ZTDynArr2Of<LBArrayEntry> {};

// Sort kinds of the keyed lists (1 key ascending, 2 descending, 3 text in locale order,
// 4 the same ignoring case), fixed at construction.
class _LBEntCmp : public ZTComparator {
public:
    explicit _LBEntCmp(int16_t kind) : m_kind(kind) {}
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int16_t m_kind;
};

class LBArray {
public:
    LBArray() = default;
    LBArray(const LBArray &) = delete;
    LBArray &operator=(const LBArray &) = delete;
    ~LBArray() { Clear(); }

    void Clear();
    int32_t GetCount() const { return m_entries ? m_entries->GetCount() : 0; }
    // An index outside the list gives key 0 and an empty text.
    int32_t GetKeyAt(int32_t i) const { return Valid(i) ? m_entries->GetAt(i).key : 0; }
    const ZTString *GetTextAt(int32_t i) const;

    int32_t Add(const ZTString &text, int32_t key, int32_t *index = nullptr);
    int32_t InsertAt(int32_t i, const ZTString &text, int32_t key);
    int32_t RemoveAt(int32_t i);
    void SetTextAt(int32_t i, const ZTString &text);
    // Empties the list and makes room for n entries.
    int32_t Reset(int32_t n);
    // The last entry with the key, or with the same length and bytes; -1 when none.
    int32_t FindKey(int32_t key) const;
    int32_t FindText(const ZTString &text) const;
    // Orders the entries once by text.
    int32_t SortByText(int32_t ignoreCase);
    int32_t CopyFrom(const LBArray &other);

    const LBArr *GetEntries() const { return m_entries; }

private:
    bool Valid(int32_t i) const { return m_entries && i >= 0 && i < m_entries->GetCount(); }
    int32_t EnsureEntries();

    LBArr *m_entries = nullptr;
};

int32_t LBArrayRemoveAt(LBArray &list, int32_t i);
