#include "modules/pictures/CmdUpdateAllImages.h"

#include "app/core/ModPictPtr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "modules/pictures/ModPict.h"

CmdUpdateAllImages::CmdUpdateAllImages() : IxCommand(GetTextById(kName), kKind) {}

int32_t CmdUpdateAllImages::Do() {
    ModPictPtr handle;
    auto *pictures = dynamic_cast<ModPict *>(handle.Get());
    if (!pictures)
        return 0;
    return pictures->UpdateAllImages(GetTarget(), variantKey != 0 ? &variantKey : nullptr, reload, skipPreload,
                                     keepUnchanged);
}
