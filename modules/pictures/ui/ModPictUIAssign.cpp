/*
 * Forwards work on the palette of assigned images to routines looked up in ModPictUIAssignSlot at
 * each call. A method needs both the palette and its routine; with either absent, the two that
 * return a code answer 0.
 */
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModConfigPtr.h"
#include "modules/pictures/ui/ModPictUI.h"
#include "modules/pictures/ui/ModPictUIAssignHook.h"

int32_t ModPictUI::ShowAssignedImagesOfElement(const proKeyObj &element, int32_t reload) {
    IxPallete *palette = GetAssignImages();
    const auto set = ModPictUIAssignSlot.Get().setElement;
    return palette && set ? set(*palette, element, reload) : 0;
}

int32_t ModPictUI::ReloadAssignedImages(int32_t attach) {
    IxPallete *palette = GetAssignImages();
    const auto reload = ModPictUIAssignSlot.Get().reload;
    return palette && reload ? reload(*palette, attach) : 0;
}

// Without readable settings the palette keeps its present thumbnail size.
void ModPictUI::ApplyAssignedThumbSize() {
    ModConfigPtr settings;
    const ConfigData *data = settings ? settings->GetConfigData() : nullptr;
    IxPallete *palette = GetAssignImages();
    const auto set = ModPictUIAssignSlot.Get().setThumbSize;
    if (data && palette && set)
        set(*palette, data->ThumbSize);
}
