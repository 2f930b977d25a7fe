/*
 * Creates a palette's menu first, since the list's top edge depends on how far down that menu
 * reaches.
 */
#include "modules/automationui/AutomatPaletteLayout.h"

#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxPalleteUtils.h"

int32_t PlaceListBelowPaletteMenu(IxWindow *palette, const ZTKeyArr &buttonIds, IxPaletteConfig &config,
                                  IxControl *list, int32_t width, int32_t height) {
    int32_t controlsTop = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(palette, buttonIds, config, width, controlsTop); rc != 0)
        return rc;
    if (!list)
        return 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    list->GetFrame(left, top, right, bottom);
    // The lower edge wins: with controlsTop 30, a top of 25 becomes 30 and a top of 50 stays.
    list->SetFrame(left, top < controlsTop ? controlsTop : top, width, height);
    return 0;
}
