// Ordered list of pairs of wide texts, a source text and its translation, with exact
// linear lookup. The expression executor keeps its variables in one; WTrTable is its twin
// for the key/value pairs of configuration sections.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/container/_TrEntry2.h"
#include "base/core/container/_TrEntry2Arr.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

// Orders entries by source text in the user's locale order, then by translation.
class _Tr2FromComp : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

class TrEntry2Table;
int32_t LBArrayRemoveAt(TrEntry2Table &table, int32_t i);

class TrEntry2Table {
public:
    // Always makes the entry array; n > 0 gives it room for n entries.
    explicit TrEntry2Table(int32_t n = 0);
    ~TrEntry2Table() { Clear(); }

    TrEntry2Table(const TrEntry2Table &) = delete;
    TrEntry2Table &operator=(const TrEntry2Table &) = delete;

    // Deletes the entry array.
    void Clear();
    // Empties the table and makes room for n entries; nothing without an entry array.
    void Reset(int32_t n);
    int32_t GetCount() const { return m_entries ? m_entries->GetCount() : 0; }
    // Index of the first entry with exactly this source text, -1 when none.
    int32_t FindFrom(const ZTWString &text) const;
    // Appends a new source; for a present one a real translation is kept, and only an empty
    // translation or one equal to its source is replaced.
    int32_t Set(const ZTWString &from, const ZTWString &to);
    // Unchecked: callers pass 0 <= i < count.
    ZTWString GetFromAt(int32_t i) const { return m_entries->GetAt(i).from; }
    ZTWString GetToAt(int32_t i) const { return m_entries->GetAt(i).to; }
    void SetToAt(int32_t i, const ZTWString &to) { m_entries->GetAt(i).to = to; }
    // Orders the entries once; later additions are appended. 0x70019 when the spare cell of
    // the sort cannot be made.
    int32_t Sort();

    const _TrEntry2Arr *GetEntries() const { return m_entries; }

protected:
    using MakeArray = _TrEntry2Arr *(*)();
    TrEntry2Table(int32_t n, MakeArray make);

    int32_t EnsureEntries();
    bool HasEntries() const { return m_entries != nullptr; }
    _TrEntry2Arr *Entries() const { return m_entries; }

private:
    friend int32_t LBArrayRemoveAt(TrEntry2Table &table, int32_t i);

    MakeArray m_make;
    _TrEntry2Arr *m_entries = nullptr;
};

// Removes entry i (the removal shared with the keyed lists).
int32_t LBArrayRemoveAt(TrEntry2Table &table, int32_t i);
