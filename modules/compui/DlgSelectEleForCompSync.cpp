/*
 * Lets the user pick elements from a list and tick whether missing components are created. The
 * caller fills the model through SetElements, and InitControls binds it to the list box. OnOk
 * copies the selection into members, which GetResult then hands out. m_list and m_create stay null
 * when their control could not be attached, so the methods that use them test for that first.
 */
#include "modules/compui/DlgSelectEleForCompSync.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/LBArray2.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxListBox.h"

DlgSelectEleForCompSync::DlgSelectEleForCompSync() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

DlgSelectEleForCompSync::~DlgSelectEleForCompSync() {
    // The list box goes with the dialog's controls, after the model: it lets go of it first.
    if (m_list)
        m_list->SetListData(nullptr);
}

int32_t DlgSelectEleForCompSync::SetElements(const LBArray2 &entries) {
    return m_model.SetEntries(entries, kColumnTitleText);
}

// Before a confirmed OK the key list is empty and the flag is 0, because only OnOk fills them.
int32_t DlgSelectEleForCompSync::GetResult(ZTKeyArr &keys, int32_t &createMissing) const {
    createMissing = m_createMissing;
    return keys.CopyFrom(m_chosenKeys);
}

void DlgSelectEleForCompSync::CreateControls() {
    auto *list = new IxListBox(this, view_select_ele_for_comp_sync::kList);
    if (const int32_t rc = list->Attach()) {
        // Only Cancel is left to the user.
        IxErrorAlert(rc);
        return;
    }
    list->SetDisplayParams(kElementText, kElementsText);
    // Set only after Attach succeeded, so a non-null m_list means a usable list box.
    m_list = list;
    auto *create = new IxCheckBox(this, view_select_ele_for_comp_sync::kCreateMissing, 0x1180003);
    auto *ok = new IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (AttachControls({create, new IxButton(this, view_select_ele_for_comp_sync::kSelectAll, 0x1180002), ok, cancel}))
        return;
    m_create = create;
}

void DlgSelectEleForCompSync::InitControls() {
    if (!m_list)
        return;
    m_model.m_cellClickOption = 1;
    m_list->SetListData(&m_model);
    // Starting with nothing selected keeps OK off until the user chooses; UpdateControls below
    // applies that.
    m_list->SelectAll(0);
    if (m_create)
        m_create->SetChecked(0);
    m_model.RedrawView();
    UpdateControls();
}

void DlgSelectEleForCompSync::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId == view_select_ele_for_comp_sync::kSelectAll && m_list)
        m_list->SelectAll(1);
    // Runs for every event, since any of them may have changed the selection count.
    UpdateControls();
}

void DlgSelectEleForCompSync::UpdateControls() {
    EnableControl(GetOkButtonId(), m_list && m_list->GetSelectedCount() > 0);
}

void DlgSelectEleForCompSync::OnOk() {
    // OK is off without a chosen element; the dialog holds that rule by itself too.
    if (!m_list || m_list->GetSelectedCount() <= 0)
        return;
    m_model.GetSelectedKeys(m_chosenKeys);
    m_createMissing = m_create && m_create->IsChecked() ? 1 : 0;
    IxDialog::OnOk();
}

void DlgSelectEleForCompSync::GetSizeLimits() {
    m_minWidth = 400;
    m_minHeight = 350;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgSelectEleForCompSync::OnResize(int32_t width, int32_t height) {
    if (m_list) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        m_list->GetFrame(left, top, right, bottom);
        // With height 350 and top 40 the list gets 235, so it ends at 275, ten above the check box
        // at 285. The select-all button follows at 315.
        m_list->SetSize(width - 30, height - top - 75);
    }
    if (m_create) {
        m_create->MoveTo(15, height - 65);
        m_create->SetSize(width - 30, 20);
    }
    if (IxControl *selectAll = m_controls.FindControl(view_select_ele_for_comp_sync::kSelectAll))
        selectAll->MoveTo(15, height - 35);
}

void DlgSelectEleForCompSync::OnActivate() {
    m_model.RedrawView();
}
