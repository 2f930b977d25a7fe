// The older keyed entry list: 32-bit keys with 8-bit texts, without a sorted mode.
#pragma once

#include <cstdint>

#include "base/core/container/LBArr.h"
#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/container/_LBEntryList.h"
#include "base/core/container/_LBKeyedList.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTString.h"

// Sort kinds of the keyed lists (1 key ascending, 2 descending, 3 text in locale order,
// 4 the same ignoring case), fixed at construction.
class _LBEntCmp : public ZTComparator {
public:
    explicit _LBEntCmp(int16_t kind) : m_kind(kind) {}
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int16_t m_kind;
};

extern template class _LBEntryList<int32_t, LBArrayEntry, LBArr>;

// Entries are appended or inserted where asked; the texts are compared by length and bytes.
class LBArray : public _LBEntryList<int32_t, LBArrayEntry, LBArr> {
public:
    LBArray() = default;
    LBArray(const LBArray &) = delete;
    LBArray &operator=(const LBArray &) = delete;
    ~LBArray() { Clear(); }

    void Clear();
    void SetTextAt(int32_t i, const ZTString &text);
    // Orders the entries once by text.
    int32_t SortByText(int32_t ignoreCase);
    int32_t CopyFrom(const LBArray &other);
};

int32_t LBArrayRemoveAt(LBArray &list, int32_t i);
