// A range of pages (first, last) as the element manager's numbering operations take them in a
// list: each range is numbered on its own.
#pragma once

#include "base/core/object/ZTObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class PageRange : public ZTObject {
public:
    static constexpr int32_t kClassId = 9060;

    PageRange(int32_t firstPage, int32_t lastPage) : first(firstPage), last(lastPage) {}

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new PageRange(first, last); }
    int32_t HashValue() const override { return first; }
    int32_t Compare(const ZTObject &other) const override {
        const auto *range = dynamic_cast<const PageRange *>(&other);
        if (!range)
            return ZTObject::Compare(other);
        if (first != range->first)
            return first < range->first ? -1 : 1;
        return last == range->last ? 0 : (last < range->last ? -1 : 1);
    }

    int32_t first;
    int32_t last;
};
