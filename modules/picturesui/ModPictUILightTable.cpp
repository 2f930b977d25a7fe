// The light table other palettes hand assets to: the image browser, through the same lists a
// search fills.
#include "modules/picturesui/ModPictUI.h"

#include "app/core/ModPictPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/ZTPictCon2.h"
#include "ix/window/IxPallete.h"
#include "modules/picturesui/ModPictUIBrowserHook.h"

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
    // A hidden browser keeps its selection.
    if (!browser || !routines.getSelectedKeys)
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

void ModPictUI::SetBrowserKeywordLanguage(int32_t language) {
    IxPallete *browser = GetImageBrowser();
    const ModPictUIBrowser &routines = ModPictUIBrowserSlot.Get();
    if (browser && routines.setKeywordLanguage)
        routines.setKeywordLanguage(*browser, language);
}

void ModPictUI::FilterVisibleImageKeys(const ZTKeyArr &keys, ZTKeyArr &visible) {
    ModPictPtr handle;
    auto *pictures = handle.Get();
    ZTPictCon2 *connector = pictures ? pictures->GetPictCon() : nullptr;
    visible.FreeBlock();
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (!connector || connector->IsPictureInUserClusters(keys.GetAt(i)))
            ZTDiscard(visible.Add(keys.GetAt(i)), "a key that cannot be kept is not shown");
}

int32_t ModPictUI::ShowImagesInBrowser(const ZTKeyArr &keys, int32_t mode) {
    IxPallete *browser = GetImageBrowser();
    const ModPictUIBrowser &routines = ModPictUIBrowserSlot.Get();
    if (!browser || !routines.showImages)
        return 0;
    ZTKeyArr visible;
    FilterVisibleImageKeys(keys, visible);
    if (!browser->IsShown())
        browser->ShowPanel();
    // No loading progress; the shown images are the browser's selection afterwards.
    return routines.showImages(*browser, visible, mode == 1 ? 1 : 0, 0, 1);
}
