// What the image-crop dialog needs of the components module: whether the chosen components show
// one image in one way.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/CropRectData.h"
#include "modules/components/ModComp.h"

namespace mod_comp_crops {
constexpr int16_t kImageComponent = 3;
} // namespace mod_comp_crops

// Gives 1 only when at least one component was loaded and those loaded agree in a non-zero image,
// both flips and the rotation. With 0 the outputs may still hold the shared values, so the caller
// has to read both.
int32_t ModComp::GetCommonImageSettings(DataModelFactory *factory, const ZTObjArr &components, int32_t &imageKey,
                                        int32_t &flipHorizontal, int32_t &flipVertical, int32_t &rotation) {
    imageKey = flipHorizontal = flipVertical = rotation = 0;
    ClientComponentMgr proxy(factory);
    bool first = true;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        // The cast is unchecked, so the list must hold component keys only. A key the database
        // does not return is left out of the comparison.
        const LComponent *component = proxy.FindComponent(*static_cast<const komKeyObj *>(components.GetAt(i)), 0);
        if (!component)
            continue;
        // One component of another type ends the comparison, and the outputs keep what the
        // components before it had set.
        if (component->GetData().komtyps != mod_comp_crops::kImageComponent)
            return 0;
        const CropText crop = ReadCropText(component->GetData().komtf1c);
        const int32_t image = component->GetImageKey();
        if (first) {
            imageKey = image;
            flipHorizontal = crop.flipHorizontal;
            flipVertical = crop.flipVertical;
            rotation = crop.rotation;
            first = false;
            if (imageKey == 0)
                return 0;
        } else if (image != imageKey || crop.flipHorizontal != flipHorizontal || crop.flipVertical != flipVertical ||
                   crop.rotation != rotation) {
            // What is shared is kept for the caller; what differs reads 0.
            imageKey = image != imageKey ? 0 : imageKey;
            // If the first shows image 12 turned by 90 and the second image 12 turned by 0, the
            // image stays 12 and the rotation becomes 0. Later components are not looked at any
            // more.
            flipHorizontal = crop.flipHorizontal != flipHorizontal ? 0 : flipHorizontal;
            flipVertical = crop.flipVertical != flipVertical ? 0 : flipVertical;
            rotation = crop.rotation != rotation ? 0 : rotation;
            return 0;
        }
    }
    // Still 0 here means that no component was loaded, as with an empty list.
    return imageKey != 0 ? 1 : 0;
}
