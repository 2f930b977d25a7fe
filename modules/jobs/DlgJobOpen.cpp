/*
 * Builds a job dialog with a single attachment tab and an OK button. On OK the tab's choice is
 * copied into members, from which GetOpenParameters later serves the caller without needing the
 * tab.
 */
#include "modules/jobs/DlgJobOpen.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxRider.h"
#include "modules/jobs/PalJobAttachOpen.h"

#include <new>

DlgJobOpen::DlgJobOpen(IModuleApp *app) : DlgJob(app) {
    m_mode = jobmodes::kOpen;
}

void DlgJobOpen::CreateControls() {
    m_rider = new (std::nothrow) IxRider(this, view_job::kRider);
    int32_t rc = m_rider ? AttachControls({m_rider}) : ZTErr::ALLOCERR;
    auto *tab = rc == 0 ? new (std::nothrow) PalJobAttachOpen(m_app, this) : nullptr;
    if (rc == 0 && (rc = AddPage(tab)) == 0)
        tab->SetJobData(&m_data);
    if (rc == 0) {
        auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
        rc = ok ? AttachControls({ok}) : ZTErr::ALLOCERR;
    }
    // Every earlier step funnels its code here. Only an allocation error raises an alert in this
    // method; any other code ends the dialog without one.
    if (rc != 0) {
        if (rc == ZTErr::ALLOCERR)
            IxErrorAlert(rc);
        m_rider = nullptr;
        EndDialog();
        return;
    }
    m_rider->AddTab(PalJobAttachOpen::kWindowId);
    m_rider->SelectTab(PalJobAttachOpen::kWindowId);
}

void DlgJobOpen::UpdateControls() {
    EnableControl(GetOkButtonId(), m_data.modified == 1 ? 1 : 0);
}

// The tab is read before the base class handles OK, while FindTab can still reach it.
void DlgJobOpen::OnOk() {
    if (auto *tab = FindTab<PalJobAttachOpen>(PalJobAttachOpen::kWindowId))
        tab->GetOpenParameters(m_params, m_assets);
    IxDialog::OnOk();
}

int32_t DlgJobOpen::GetOpenParameters(DocParam &params, ZTObjArr &assets) const {
    params.Assign(m_params);
    // Emptied first, so the caller's old entries never mix with this choice.
    assets.Reset(0);
    return assets.AddCopies(m_assets);
}
