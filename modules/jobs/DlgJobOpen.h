// "Open document": the job dialog with the one tab in which the user picks the attachment to
// open, with the folio version and layout variant of a document.
#pragma once

#include "app/contracts/DocParam.h"
#include "base/core/container/ZTObjArr.h"
#include "modules/jobs/DlgJob.h"

class DlgJobOpen : public DlgJob {
public:
    explicit DlgJobOpen(IModuleApp *app);

    void CreateControls() override;
    void OnOk() override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgJobOpen"); }

    // The chosen parameters and clones of the chosen assets.
    [[nodiscard]] int32_t GetOpenParameters(DocParam &params, ZTObjArr &assets) const;

private:
    DocParam m_params;
    ZTObjArr m_assets; // bldKeyObj
};
