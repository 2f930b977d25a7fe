// The row types of the debug palette's generated entry tables.
#pragma once

#include <cstdint>

namespace pal_debug_entries {

struct Entry {
    int32_t key;
    const char16_t *text;
};

// A slug kind; utility: the utility list offers it too.
struct SlugKind {
    int32_t key;
    const char16_t *text;
    bool utility;
};

} // namespace pal_debug_entries
