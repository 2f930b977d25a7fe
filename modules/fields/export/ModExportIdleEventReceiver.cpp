/*
 * Forwards each idle call to the registered export module, when that is a ModExport.
 */
#include "modules/fields/export/ModExportIdleEventReceiver.h"

#include "app/core/ModExportPtr.h"
#include "modules/fields/export/ModExport.h"

void ModExportIdleEventReceiver::OnIdle() {
    ModExportPtr registered;
    if (auto *module = dynamic_cast<ModExport *>(registered.Get()))
        module->OnIdle();
}
