#include "modules/raster/editors/RasterEditorPages.h"

#include <cstdint>
#include <vector>

std::vector<int32_t> RasterEditorPages::TabsShown(bool ruleBasedPlacement, bool autopopulation) {
    std::vector<int32_t> tabs{kBasic};
    if (ruleBasedPlacement)
        tabs.insert(tabs.end(), {1, 2, 3, 4});
    tabs.push_back(kLogos);
    if (autopopulation)
        tabs.push_back(kDistribution);
    return tabs;
}
