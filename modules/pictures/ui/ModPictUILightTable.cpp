// The light table other palettes hand assets to: the image browser, through the same lists a
// search fills.
#include "modules/pictures/ui/ModPictUI.h"

#include "base/core/container/ZTKeyArr.h"
#include "ix/window/IxPallete.h"
#include "modules/pictures/ui/ModPictUIBrowserHook.h"

int32_t ModPictUI::ShowAssetsOnLightTable(const ZTKeyArr &keys, int32_t replace) {
    IxPallete *browser = GetImageBrowser();
    const ModPictUIBrowser &routines = ModPictUIBrowserSlot.Get();
    if (!browser || !routines.showImages)
        return 0;
    if (!browser->IsShown())
        browser->ShowPanel();
    if (replace && routines.selectKeys)
        // The thumbnails selected before are gone from the lists, and so from the context.
        if (const int32_t rc = routines.selectKeys(*browser, ZTKeyArr()))
            return rc;
    return routines.showImages(*browser, keys, replace ? 1 : 0, 1, 0);
}

int32_t ModPictUI::GetLightTableSelection(ZTKeyArr &keys) {
    keys.FreeBlock();
    IxPallete *browser = GetImageBrowser();
    const ModPictUIBrowser &routines = ModPictUIBrowserSlot.Get();
    if (!browser || !browser->IsShown() || !routines.getSelectedKeys)
        return 0;
    return routines.getSelectedKeys(*browser, keys);
}

void ModPictUI::RebuildBrowserLanguageLists() {
    // A hidden browser too: it shows the lists of the language current when it opens.
    IxPallete *browser = GetImageBrowser();
    const ModPictUIBrowser &routines = ModPictUIBrowserSlot.Get();
    if (browser && routines.rebuildLanguageLists)
        routines.rebuildLanguageLists(*browser);
}
