// The anchored-object settings of a page item, read back into their value.
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InAnchoredObjectData.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

// Each slot is filled by its own getter, so the slot numbers alone carry the meaning. Swapping two
// lines would still compile and would silently exchange two settings.
int32_t InLayObjUtils::ReadAnchoredObjectData(const IxUIDRef &item, InAnchoredObjectData &value) {
    HostInterfacePtr<IAnchoredItemSettings> anchored(
        InstantiateInterface(IxUIDRefToUIDRef(item), IAnchoredItemSettings::kDefaultIID));
    // The result is 0 here as well, so a caller cannot tell from it whether the item had settings;
    // the untouched value is the only sign.
    if (!anchored)
        return 0;
    value.settings[0] = anchored->GetAnchorPlacement();
    value.settings[1] = anchored->GetAnchorAlignment();
    value.settings[2] = anchored->GetAnchorItemPoint();
    value.settings[3] = anchored->GetAnchorTextPoint();
    value.settings[4] = anchored->GetAnchorHorizontalReference();
    value.settings[5] = anchored->GetAnchorVerticalReference();
    value.settings[6] = anchored->GetAnchorFacingPages();
    value.settings[7] = anchored->GetAnchorKeepInColumn();
    const PMPoint offset = anchored->GetAnchorOffset();
    value.offsetX = offset.X();
    value.offsetY = offset.Y();
    // This real is written in place through the argument, unlike the neighbouring settings, which
    // come back as results.
    anchored->GetAnchorReal(value.realSetting);
    value.lastSettings[0] = anchored->GetAnchorPositionLock();
    value.lastSettings[1] = anchored->GetAnchorWrapOverride();
    return 0;
}
