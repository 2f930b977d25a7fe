/*
 * Supplies the fallback order, under which an object equals only itself.
 */
#include "base/core/object/ZTObject.h"

#include <cstdint>

int32_t ZTObject::Compare(const ZTObject& other) const {
    if (this == &other)
        return 0;
    auto a = reinterpret_cast<std::uintptr_t>(this);
    auto b = reinterpret_cast<std::uintptr_t>(&other);
    return a > b ? 1 : -1;
}
