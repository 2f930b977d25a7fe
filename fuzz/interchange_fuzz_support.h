// What the fuzz targets of the interchange readers share: the input as the UTF-16 text the
// readers take, and the check of a reader's result. The first byte chooses the form: each
// further byte one unit (markup stays easy to mutate), or the bytes as UTF-16 units as they are;
// and whether the system's slug and mark translators are in use.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace interchangefuzz {

struct Text {
    ZTWString text;
    bool slugs = false;
    bool marks = false;
    uint8_t mode = 0;
};

inline Text TextOf(const uint8_t *data, size_t size) {
    Text out;
    if (size == 0)
        return out;
    out.mode = data[0];
    out.slugs = out.mode & 2;
    out.marks = out.mode & 4;
    ++data;
    --size;
    std::u16string units;
    if (out.mode & 1) {
        for (size_t i = 0; i + 1 < size; i += 2)
            units.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    } else {
        units.assign(data, data + size);
    }
    out.text = ZTWString(units.c_str(), static_cast<int32_t>(units.size()));
    return out;
}

// 0 or a code of one of the system's blocks: a reader never gives anything else.
inline bool Acceptable(int32_t r) {
    return r == 0 || r >= 0x10000;
}

} // namespace interchangefuzz
