/*
 * Asks the batch module for the job name, leaving the text untouched in automation mode; a null
 * app counts as not automated.
 */
#include "modules/batch/ModBatchDocEventReceiver.h"

#include "app/contracts/IModuleApp.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/batch/ModBatch.h"

void ModBatchDocEventReceiver::GetPrintJobName(const IxUIDRef &doc, ZTWString &text) {
    if (m_app && m_app->GetAutomationMode() != 0)
        return;
    text = m_module.GetPrintJobName(doc);
}
