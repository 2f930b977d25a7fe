/*
 * Passes requests and settings on to the palettes of the pictures user interface. Each call
 * fetches the palette anew through its getter and takes the routine from the hook slot, so a
 * palette that has gone or a routine never supplied turns the call into a quiet 0. Changed
 * settings take one path through ApplySettings: stored state, image settings, browser, then the
 * assigned assets and import palettes. The thumbnail size for all three comes from the same
 * configuration data.
 */
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ConfigW.h"
#include "app/contracts/IModPict.h"
#include "modules/picturesui/ModPictUI.h"
#include "modules/picturesui/ModPictUIAssignHook.h"
#include "ix/window/IxPallete.h"
#include "modules/picturesui/ModPictUIBrowserHook.h"
#include "modules/picturesui/ModPictUIImportHook.h"

int32_t ModPictUI::ShowAssignedImagesOfElement(const proKeyObj &element, int32_t reload) {
    IxPallete *palette = GetAssignImages();
    const auto set = ModPictUIAssignSlot.Get().setElement;
    return palette && set ? set(*palette, element, reload) : 0;
}

int32_t ModPictUI::ShowAssignedImagesOfArticle(const artKeyObj &article, int32_t reload) {
    IxPallete *palette = GetAssignImages();
    const auto set = ModPictUIAssignSlot.Get().setArticle;
    return palette && set ? set(*palette, article, reload) : 0;
}

int32_t ModPictUI::ReloadAssignedImages(int32_t attach) {
    IxPallete *palette = GetAssignImages();
    const auto reload = ModPictUIAssignSlot.Get().reload;
    return palette && reload ? reload(*palette, attach) : 0;
}

// Unlike ReloadAssignedImages, this leaves a hidden palette alone and reports 0 for it.
int32_t ModPictUI::ReloadShownAssignedImages() {
    IxPallete *palette = GetAssignImages();
    return palette && palette->IsShown() ? ReloadAssignedImages(1) : 0;
}

// Sets one size on two palettes independently: a missing assigned assets palette does not keep the
// import palette from getting it. Without configuration data neither is touched.
void ModPictUI::ApplyAssignedThumbSize() {
    ModConfigPtr settings;
    const ConfigData *data = settings ? settings->GetConfigData() : nullptr;
    IxPallete *palette = GetAssignImages();
    const auto set = ModPictUIAssignSlot.Get().setThumbSize;
    if (data && palette && set)
        set(*palette, data->ThumbSize);
    const ModPictUIImport &import = ModPictUIImportSlot.Get();
    // The list is refreshed after the size is set, so that it is drawn with the new value; without
    // a size routine the refresh is left out too.
    if (IxPallete *files = GetImageImport(); data && files && import.setThumbSize) {
        import.setThumbSize(*files, data->ThumbSize);
        if (import.refreshList)
            import.refreshList(*files);
    }
}

int32_t ModPictUI::ApplySettings() {
    IModuleApp *app = GetApp();
    ModPictPtr handle;
    auto *pictures = handle.Get();
    if (!app || !app->GetDataModelFactory() || !pictures)
        return 0;
    // The module's own state and the image settings are read before any palette is touched, and a
    // failure to read the image settings leaves the palettes as they were.
    if (ConfigW *ini = app->GetConfig())
        LoadState(*ini);
    if (const int32_t rc = pictures->ReadImageSettings())
        return rc;
    ModConfigPtr settings;
    const ConfigData *data = settings ? settings->GetConfigData() : nullptr;
    if (!data)
        return 0;
    // A failed rebuild of the browser is held back until the other palettes have their new size.
    // It then ends the call before the assigned images are reloaded.
    int32_t rc = 0;
    if (IxPallete *browser = GetImageBrowser()) {
        const ModPictUIBrowser &routines = ModPictUIBrowserSlot.Get();
        if (routines.setThumbnailSize)
            routines.setThumbnailSize(*browser, data->ThumbSize, data->ListThumbSize);
        if (routines.rebuild)
            rc = routines.rebuild(*browser);
    }
    ApplyAssignedThumbSize();
    if (rc)
        return rc;
    // The palette loads only while it is shown; hidden, it keeps the size for the next showing.
    return ReloadAssignedImages(1);
}
