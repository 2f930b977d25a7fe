// The identification text a logo raster component stores (rkpcidc) for the leaf chosen in the
// logo tree, and the leaf such a text names again: element field N "provfNc", article field N
// "artvfNc", attribute type K "fty.K", property type K "pty.K".
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

namespace LogoIdentText {

// Leaf kinds of the logo tree.
constexpr int32_t kElementField = 3108, kPropertyType = 3270, kArticleField = 3029, kAttributeType = 3128;
constexpr int32_t kUserFields = 10;

// The text of a leaf; empty for a group or another kind.
ZTWString Make(int32_t kind, int32_t key);

struct Leaf {
    // 0: the text names no leaf.
    int32_t kind = 0;
    int32_t key = 0;
};
// The leaf of the text in any letter case; the number is read as far as it goes ("3c" is 3).
// Element fields outside 1 to 10 name nothing; whether an article field, attribute type or
// property type exists is for the caller to check against the catalogue type.
Leaf Parse(const ZTWString &text);

} // namespace LogoIdentText
