#include "app/ui/DlgEditMultyText.h"

#include "app/ui/AttachControls.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"

DlgEditMultyText::DlgEditMultyText() : IxDialog(kWindowId, kResourceId, kTitleTextId, 1) {}

void DlgEditMultyText::CreateControls() {
    IxButton *ok = new IxButton(this, GetOkButtonId(), IxMsg::OK);
    IxButton *cancel = new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    // Both buttons follow the lower right corner.
    ok->SetFrameBinding(kIxBindRight | kIxBindBottom);
    cancel->SetFrameBinding(kIxBindRight | kIxBindBottom);
    m_edit = new IxEdit(this, view_dlg_edit_multy_text::kEdit, 0);
    if (AttachControls({ok, cancel, m_edit})) {
        m_edit = nullptr;
        EndDialog();
        return;
    }
    if (readOnly)
        m_edit->SetEditable(0);
}

void DlgEditMultyText::InitControls() {
    if (!m_edit)
        return;
    if (!title.IsEmpty())
        SetTitle(title);
    m_edit->SetText(text);
    if (maxLength > 0)
        m_edit->SetMaxLength(maxLength);
    if (readOnly) {
        m_edit->SetFocus();
        EnableControl(GetCancelButtonId(), 0);
        if (IxControl *cancel = m_controls.FindControl(GetCancelButtonId()))
            cancel->Show(0);
    }
}

void DlgEditMultyText::OnActivate() {
    if (m_edit && readOnly)
        m_edit->SetFocus();
}

void DlgEditMultyText::UpdateControls() {
    if (!m_edit)
        return;
    ZTWString current;
    m_edit->GetText(current);
    EnableControl(GetOkButtonId(), maxLength <= 0 || current.GetLength() <= maxLength);
}

void DlgEditMultyText::OnOk() {
    if (m_edit)
        m_edit->GetText(text);
    IxDialog::OnOk();
}

void DlgEditMultyText::GetSizeLimits() {
    m_minWidth = 400;
    m_minHeight = 300;
    m_maxWidth = 1024;
    m_maxHeight = 1024;
}

void DlgEditMultyText::OnResize(int32_t width, int32_t height) {
    if (m_edit)
        m_edit->SetSize(width - 30, height - 60);
}
