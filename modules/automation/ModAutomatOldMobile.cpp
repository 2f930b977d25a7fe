// The automation's mobile jobs: the content export of the job's document (type 27) and the news
// and shop export of a shop entry (type 31), both run by the mobile publishing module.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModMobileUI.h"
#include "app/core/ModMobileUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/jseData.h"
#include "datamodel/shoData.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"

int32_t ModAutomatOld::ExportMobileContentJob() {
    IModuleApp *app = GetApp();
    IxNotify *progress = app ? app->GetProgressNotifier() : nullptr;
    if (progress)
        progress->Begin(0);
    int32_t rc = 0;
    IxUIDRef document;
    if (HasDocument(document)) {
        ModMobileUIPtr mobile;
        rc = mobile ? mobile->ExportMobileContent(document, jseKeyObj(_aCurrJob.aqujsekeyi)) : ZTErr::ALLOCERR;
    }
    if (progress)
        progress->End();
    return rc;
}

int32_t ModAutomatOld::ExportMobileShopJob() {
    ModMobileUIPtr mobile;
    int32_t rc = mobile ? mobile->ExportMobileNewsAndShop(shoKeyObj(_aCurrJob.aqulf1i, _aCurrJob.aqulf2i),
                                                          jseKeyObj(_aCurrJob.aqujsekeyi))
                        : ZTErr::ALLOCERR;
    if (rc != 0)
        FinishJob(rc);
    else
        CompleteJob();
    return rc;
}
