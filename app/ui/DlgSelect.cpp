#include "app/ui/DlgSelect.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/LBArray2.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"

DlgSelect::DlgSelect(int32_t titleTextId) : IxDialog(kWindowId, kResourceId, titleTextId, 0) {}

DlgSelect::~DlgSelect() {
    // The list box goes with the dialog's controls, after the model: it lets go of it first.
    if (m_list)
        m_list->SetListData(nullptr);
}

int32_t DlgSelect::Init(const LBArray2 &entries, ZTKeyArr *resultKeys, int32_t columnTitleTextId, int32_t flags,
                        const ZTWString &infoText) {
    m_infoText = infoText;
    m_flags = flags;
    m_resultKeys = resultKeys;
    int32_t rc = resultKeys ? m_selectedKeys.CopyFrom(*resultKeys) : m_selectedKeys.CopyFrom(ZTKeyArr());
    if (rc == 0)
        rc = m_model.SetEntries(entries, columnTitleTextId);
    m_model.SetSelectedKeys(m_selectedKeys);
    return rc;
}

void DlgSelect::SetItemCountTexts(int32_t singularTextId, int32_t pluralTextId) {
    m_singularTextId = singularTextId;
    m_pluralTextId = pluralTextId;
}

void DlgSelect::CreateControls() {
    auto *info = new IxStaticText(this, view_dlg_select::kInfoText, -1);
    auto *list = new IxListBox(this, view_dlg_select::kList);
    auto *ok = new IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    ok->SetFrameBinding(kIxBindRight | kIxBindBottom);
    cancel->SetFrameBinding(kIxBindRight | kIxBindBottom);
    if (const int32_t rc = list->Attach()) {
        // The dialog stays open with what could be made; only Cancel is left to the user.
        IxErrorAlert(rc);
        return;
    }
    if (m_singularTextId != 0 && m_pluralTextId != 0)
        list->SetDisplayParams(m_singularTextId, m_pluralTextId);
    else
        list->SetDisplayParams(kItemTextId, kItemsTextId);
    m_list = list;
    if (AttachControls({info, ok, cancel}))
        return;
    m_info = info;
}

void DlgSelect::InitControls() {
    if (!m_list)
        return;
    int32_t width = 0, height = 0;
    GetSize(width, height);
    int32_t okLeft = 0, okTop = 0, okRight = 0, okBottom = height - 30;
    if (IxControl *ok = m_controls.FindControl(GetOkButtonId()))
        ok->GetFrame(okLeft, okTop, okRight, okBottom);
    else
        okTop = height - 30;
    int32_t top = 15;
    if (m_info && !m_infoText.IsEmpty()) {
        m_info->SetText(m_infoText);
        m_info->Show(1);
        int32_t infoWidth = 0, infoHeight = 0;
        m_info->GetSize(infoWidth, infoHeight);
        top = infoHeight + 25;
    } else if (m_info) {
        m_info->Show(0);
    }
    m_list->SetFrame(15, top, width - 15, okTop - 10);
    m_model.m_cellClickOption = 1;
    m_list->Enable(m_flags != kViewOnly);
    m_list->SetListData(&m_model);
    EnableControl(GetOkButtonId(), 0);
    m_list->SelectAll(0);
    m_model.SetSelectedKeys(m_selectedKeys);
    // The choice is what the list shows: keys without an entry drop out of it here.
    m_model.GetSelectedKeys(m_selectedKeys);
    if (m_flags & kHideCancel)
        if (IxControl *cancel = m_controls.FindControl(GetCancelButtonId()))
            cancel->Show(0);
    // The list shows its rows and their count at once, before any activation.
    m_model.RedrawView();
}

void DlgSelect::OnControlEvent(int32_t widgetId, int32_t) {
    if (widgetId == view_dlg_select::kList && m_list)
        m_model.GetSelectedKeys(m_selectedKeys);
}

void DlgSelect::UpdateControls() {
    EnableControl(GetOkButtonId(), (m_flags & kAllowEmpty) || m_flags == kViewOnly || m_selectedKeys.GetCount() > 0);
}

void DlgSelect::OnOk() {
    if (m_list)
        m_model.GetSelectedKeys(m_selectedKeys);
    // A list shown only to be read closes on OK with nothing chosen.
    if (m_flags != kViewOnly && m_selectedKeys.GetCount() == 0 && !(m_flags & kAllowEmpty))
        return;
    // Without the caller's array the choice stays readable through GetSelectedKeys.
    if (m_resultKeys && m_resultKeys->CopyFrom(m_selectedKeys) != 0)
        return;
    IxDialog::OnOk();
}

void DlgSelect::GetSizeLimits() {
    m_minWidth = 400;
    m_minHeight = 350;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgSelect::ResizeList(IxControl *list, int32_t width, int32_t height, int32_t withInfo) {
    if (list)
        list->SetSize(width - 30, height - 60 - (withInfo ? 70 : 0));
}

void DlgSelect::OnResize(int32_t width, int32_t height) {
    ResizeList(m_list, width, height, !m_infoText.IsEmpty());
}

void DlgSelect::OnActivate() {
    m_model.RedrawView();
}
