// What the Dunka managers' hand-written statements share beyond the SQL idioms: the end-of-data
// code and key lists written into a statement's text.
#pragma once

#include "base/core/container/ZTKeyArr.h"

#include <cstdint>
#include <string>

namespace dunkasql {

constexpr int32_t kEndOfData = 1;

// The keys from index first on, at most count of them, in decimal joined by ", ".
inline std::string KeyText(const ZTKeyArr &keys, int32_t first, int32_t count) {
    std::string text;
    for (int32_t i = first; i < keys.GetCount() && i < first + count; ++i) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(keys.GetAt(i));
    }
    return text;
}

} // namespace dunkasql
