#include "app/ui/DlgSelectPopup.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxPopup.h"

DlgSelectPopup::DlgSelectPopup() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

void DlgSelectPopup::SetOption(int32_t key, int32_t on) {
    if (on && !HasOption(key))
        ZTDiscard(m_options.Add(key), "an option that cannot be kept stays off");
    else if (!on)
        m_options.RemoveKey(key);
}

void DlgSelectPopup::CreateControls() {
    m_popup = new IxPopup(this, view_dlg_select_popup::kPopup);
    if (AttachControls({m_popup, new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)}) != 0) {
        m_popup = nullptr;
        EndDialog();
        return;
    }
}

void DlgSelectPopup::InitControls() {
    if (!m_popup)
        return;
    if (titleTextId != 0) {
        ZTWString title;
        if (IxPlugin *plugin = IxPlugin::Get(); plugin && plugin->GetText(titleTextId, title) == 0)
            SetTitle(title);
    }
    m_popup->SetItems(entries, 0);
    if (entries.GetCount() == 0)
        return;
    int32_t index = entries.FindKey(selectedKey);
    // A key no entry has: the first entry stands for it.
    if (index < 0) {
        index = 0;
        selectedKey = entries.GetKeyAt(0);
    }
    m_popup->SetSelectedIndex(index);
}

int32_t DlgSelectPopup::ChosenEntry() const {
    const int32_t index = m_popup ? m_popup->GetSelectedIndex() : -1;
    return index >= 0 && index < entries.GetCount() ? index : -1;
}

void DlgSelectPopup::UpdateControls() {
    if (!m_popup)
        return;
    m_popup->Enable(HasOption(kOptionLocked) ? 0 : 1);
    if (HasOption(kOptionNoOk)) {
        EnableControl(GetOkButtonId(), 0);
        return;
    }
    const int32_t index = ChosenEntry();
    const int32_t changed = index != entries.FindKey(selectedKey);
    EnableControl(GetOkButtonId(), index >= 0 && (allowUnchanged || changed) ? 1 : 0);
}

void DlgSelectPopup::OnOk() {
    if (const int32_t index = ChosenEntry(); index >= 0)
        selectedKey = entries.GetKeyAt(index);
    IxDialog::OnOk();
}
