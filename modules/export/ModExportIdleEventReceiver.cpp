#include "modules/export/ModExportIdleEventReceiver.h"

#include "modules/export/ModExport.h"

void ModExportIdleEventReceiver::OnIdle() {
    m_module.OnIdle();
}
