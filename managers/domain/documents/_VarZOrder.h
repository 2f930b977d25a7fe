// The stacking orders of a document's components in one catalogue variant, as the z-order check
// of a document compares and repairs them: the entries by component number and, beside them,
// the same entries by ascending z-order. Nothing here touches the database.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/object/ZTObject.h"
#include "managers/domain/documents/_ZOrderInfo.h"

#include <cstdint>

// Ascending z-order. The ordered array hands its entries over as ZTObject pointers; they are
// _ZOrderInfo objects all the same.
class _ZOrderComparator : public ZTComparator {
public:
    ~_ZOrderComparator() override = default;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    // The one instance every list sorts with.
    static const _ZOrderComparator &Shared();
};

// The entries of a list by ascending z-order; it does not own them.
class _ZOrderArr : public ZTPtrArr {
public:
    ~_ZOrderArr() override = default;
    void SetSize(int32_t n) override { ZTPtrArr::SetSize(n); }

    _ZOrderInfo *GetInfo(int32_t i) const { return static_cast<_ZOrderInfo *>(GetAt(i)); }
};

// The z-order list of one catalogue variant (variant 0: the reference list of the check).
// Component keys are component numbers; 0 stands for no component.
class _VarZOrder : public ZTHashObj {
public:
    explicit _VarZOrder(int32_t variant);
    ~_VarZOrder() override;

    _VarZOrder(const _VarZOrder &) = delete;
    _VarZOrder &operator=(const _VarZOrder &) = delete;

    int32_t Hash() const override { return m_variant; }
    int64_t Hash64() const override { return m_variant; }
    int32_t GetVariant() const { return m_variant; }

    // 0x70020 when the key is present (the list stays as it was), 0x70019 without memory.
    [[nodiscard]] int32_t Add(int32_t key, int32_t zOrder);
    bool Contains(int32_t key) const { return Find(key) != nullptr; }
    int32_t GetCount() const { return m_ordered.GetCount(); }
    // No range check.
    _ZOrderInfo *GetAt(int32_t i) const { return m_ordered.GetInfo(i); }
    void UpdateIndices();
    // -1 when absent.
    [[nodiscard]] int32_t IndexOf(int32_t key);
    // -1 when absent.
    int32_t GetZOrder(int32_t key) const;
    // The key before the key's entry; 0 when absent or first.
    int32_t GetPrevious(int32_t key);
    // For 0 the first key; 0 when absent or last.
    int32_t GetNext(int32_t key);
    bool IsMarked(int32_t key) const { return m_marked.Find(key) >= 0; }
    [[nodiscard]] int32_t Mark(int32_t key) { return m_marked.AddUnique(key); }
    // The keys in array order; on a failure out is left empty.
    [[nodiscard]] int32_t CollectKeys(ZTKeyArr &out) const;
    // The z-order of a new entry right after prevKey (0: at the front); the entries that would
    // collide move up.
    [[nodiscard]] int32_t NextZOrderAfter(int32_t prevKey);
    [[nodiscard]] int32_t InsertAfter(int32_t key, int32_t prevKey) { return Add(key, NextZOrderAfter(prevKey)); }
    // Strictly ascending z-orders in the present array order.
    void Normalize();
    // Exchanges places and z-orders of two entries; both must be present.
    void Swap(int32_t keyA, int32_t keyB);
    // Loaded z-orders back where the neighbours allow; values only, the array is not re-sorted.
    void RestoreLoaded();
    void Clear();

private:
    _ZOrderInfo *Find(int32_t key) const { return static_cast<_ZOrderInfo *>(m_entries.Find(key)); }
    void LowerWatermark(int32_t position) {
        if (position < m_indexWatermark)
            m_indexWatermark = position;
    }

    int32_t m_variant;
    int32_t m_indexWatermark = 0;
    ZTHashTable m_entries; // owns the entries
    _ZOrderArr m_ordered;
    ZTKeyArr m_marked;
};
