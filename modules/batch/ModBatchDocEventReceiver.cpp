#include "modules/batch/ModBatchDocEventReceiver.h"

#include "app/core/ModBatchPtr.h"
#include "app/contracts/IModuleApp.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/batch/ModBatch.h"

void ModBatchDocEventReceiver::GetPrintJobName(const IxUIDRef &doc, ZTWString &text) {
    if (m_app && m_app->GetAutomationMode() != 0)
        return;
    ModBatchPtr handle;
    if (auto *batch = dynamic_cast<ModBatch *>(handle.Get()))
        text = batch->GetPrintJobName(doc);
}
