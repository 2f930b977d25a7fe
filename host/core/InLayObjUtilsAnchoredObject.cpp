// The anchored-object settings of a page item, read back into their value.
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InAnchoredObjectData.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

int32_t InLayObjUtils::ReadAnchoredObjectData(const IxUIDRef &item, InAnchoredObjectData &value) {
    HostInterfacePtr<IHost23B> anchored(InstantiateInterface(IxUIDRefToUIDRef(item), IHost23B::kDefaultIID));
    if (!anchored)
        return 0;
    value.settings[0] = anchored->GetAnchorOption1();
    value.settings[1] = anchored->GetAnchorOption2();
    value.settings[2] = anchored->GetAnchorOption3();
    value.settings[3] = anchored->GetAnchorOption4();
    value.settings[4] = anchored->GetAnchorOption5();
    value.settings[5] = anchored->GetAnchorOption6();
    value.settings[6] = anchored->GetAnchorOption7();
    value.settings[7] = anchored->GetAnchorOption8();
    const PMPoint offset = anchored->GetAnchorOffset();
    value.offsetX = offset.X();
    value.offsetY = offset.Y();
    anchored->GetAnchorReal(value.realSetting);
    value.lastSettings[0] = anchored->GetAnchorOption9();
    value.lastSettings[1] = anchored->GetAnchorOption10();
    return 0;
}
