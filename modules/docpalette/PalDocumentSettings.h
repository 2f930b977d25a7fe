// The documents palette's own keys in its INI section (the configuration's current section is
// set by the window framework): the folio version, the variant group head and the variant chosen,
// and the x of the vertical split bar. The tree and list models keep theirs beside them.
#pragma once

#include "base/core/container/LBArray2.h"

#include <cstdint>

class ZTConfig;

namespace paldocumentsettings {

struct Stored {
    // Keys stay as they are where the file holds none (or 0).
    int32_t paginationKey = 0;
    int32_t topVariantKey = 0;
    int32_t selectedVariantKey = 0;
    // 0 where the file holds none.
    int32_t splitX = 0;
};

void Load(ZTConfig &config, Stored &stored);

// The popups' entries with their selected indexes (-1: none); the top variant is the group head
// of the selected variant entry.
[[nodiscard]] int32_t Save(ZTConfig &config, const LBArray2 &paginations, int32_t pagination,
                           const LBArray2 &variants, int32_t variant, int32_t splitX);

} // namespace paldocumentsettings
