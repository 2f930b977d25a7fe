#include "app/ui/DlgSelectImageList.h"

#include "app/ui/AttachControls.h"
#include "app/ui/DlgSelect.h"
#include "base/core/misc/ZTImageListData.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxStaticText.h"

DlgSelectImageList::DlgSelectImageList(int32_t titleTextId) : IxDialog(kWindowId, kResourceId, titleTextId, 0) {}

DlgSelectImageList::~DlgSelectImageList() {
    // The caller's source must not keep pointing at the list that goes with the dialog.
    if (m_list)
        m_list->SetData(nullptr);
}

void DlgSelectImageList::Setup(ZTImageListData *source, int32_t flags, const ZTWString &infoText) {
    m_source = source;
    m_flags = flags;
    m_infoText = infoText;
    m_selectedKeys.CopyFrom(ZTKeyArr());
}

void DlgSelectImageList::CreateControls() {
    auto *list = new IxImageList(this, view_dlg_select_image_list::kImageList);
    auto *info = new IxStaticText(this, view_dlg_select_image_list::kInfoText, -1);
    auto *ok = new IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    info->SetFrameBinding(kIxBindLeft | kIxBindTop);
    ok->SetFrameBinding(kIxBindRight | kIxBindBottom);
    cancel->SetFrameBinding(kIxBindRight | kIxBindBottom);
    if (AttachControls({list, info, ok, cancel}))
        return;
    m_list = list;
    m_info = info;
}

void DlgSelectImageList::InitControls() {
    if (!m_list)
        return;
    int32_t width = 0, height = 0;
    GetSize(width, height);
    int32_t okLeft = 0, okTop = height - 30, okRight = 0, okBottom = 0;
    if (IxControl *ok = m_controls.FindControl(GetOkButtonId()))
        ok->GetFrame(okLeft, okTop, okRight, okBottom);
    int32_t top = 15;
    if (!m_infoText.IsEmpty()) {
        m_info->SetText(m_infoText);
        m_info->Show(1);
        int32_t left = 0, infoTop = 0, right = 0, bottom = 0;
        m_info->GetFrame(left, infoTop, right, bottom);
        top = bottom + 10;
    } else {
        m_info->Show(0);
    }
    m_list->SetFrame(15, top, width - 15, okTop - 10);
    m_list->SetData(m_source);
    // Each thumbnail is made once before the list shows.
    const int32_t count = m_source ? m_source->GetCount() : 0;
    for (int32_t i = 0; i < count; ++i)
        ZTDiscard(m_source->GetItem(i), "the list asks for the item again when it draws it");
    EnableControl(GetOkButtonId(), 0);
    m_list->SelectAll(0);
}

void DlgSelectImageList::ReadSelection() {
    m_selectedKeys.CopyFrom(ZTKeyArr());
    if (!m_list || !m_source)
        return;
    const int32_t count = m_source->GetCount();
    for (int32_t i = 0; i < m_list->GetSelectedCount(); ++i) {
        const int32_t index = m_list->GetSelectedItemAt(i);
        if (index < 0 || index >= count)
            continue;
        if (m_selectedKeys.AddUnique(m_source->GetKeyAt(index)) != 0)
            return;
    }
}

void DlgSelectImageList::OnControlEvent(int32_t widgetId, int32_t) {
    if (widgetId == view_dlg_select_image_list::kImageList)
        ReadSelection();
}

void DlgSelectImageList::UpdateControls() {
    const int32_t n = m_selectedKeys.GetCount();
    EnableControl(GetOkButtonId(), (m_flags & kSingleImage) ? n == 1 : n > 0);
}

void DlgSelectImageList::OnOk() {
    ReadSelection();
    const int32_t n = m_selectedKeys.GetCount();
    // The button's rule holds also when OK comes by the keyboard.
    if ((m_flags & kSingleImage) ? n != 1 : n == 0)
        return;
    IxDialog::OnOk();
}

void DlgSelectImageList::GetSizeLimits() {
    m_minWidth = 400;
    m_minHeight = 350;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgSelectImageList::OnResize(int32_t width, int32_t height) {
    DlgSelect::ResizeList(m_list, width, height, !m_infoText.IsEmpty());
}
