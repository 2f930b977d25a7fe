// The pages of the element-layout editor's tab control, in tab order, and which of them it shows.
#pragma once

#include <cstdint>
#include <vector>

namespace RasterEditorPages {

struct Page {
    const char *className;
    int32_t windowId;
    int32_t panel;
    int32_t title;
};

constexpr Page kPages[] = {{"PalRkpBasic", 0xAD551, 30137, 0x820029},
                           {"PalRkpRules", 0xAD552, 30138, 0x82002A},
                           {"PalRkpFTRules", 0xAD553, 30139, 0x820034},
                           {"PalRkpSpringRules", 0xAD554, 30140, 0x82003E},
                           {"PalRkpAssetRules", 0xAD555, 30141, 0x820049},
                           {"PalRkpLogoIdent", 0xAD556, 30142, 0x82004E},
                           {"PalRkpDistribution", 0xAD55C, 30148, 0x820055}};
constexpr int32_t kBasic = 0, kLogos = 5, kDistribution = 6;

// The indexes into kPages of the tabs added: Basic; the four rule pages with rule-based
// placement; Logos; Distribution with autopopulation.
std::vector<int32_t> TabsShown(bool ruleBasedPlacement, bool autopopulation);

} // namespace RasterEditorPages
