#include "app/core/UiConfigSeam.h"

constinit ZTHookSlot<UiConfigMaker> UiConfigMakerSlot("UiConfigMakerSlot");

ZTWConfig *MakeUiConfig(ZTConfig &ini) {
    const UiConfigMaker maker = UiConfigMakerSlot.Get();
    return maker ? maker(ini) : nullptr;
}
