/*
 * Starts the strike core module: Init makes the listed receivers, and ReadConfiguration fetches
 * the central section and hands it to ReadSettings, which keeps the legacy-height flag that
 * GetLegacyMarkHeightMode gives out.
 */
#include "modules/sections/strike/ModStrike.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxMarkTextEventManager.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/sections/strike/ModStrikeMarkEventReceiver.h"

#include <new>

ModStrike::ModStrike() : ModVeskLayoutBase(kModuleId) {}

ModStrike::~ModStrike() = default;

int32_t ModStrike::Init() {
    // The receivers of the module's rows in its module.list, in their order.
    return CreateListedReceivers();
}

int32_t ModStrike::ReadConfiguration() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // Without an app or a factory there is nothing to ask; that counts as success and the flag
    // keeps its value.
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    if (central)
        ReadSettings(*central);
    return 0;
}

void ModStrike::ReadSettings(ZTWConfig &central) {
    // The key below is looked up in the section selected here, so this call comes first.
    central.SetSectionA("Layout", 0);
    ZTDiscard(central.GetBool("MarkHeightCalculationLegacyMode", m_legacyMarkHeight, 0), "a missing key is off");
    if (m_legacyMarkHeight)
        IxMarkTextUtils::SetMarkHeightLegacyMode(1);
}

ModVeskLayoutBase *MakeModStrike() {
    return new (std::nothrow) ModStrike;
}
