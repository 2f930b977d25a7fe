/*
 * Lets the user type a page number, keeps OK enabled only while the text passes the range check,
 * and hands the number out after OK. InitControls fills m_text with the proposal, OnControlEvent
 * refreshes it from the field and UpdateControls judges it. A null m_number means the controls
 * were not built, so the later steps test it first.
 */
#include "modules/fieldsui/DlgAsn.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"

DlgAsn::DlgAsn(DataModelFactory *factory, int32_t catalogKey, int32_t documentKey)
    : IxDialog(kWindowId, kResourceId, -1, 0), m_factory(factory), m_catalogKey(catalogKey),
      m_documentKey(documentKey) {}

void DlgAsn::CreateControls() {
    m_number = new IxEdit(this, view_dlg_asn::kNumber, 0);
    if (AttachControls({
            m_number,
            new IxButton(this, GetOkButtonId(), IxMsg::OK),
            new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL),
        }) != 0) {
        // Null makes the later handlers leave the field alone while the dialog ends.
        m_number = nullptr;
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    SetDefaultButton(GetOkButtonId());
}

void DlgAsn::InitControls() {
    if (!m_number)
        return;
    if (const int32_t rc = m_ranges.Load(m_factory, m_catalogKey)) {
        // Ranges read before the error are dropped, so no number is judged against half a list.
        m_ranges.Clear();
        IxErrorAlert(rc);
    }
    m_number->SetMaxLength(kMaxDigits);
    m_text = ZTWStringFromLong(m_ranges.ProposedPage(m_documentKey));
    m_number->SetText(m_text);
}

void DlgAsn::UpdateControls() {
    int32_t number = 0;
    EnableControl(GetOkButtonId(), m_number && m_ranges.IsValidPage(m_text, number) ? 1 : 0);
}

void DlgAsn::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (m_number && widgetId == view_dlg_asn::kNumber)
        m_number->GetText(m_text);
}

void DlgAsn::OnOk() {
    if (!m_number)
        return;
    // Read again, so that OK judges what stands in the field now.
    m_number->GetText(m_text);
    int32_t number = 0;
    if (!m_ranges.IsValidPage(m_text, number))
        return;
    // Written only here, so a cancelled dialog still reports 0.
    m_result = number;
    IxDialog::OnOk();
}
