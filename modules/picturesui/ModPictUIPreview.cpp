// The preview palettes the image palettes hand assets to: one palette per image, or one palette
// stepping through a list and selecting the shown image back in the palette it came from.
#include "modules/picturesui/ModPictUI.h"

#include "app/core/ModPictPtr.h"
#include "app/ui/PalPreview.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "ix/window/IxPallete.h"
#include "modules/picturesui/ModPictUIAssignHook.h"
#include "modules/picturesui/ModPictUIBrowserHook.h"

namespace mod_pict_ui_preview {

// What the pictures module's images are shown as.
constexpr int16_t kImageKind = 2;
// What the palette adds around a shown bitmap, in pixels.
constexpr int32_t kFrameWidth = 17;
constexpr int32_t kFrameHeight = 35;

} // namespace mod_pict_ui_preview

int32_t ModPictUI::ShowPreviews(const ZTKeyArr &keys, int32_t mode) {
    using namespace mod_pict_ui_preview;
    // A palette of its own per image steps nowhere, so no source palette is kept.
    (void)mode;
    ModPictPtr pictures;
    if (!pictures)
        return 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const int32_t key = keys.GetAt(i);
        ZTBitMapRef bitmap;
        ZTWString name;
        rc = pictures->GetImageName(key, name);
        if (rc == 0)
            rc = pictures->GetPreviewBitmap(key, bitmap);
        if (rc == 0 && !bitmap.IsEmpty()) {
            // The preview is cut along its clipping path as the thumbnails are.
            if (pictures->GetClipPreview())
                ZTDiscard(BitmapClipWhite(&bitmap), "an unclipped preview is still the asset's");
            int32_t number = FindPreviewShowing(key, 0, kImageKind);
            // Room around the picture for the palette's frame and title.
            int32_t width = 0, height = 0;
            bitmap.GetSize(width, height);
            if (PalPreview *palette = FindPreview(number >= 0 ? number : NextPreviewNumber()))
                rc = palette->ShowBitmap(key, 0, kImageKind, bitmap, name, width + kFrameWidth, height + kFrameHeight);
        }
        bitmap.Release();
        bitmap.Detach();
    }
    return rc;
}

int32_t ModPictUI::ShowInPreviewPalette(const ZTKeyArr &keys, const ZTKeyArr &current, int32_t mode) {
    using namespace mod_pict_ui_preview;
    const ZTKeyArr &shown = keys.GetCount() == 0 || current.GetCount() > 1 ? current : keys;
    int32_t index = -1;
    for (int32_t i = 0; index < 0 && current.GetCount() > 0 && i < shown.GetCount(); ++i)
        if (shown.GetAt(i) == current.GetAt(0))
            index = i;
    const int32_t number = FindPreviewWithImages(shown, kImageKind);
    PalPreview *palette = FindPreview(number >= 0 ? number : NextPreviewNumber());
    if (!palette)
        return 0;
    return palette->SetImageList(shown, index, kImageKind, static_cast<int16_t>(mode));
}

int32_t ModPictUI::SyncPaletteSelection(int32_t key, int32_t palette) {
    ZTKeyArr selected, one;
    if (const int32_t rc = one.Add(key))
        return rc;
    if (palette == 0) {
        const ModPictUIBrowser &routines = ModPictUIBrowserSlot.Get();
        IxPallete *browser = GetImageBrowser();
        if (!browser || !routines.getSelectedKeys || !routines.selectKeys)
            return 0;
        if (const int32_t rc = routines.getSelectedKeys(*browser, selected))
            return rc;
        return selected.GetCount() <= 1 ? routines.selectKeys(*browser, one) : 0;
    }
    if (palette == 1) {
        const ModPictUIAssign &routines = ModPictUIAssignSlot.Get();
        IxPallete *assign = GetAssignImages();
        if (!assign || !routines.getSelectedKeys || !routines.selectKeys)
            return 0;
        if (const int32_t rc = routines.getSelectedKeys(*assign, selected))
            return rc;
        return selected.GetCount() <= 1 ? routines.selectKeys(*assign, one) : 0;
    }
    return 0;
}
