#include "modules/logos/ModLogoMsgEventReceiver.h"

#include "app/core/ModLogoPtr.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LogoContext.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModContextPtr.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "modules/logos/PalLogo.h"
#include "modules/logos/ModLogo.h"

int32_t ModLogoMsgEventReceiver::SubscribeAll() {
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModLogoMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    ModLogoPtr handle;
    auto *module = handle ? dynamic_cast<ModLogo *>(handle.Get()) : nullptr;
    if (!module)
        return 0;
    int32_t rc = 0;
    PalLogo *palette = module->GetPalette();
    switch (id) {
    case 1051:
        rc = module->ApplySettings();
        break;
    case 1052: {
        KeyMessage chosen(1052);
        rc = reader.Read(chosen);
        if (rc == 0)
            rc = module->ChooseCatalogType(ktyKeyObj(chosen.m_key));
        else if (ModContextPtr context; context)
            context->SetCatalogVariantType(kvtKeyObj());
        break;
    }
    case 1053: {
        KeyMessage changed(1053);
        rc = reader.Read(changed);
        if (rc == 0 && palette)
            rc = palette->SetVariantType(kvtKeyObj(changed.m_key), 0);
        break;
    }
    case 1054: {
        LogoContext context;
        rc = reader.Read(context);
        if (rc == 0 && palette)
            rc = palette->SetLogoContext(context);
        break;
    }
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}
