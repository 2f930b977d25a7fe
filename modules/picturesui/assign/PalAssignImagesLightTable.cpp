// "Show on light table" of the assigned assets palette.
#include "modules/picturesui/assign/PalAssignImages.h"

#include "app/contracts/IModPictUI.h"
#include "app/core/ModPictUIPtr.h"
#include "base/core/container/ZTKeyArr.h"

namespace vesk::modPict {

int32_t PalAssignImages::ShowOnLightTable() {
    ModPictUIPtr pictures;
    if (!pictures)
        return 0;
    ZTKeyArr selected;
    if (const int32_t rc = GetSelectedImageKeys(selected))
        return rc;
    return pictures->ShowAssetsOnLightTable(selected, 1);
}

} // namespace vesk::modPict
