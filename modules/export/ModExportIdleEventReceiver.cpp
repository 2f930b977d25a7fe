#include "modules/export/ModExportIdleEventReceiver.h"

#include "app/core/ModExportPtr.h"
#include "modules/export/ModExport.h"

void ModExportIdleEventReceiver::OnIdle() {
    ModExportPtr registered;
    if (auto *module = dynamic_cast<ModExport *>(registered.Get()))
        module->OnIdle();
}
