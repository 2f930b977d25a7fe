// A palette's buttons laid out in rows as its palette-set configuration allows them.
#include <algorithm>

#include "base/core/container/ZTKeyArr.h"
#include "host/core/InPaletteUtils.h"
#include "host/ui/dialogs/InPaletteUIUtils.h"
#include "host/ui/controls/IxControlImpl.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxWindow.h"

namespace in_palette_utils_layout {

constexpr int32_t kIndentStep = 10;
constexpr int32_t kRightMargin = 5;

bool IsShown(const IxControl &control, const IxPaletteConfig &config) {
    return IxPalleteUtils::IsGranted(control, config);
}

} // namespace in_palette_utils_layout

int32_t InPaletteUIUtils::ApplyPaletteConfig(IxWindow *palette, const ZTKeyArr &controlIds,
                                             const IxPaletteConfig &config, int32_t left, int32_t top,
                                             int32_t rightLimit, int32_t bottomLimit, int32_t &outLeft, int32_t &outTop,
                                             int32_t &outRight, int32_t &outBottom) {
    using namespace in_palette_utils_layout;
    // x and y are where the next control goes; right and bottom grow to the furthest extent
    // reached. Without a palette the loop does not run and the extents come out as left and top.
    int32_t x = left, y = top, right = left, bottom = top;
    for (int32_t i = 0; palette && i < controlIds.GetCount(); ++i) {
        IxControl *control = palette->GetControlManager().FindControl(controlIds.GetAt(i));
        if (!control)
            continue;
        // A hidden control is disabled and taken out of the row; a shown one is enabled.
        if (!IsShown(*control, config)) {
            control->Enable(0);
            IxPalleteUtils::ShowAsAllowed(*control, false);
            continue;
        }
        control->Enable(1);
        IxPalleteUtils::ShowAsAllowed(*control, true);
        const IxControlImpl *impl = control->GetImpl();
        const int32_t gap = impl ? impl->GetSpacing() : 0;
        const int32_t indent = control->GetIndent() * kIndentStep;
        int32_t frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
        control->GetFrame(frameLeft, frameTop, frameRight, frameBottom);
        const int32_t width = frameRight - frameLeft, height = frameBottom - frameTop;
        // An indent of 2 shifts the control by 20 on top of its spacing.
        x += gap + indent;
        // With left and top 0, limits 105 and 60, spacing 2 and three controls of 40 by 20, the
        // first two go to (2, 0) and (44, 0). The third would end at 126, past 100, so it starts a
        // row at (2, 24), and the extents end at 86 and 46.
        if (x + width > rightLimit - kRightMargin && y + height <= bottomLimit) {
            x = left + gap + indent;
            // bottom already holds the lowest control of the rows above with its spacing, so a new
            // row clears the tallest one.
            y = bottom + gap;
        }
        // A control already in place is not moved, so a repeated layout causes no moves.
        if (frameLeft != x || frameTop != y)
            control->MoveTo(x, y);
        x += width;
        right = std::max(right, x + gap);
        bottom = std::max(bottom, y + height + gap);
    }
    outLeft = left;
    outTop = top;
    outRight = right;
    outBottom = bottom;
    return 0;
}
