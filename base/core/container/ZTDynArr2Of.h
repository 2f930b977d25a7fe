/*
 * Supplies ZTDynArr2 with typed item handling for a class T. A block starts with a hidden head
 * that holds its item count, and the address handed out is that of the first item behind it. All
 * cells up to the capacity are constructed, so the shared code can add by assignment, and
 * DeleteItems uses the head to destroy them all.
 */
#pragma once

#include "base/core/container/ZTDynArr2.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>
#include <new>

// The item slots for a C++ item type T. Items are constructed with T() and assigned with
// T's assignment; the block records its item count ahead of the first item.
template <class T> class ZTDynArr2Of : public ZTDynArr2 {
public:
    using Item = T;

    ZTDynArr2Of() = default;
    // Has to empty the array here: once the base destructor runs, the item slots of this class are
    // no longer reachable.
    ~ZTDynArr2Of() override { SetSize(0); }

    void *NewItems(int32_t n) override {
        // The limit keeps head plus items from wrapping around in size_t; a count of 0 or less
        // gives null as well.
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
        // Counts from the head, not from m_count, because cells past the count hold constructed
        // items too; the last item is destroyed first.
        for (int32_t i = *static_cast<int32_t *>(raw); i > 0; --i)
            items[i - 1].~T();
        psys::Free(raw);
    }
    void *ItemAt(int32_t i) const override { return static_cast<T *>(m_block) + i; }
    void AssignItem(void *dst, const void *src) override {
        // Spares T's assignment operator a self-assignment.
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
    // The head is as large as the strictest standard alignment, so the first item stays aligned:
    // where that is 16, the count takes bytes 0 to 3 and item 0 starts at byte 16.
    static constexpr std::size_t kHead =
        alignof(std::max_align_t) < sizeof(int32_t) ? sizeof(int32_t) : alignof(std::max_align_t);
};
