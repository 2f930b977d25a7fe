/*
 * Shows the dialog, adjusts the chosen options and passes them with the targets and assignments to
 * the synchronizer. DocumentSynchRoutines hands RunDocumentSynchronization to the palette as a
 * function pointer. The return code reports errors, while confirmed tells an accepted dialog from
 * a cancelled one.
 */
#include "modules/documents/sync/DocSynchRun.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/synchronizeData.h"
#include "modules/documents/sync/DlgDocSynch.h"
#include "modules/documents/sync/WebServiceDocumentSynchronizer.h"

void PrepareSynchOptions(synchronizeData &options) {
    options.addMissingPrices = 1;
    options.updateExistingPrices = 1;
    if (options.decompressDocuments) {
        // The fresh row carries over five document switches and nothing else, so the two price
        // switches set above are dropped again as well.
        synchronizeData kept;
        kept.addMissingDocuments = options.addMissingDocuments;
        kept.updateExistingDocuments = options.updateExistingDocuments;
        kept.updateExistingPages = options.updateExistingPages;
        kept.updateFiles = options.updateFiles;
        kept.decompressDocuments = options.decompressDocuments;
        options = kept;
    }
}

int32_t RunDocumentSynchronization(IModuleApp &app, const DocSynchRequest &request, int32_t &confirmed) {
    confirmed = 0;
    // An incomplete request ends like a cancelled dialog: code 0 and confirmed 0.
    if (!request.targets || !request.workPlans || !request.documents)
        return 0;
    DlgDocSynch dialog(&app);
    dialog.SetInput(*request.targets, *request.workPlans, request.workPlan, request.timePlan, request.statusRight,
                    request.workflowRight, request.projectFlags, request.equivalences);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    confirmed = 1;
    ZTKeyArr targets;
    synchronizeData options;
    ZTObjArr users, groups;
    dialog.GetResult(targets, options, users, groups);
    // Read before PrepareSynchOptions, which may replace the row and lose this switch.
    const int32_t pickupAll = options.pickupAllComponents;
    // OK without targets counts as confirmed although nothing runs.
    if (targets.GetCount() == 0)
        return 0;
    PrepareSynchOptions(options);
    WebServiceDocumentSynchronizer run(&app);
    const int32_t rc = run.Synchronize(*request.documents, request.project, targets, request.source, options, pickupAll,
                                       users, groups);
    // A failed run takes the confirmation back, so confirmed is 1 only together with code 0.
    if (rc)
        confirmed = 0;
    return rc;
}

PalDocumentSynchRoutines DocumentSynchRoutines() {
    PalDocumentSynchRoutines routines;
    routines.synchronize = &RunDocumentSynchronization;
    return routines;
}
