// Array of equally sized items kept by value in one block. The item handling (making and
// freeing a block of constructed items, addressing, assigning, copying) is left to the
// typed subclasses, so items may be strings, dates or any other class with a constructor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "base/core/container/ZTItemArg.h"
#include "base/core/container/_ZTDynArrBase.h"
#include "base/core/object/ZTObject.h"
#include "platform/sys/Memory.h"

class ZTDynArr2 : public _ZTDynArrBase<ZTDynArr2> {
public:
    ZTDynArr2() = default;
    ZTDynArr2(const ZTDynArr2 &) = delete;
    ZTDynArr2 &operator=(const ZTDynArr2 &) = delete;

    // Item slots.
    // A block of n default-constructed items, null when out of memory.
    virtual void *NewItems(int32_t n) = 0;
    // Destroys every item of a block from NewItems and frees it; null is ignored.
    virtual void DeleteItems(void *block) = 0;
    // Address of item i of the current block, unchecked.
    virtual void *ItemAt(int32_t i) const = 0;
    // Assigning an item to itself changes nothing.
    virtual void AssignItem(void *dst, const void *src) = 0;
    // Assigns n items in ascending order.
    virtual void CopyItems(void *dst, const void *src, int32_t n) = 0;
    // Typed subclasses call SetSize(0) in their destructors; the base frees nothing.
    virtual ~ZTDynArr2() = default;

    // SetSize, the item operations, Swap, SetSorted, Sort and CopyFrom are described where
    // both fixed-item arrays share them (_ZTDynArrBase).
    using _ZTDynArrBase::SetSize;
    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    bool IsSorted() const { return m_sorted != 0; }
    ZTComparator *GetComparator() const { return m_comparator; }

    // Item operations on addresses; typed arrays wrap them as Add, InsertAt, SetAt, FindWith.
    using _ZTDynArrBase::AddItem;
    using _ZTDynArrBase::FindItemWith;
    using _ZTDynArrBase::InsertItem;
    using _ZTDynArrBase::SetItem;

    // The former last value stays in the cell past the count.
    void RemoveAt(int32_t i);
    using _ZTDynArrBase::CopyFrom;
    using _ZTDynArrBase::SetSorted;
    using _ZTDynArrBase::Sort;
    using _ZTDynArrBase::Swap;

protected:
    friend class _ZTDynArrBase<ZTDynArr2>;
    // Adds an item by assignment: appended, then moved down to pos from the top.
    int32_t InsertCell(int32_t pos, const void *item, int32_t *index);

    int32_t m_count = 0;
    int32_t m_capacity = 0;
    int32_t m_sorted = 0;
    ZTComparator *m_comparator = nullptr;
    void *m_block = nullptr;
};

extern template class _ZTDynArrBase<ZTDynArr2>;

// The item slots for a C++ item type T. Items are constructed with T() and assigned with
// T's assignment; the block records its item count ahead of the first item.
template <class T> class ZTDynArr2Of : public ZTDynArr2 {
public:
    using Item = T;

    ZTDynArr2Of() = default;
    ~ZTDynArr2Of() override { SetSize(0); }

    void *NewItems(int32_t n) override {
        if (n <= 0 || static_cast<std::size_t>(n) > (SIZE_MAX - kHead) / sizeof(T))
            return nullptr;
        void *raw = psys::Alloc(kHead + static_cast<std::size_t>(n) * sizeof(T));
        if (!raw)
            return nullptr;
        *static_cast<int32_t *>(raw) = n;
        T *items = reinterpret_cast<T *>(static_cast<char *>(raw) + kHead);
        for (int32_t i = 0; i < n; ++i)
            ::new (static_cast<void *>(items + i)) T();
        return items;
    }
    void DeleteItems(void *block) override {
        if (!block)
            return;
        void *raw = static_cast<char *>(block) - kHead;
        T *items = static_cast<T *>(block);
        for (int32_t i = *static_cast<int32_t *>(raw); i > 0; --i)
            items[i - 1].~T();
        psys::Free(raw);
    }
    void *ItemAt(int32_t i) const override { return static_cast<T *>(m_block) + i; }
    void AssignItem(void *dst, const void *src) override {
        if (dst != src)
            *static_cast<T *>(dst) = *static_cast<const T *>(src);
    }
    void CopyItems(void *dst, const void *src, int32_t n) override {
        T *d = static_cast<T *>(dst);
        const T *s = static_cast<const T *>(src);
        for (int32_t i = 0; i < n; ++i)
            AssignItem(d + i, s + i);
    }

    int32_t Add(const T &item, int32_t *index = nullptr) { return AddItem(&item, index); }
    int32_t InsertAt(int32_t i, const T &item) { return InsertItem(i, &item); }
    void SetAt(int32_t i, const T &item) { SetItem(i, &item); }
    int32_t FindWith(const T &item, const ZTComparator *comparator) const { return FindItemWith(&item, comparator); }
    // Unchecked: callers pass 0 <= i < count.
    T &GetAt(int32_t i) { return static_cast<T *>(m_block)[i]; }
    const T &GetAt(int32_t i) const { return static_cast<const T *>(m_block)[i]; }
    T &operator[](int32_t i) { return GetAt(i); }
    const T &operator[](int32_t i) const { return GetAt(i); }

private:
    static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned items are not supported");
    static constexpr std::size_t kHead =
        alignof(std::max_align_t) < sizeof(int32_t) ? sizeof(int32_t) : alignof(std::max_align_t);
};
