#include "modules/logos/ModLogoMsgEventReceiver.h"

#include "app/core/ModLogoPtr.h"
#include "ix/core/IxAlert.h"
#include "modules/logos/ModLogo.h"

int32_t ModLogoMsgEventReceiver::SubscribeAll() {
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModLogoMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &) {
    ModLogoPtr handle;
    auto *module = handle ? dynamic_cast<ModLogo *>(handle.Get()) : nullptr;
    if (!module)
        return 0;
    if (id == 1051)
        if (const int32_t rc = module->ApplySettings(); rc != 0)
            IxErrorAlert(rc);
    return 0;
}
