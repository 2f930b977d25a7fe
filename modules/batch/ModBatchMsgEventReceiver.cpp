/*
 * Turns each step message into a call of the matching batch method and shows a failed step's code
 * in an alert.
 */
#include "modules/batch/ModBatchMsgEventReceiver.h"

#include "app/core/MessageIds.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "modules/batch/ModBatch.h"

int32_t ModBatchMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)reader;
    ModBatch *batch = &m_module;
    int32_t rc = 0;
    switch (id) {
    case MessageIds::kDbDocumentOpened:
        // Without jobs no batch is running, so a document opened for another reason is not
        // printed.
        if (batch->GetJobCount() > 0) {
            rc = IxMsgUtils::PostMessage(MessageIds::kBatchPrintFront, 0, ZTWString());
            if (rc != 0)
                batch->CancelBatch();
        }
        break;
    case MessageIds::kBatchOpenNext:
        rc = batch->OpenNextDocument();
        break;
    case MessageIds::kBatchPrintFront:
        rc = batch->PrintFrontDocument();
        break;
    case MessageIds::kBatchCloseFront:
        rc = batch->CloseFrontDocument();
        break;
    default:
        break;
    }
    // The batch has already been cancelled by the failing step, so the alert only informs the
    // user.
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}
