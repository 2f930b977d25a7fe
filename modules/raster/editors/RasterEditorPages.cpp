/*
 * Chooses the editor's tabs as indexes into kPages and works out the frames of its resized window;
 * both functions depend on their arguments alone.
 */
#include "modules/raster/editors/RasterEditorPages.h"

#include <cstdint>
#include <vector>

// A position in the result is not a page index: without rules but with autopopulation it is {0, 5,
// 6}.
std::vector<int32_t> RasterEditorPages::TabsShown(bool ruleBasedPlacement, bool autopopulation) {
    std::vector<int32_t> tabs{kBasic};
    if (ruleBasedPlacement)
        tabs.insert(tabs.end(), {1, 2, 3, 4});
    tabs.push_back(kLogos);
    if (autopopulation)
        tabs.push_back(kDistribution);
    return tabs;
}

RasterEditorPages::EditorFrames RasterEditorPages::ResizeEditor(const EditorFrames &before, int32_t width,
                                                                int32_t height) {
    EditorFrames after = before;
    after.list.bottom = height - 45;
    after.tabs.right = width - 15;
    after.tabs.bottom = height - 45;
    const int32_t w = before.ok.right - before.ok.left, h = before.ok.bottom - before.ok.top;
    // Button sizes come from the old frames: an 80 x 20 OK at 920 x 550 lands at 825, 515, 905,
    // 535.
    after.ok = {width - w - 15, height - h - 15, width - 15, height - 15};
    const int32_t cw = before.cancel.right - before.cancel.left, ch = before.cancel.bottom - before.cancel.top;
    after.cancel = {width - 2 * w - 30, height - h - 15, width - 2 * w - 30 + cw, height - h - 15 + ch};
    return after;
}
