#pragma once

#include <cstdint>

// One character and the text that replaces it.
struct SearchIndexCharEntry {
    char16_t character;
    const char16_t *replacement;
};
