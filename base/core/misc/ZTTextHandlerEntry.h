#pragma once

#include <cstdint>

// One text of the built-in table. Tables are sorted by key, ascending; a key may have one
// entry per language.
struct ZTTextHandlerEntry {
    int32_t key;
    int32_t language;
    const char *text;
};
