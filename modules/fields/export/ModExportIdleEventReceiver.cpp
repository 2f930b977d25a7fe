#include "modules/fields/export/ModExportIdleEventReceiver.h"

#include "modules/fields/export/ModExport.h"

void ModExportIdleEventReceiver::OnIdle() {
    m_module.OnIdle();
}
