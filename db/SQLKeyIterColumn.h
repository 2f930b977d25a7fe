#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>

// One column of a key iterator: its name, its keys in ascending order and the position of
// its current chunk.
class SQLKeyIterColumn {
public:
    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t position = 0;
    ZTWString name;
    ZTKeyArr keys;
};
