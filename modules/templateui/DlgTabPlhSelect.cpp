/*
 * Asks for one field out of the caller's list and a typed value. The constructor copies the list,
 * and InitControls gives it to the popup in the same order, so a popup index is also an index into
 * m_fields. UpdateControls uses this to enable OK, and OnOk to find the key. A null m_fieldPopup
 * marks a failed set-up.
 */
#include "modules/templateui/DlgTabPlhSelect.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"

#include <new>

namespace dlg_tab_plh_select {

constexpr int32_t kFieldText = 0xA70002, kValueText = 0xA70004;

} // namespace dlg_tab_plh_select

DlgTabPlhSelect::DlgTabPlhSelect(const LBArray2 &fields) : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {
    for (int32_t i = 0; i < fields.GetCount(); ++i)
        if (m_fields.Add(*fields.GetTextAt(i), fields.GetKeyAt(i)) != 0)
            break; // short of memory the popup offers fewer fields
}

void DlgTabPlhSelect::CreateControls() {
    m_fieldPopup = new (std::nothrow) IxPopup(this, view_tab_plh_select::kFieldPopup);
    auto *fieldLabel =
        new (std::nothrow) IxStaticText(this, view_tab_plh_select::kField, dlg_tab_plh_select::kFieldText);
    m_valueEdit = new (std::nothrow) IxEdit(this, view_tab_plh_select::kValue, 0);
    auto *valueLabel =
        new (std::nothrow) IxStaticText(this, view_tab_plh_select::kValueLabel, dlg_tab_plh_select::kValueText);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    int32_t rc = m_fieldPopup && fieldLabel && m_valueEdit && valueLabel && ok && cancel ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_fieldPopup, fieldLabel, m_valueEdit, valueLabel, ok, cancel});
    if (rc != 0) {
        // The later methods test only m_fieldPopup before they use both controls, so it has to be
        // cleared whichever control failed.
        m_fieldPopup = nullptr;
        m_valueEdit = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgTabPlhSelect::InitControls() {
    if (!m_fieldPopup)
        return;
    m_fieldPopup->SetItems(m_fields, 0);
    m_valueEdit->SetFocus();
}

void DlgTabPlhSelect::UpdateControls() {
    if (!m_fieldPopup)
        return;
    ZTWString typed;
    m_valueEdit->GetText(typed);
    const int32_t at = m_fieldPopup->GetSelectedIndex();
    // OK needs some text and a valid index: with three fields, 0 to 2 pass, while -1 or 3 disable
    // the button.
    EnableControl(GetOkButtonId(), !typed.IsEmpty() && at >= 0 && at < m_fields.GetCount() ? 1 : 0);
}

void DlgTabPlhSelect::OnOk() {
    if (m_fieldPopup) {
        const int32_t at = m_fieldPopup->GetSelectedIndex();
        // The index is checked again before the lookup; out of range it gives key 0, the same as
        // before OK.
        m_fieldKey = at >= 0 && at < m_fields.GetCount() ? m_fields.GetKeyAt(at) : 0;
        m_valueEdit->GetText(m_value);
    }
    EndDialog();
}
