// The pages of the element-layout editor's tab control, in tab order, and which of them it shows.
#pragma once

#include "host/values/InPlugInIds.h"

#include <cstdint>
#include <vector>

namespace RasterEditorPages {

struct Page {
    const char *className;
    int32_t windowId;
    int32_t panel;
    int32_t title;
};

constexpr Page kPages[] = {{"PalRkpBasic", inid::kWindowPalRkpBasic, 30137, 0x820029},
                           {"PalRkpRules", inid::kWindowPalRkpRules, 30138, 0x82002A},
                           {"PalRkpFTRules", inid::kWindowPalRkpFTRules, 30139, 0x820034},
                           {"PalRkpSpringRules", inid::kWindowPalRkpSpringRules, 30140, 0x82003E},
                           {"PalRkpAssetRules", inid::kWindowPalRkpAssetRules, 30141, 0x820049},
                           {"PalRkpLogoIdent", inid::kWindowPalRkpLogoIdent, 30142, 0x82004E},
                           {"PalRkpDistribution", inid::kWindowPalRkpDistribution, 30148, 0x820055}};
constexpr int32_t kBasic = 0, kLogos = 5, kDistribution = 6;

// The editor window's size limits.
constexpr int32_t kMinWidth = 920, kMinHeight = 550, kMaxWidth = 2500, kMaxHeight = 1000;

// Frames as left, top, right, bottom.
struct Frame {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Frame &other) const = default;
};
struct EditorFrames {
    Frame list, tabs, ok, cancel;
};
// The editor resized to width x height: the component list and the tab control end 45 above
// the bottom, the tab control 15 left of the right edge; OK in the bottom right corner 15 in,
// Cancel left of it.
EditorFrames ResizeEditor(const EditorFrames &before, int32_t width, int32_t height);

// The indexes into kPages of the tabs added: Basic; the four rule pages with rule-based
// placement; Logos; Distribution with autopopulation.
std::vector<int32_t> TabsShown(bool ruleBasedPlacement, bool autopopulation);

} // namespace RasterEditorPages
