/*
 * Shows a small form filled from values the caller set beforehand, keeps OK disabled while the
 * typed name is not allowed, and copies the form back into the same members on OK. CreateControls
 * either attaches the whole set of controls or clears the member pointers and ends the dialog, so
 * a null name field tells the later methods to leave the form alone. InitControls must see the
 * caller's values first, because it chooses between a fixed and a free name and between a shown
 * and a hidden cluster popup.
 */
#include "modules/templateui/DlgNewDocTemplate.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"

#include <new>

namespace dlg_new_doc_template {

constexpr int32_t kGeneralTemplateName = 0x500D1, kGeneralCheckText = 0xA00003, kClusterText = 0xA00004;

} // namespace dlg_new_doc_template

using namespace dlg_new_doc_template;

DlgNewDocTemplate::DlgNewDocTemplate() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

void DlgNewDocTemplate::CreateControls() {
    m_nameEdit = new (std::nothrow) IxEdit(this, view_new_doc_template::kEdit, 0);
    m_generalBox = new (std::nothrow) IxCheckBox(this, view_new_doc_template::kGeneralTemplate, kGeneralCheckText);
    m_clusterLabel = new (std::nothrow) IxStaticText(this, view_new_doc_template::kClusterLabel, kClusterText);
    m_clusterPopup = new (std::nothrow) IxPopup(this, view_new_doc_template::kCluster);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    int32_t rc = m_nameEdit && m_generalBox && m_clusterLabel && m_clusterPopup && ok && cancel ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_nameEdit, m_generalBox, m_clusterLabel, m_clusterPopup, ok, cancel});
    if (rc != 0) {
        m_nameEdit = nullptr;
        m_generalBox = nullptr;
        m_clusterLabel = nullptr;
        m_clusterPopup = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgNewDocTemplate::InitControls() {
    m_generalText = GetTextById(kGeneralTemplateName);
    if (!m_nameEdit)
        return;
    if (m_general)
        m_name = m_generalText;
    m_nameEdit->SetMaxLength(kMaxNameLength);
    m_nameEdit->SetText(m_name);
    // The caller decides; the user only sees it.
    m_generalBox->SetChecked(m_general ? 1 : 0);
    m_generalBox->Enable(0);
    // Hiding the popup also records that there is nothing to choose: UpdateControls and OnOk test
    // its visibility before they touch it, so the cluster stays 0.
    if (m_clusters.GetCount() == 0) {
        m_clusterLabel->Show(0);
        m_clusterPopup->Show(0);
        m_clusterPopup->Enable(0);
        m_cluster = 0;
    } else {
        // A cluster that is 0 or not listed falls back to the first entry. With keys 0, 4, 7 a
        // preset 7 selects index 2, while a preset 9 selects index 0 and the cluster becomes 0.
        const int32_t preselected = m_cluster > 0 ? m_clusters.FindKey(m_cluster) : -1;
        m_clusterPopup->SetItems(m_clusters, preselected >= 0 ? preselected : 0);
        m_cluster = m_clusters.GetKeyAt(m_clusterPopup->GetSelectedIndex());
    }
    m_nameEdit->SetFocus();
}

bool DlgNewDocTemplate::NameAllowed(const ZTWString &name) const {
    if (name.IsEmpty())
        return false;
    for (int32_t i = 0; i < m_existing.GetCount(); ++i)
        if (m_existing.GetTextAt(i)->Compare(name) == 0)
            return false;
    // The general template carries the reserved name itself, so the test is skipped for it;
    // otherwise OK could not be enabled.
    return m_general || name.Compare(m_generalText) != 0;
}

void DlgNewDocTemplate::UpdateControls() {
    if (!m_nameEdit)
        return;
    m_nameEdit->Enable(m_general ? 0 : 1);
    if (m_clusterPopup->IsVisible())
        m_clusterPopup->Enable(m_general ? 0 : 1);
    ZTWString typed;
    m_nameEdit->GetText(typed);
    EnableControl(GetOkButtonId(), NameAllowed(typed) ? 1 : 0);
}

void DlgNewDocTemplate::OnOk() {
    if (m_nameEdit) {
        m_nameEdit->GetText(m_name);
        m_general = m_generalBox->IsChecked() ? 1 : 0;
        if (m_clusterPopup->IsVisible()) {
            const int32_t at = m_clusterPopup->GetSelectedIndex();
            if (at >= 0 && at < m_clusters.GetCount())
                m_cluster = m_clusters.GetKeyAt(at);
        }
    }
    EndDialog();
}
