#include "host/ui/dialogs/InImageButtonTip.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_image_button_tip {

const InFactory<InImageButtonTip, ITip> gFactory(hostid::kImpl_AD074, "InImageButtonTip");

} // namespace in_image_button_tip

PMString InImageButtonTip::GetTipText(const PMPoint &) {
    PMString tip;
    if (InterfacePtr<IStringData> text = InterfacePtr<IStringData>(this, IStringData::kDefaultIID))
        tip = text->GetString();
    return tip;
}
