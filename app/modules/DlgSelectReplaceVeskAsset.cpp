/*
 * Offers a list of assets with a preview that follows the selection. Setup fills the model and the
 * texts, CreateControls makes the controls and InitControls binds the model to the list. From then
 * on a list event copies the model's selection into m_selectedKeys, which decides both the picture
 * shown and whether OK is enabled; OnOk copies it a last time for GetSelectedKeys. The dialog owns
 * the model and the bitmap reference, and its destructor unhooks both.
 */
#include "app/modules/DlgSelectReplaceVeskAsset.h"

#include "app/contracts/IModPict.h"
#include "app/core/ModPictPtr.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"

#include <new>

DlgSelectReplaceVeskAsset::DlgSelectReplaceVeskAsset() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

DlgSelectReplaceVeskAsset::~DlgSelectReplaceVeskAsset() {
    // The list box goes with the dialog's controls, after the model: it lets go of it first.
    if (m_list)
        m_list->SetListData(nullptr);
    m_shown.Release();
    m_shown.Detach();
}

// The entries go into the model before the selection, because the keys refer to them. The first
// error skips the remaining steps and is returned.
int32_t DlgSelectReplaceVeskAsset::Setup(const LBArray2 &candidates, const ZTKeyArr &preselected,
                                         const ZTWString &fileName, const ZTWString &patterns) {
    m_fileName = fileName;
    m_patterns = patterns;
    int32_t rc = m_selectedKeys.CopyFrom(preselected);
    if (rc == 0)
        rc = m_model.SetEntries(candidates, kAssetColumnTextId);
    if (rc == 0)
        m_model.SetSelectedKeys(m_selectedKeys);
    return rc;
}

void DlgSelectReplaceVeskAsset::CreateControls() {
    auto *fileNameText = new (std::nothrow) IxStaticText(this, view_dlg_select_replace_vesk_asset::kFileNameText, -1);
    auto *patternText = new (std::nothrow) IxStaticText(this, view_dlg_select_replace_vesk_asset::kPatternText, -1);
    auto *list = new (std::nothrow) IxListBox(this, view_dlg_select_replace_vesk_asset::kAssetList);
    auto *preview = new (std::nothrow) IxImageView(this, view_dlg_select_replace_vesk_asset::kPreview);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (!fileNameText || !patternText || !list || !preview || !ok || !cancel) {
        // What was made belongs to the dialog's controls already and goes with them.
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // Bound to the lower right corner, the two buttons follow a resize on their own; OnResize
    // deals with the list and the preview alone.
    ok->SetFrameBinding(kIxBindRight | kIxBindBottom);
    cancel->SetFrameBinding(kIxBindRight | kIxBindBottom);
    ok->SetTag(kButtonTag);
    cancel->SetTag(kButtonTag);
    if (AttachControls({list, fileNameText, patternText, preview, ok, cancel}))
        return;
    list->SetDisplayParams(kItemTextId, kItemsTextId);
    // The members are set after all six controls were made and attached. Until then they stay
    // null, and InitControls, OnControlEvent and OnResize skip the work that needs them.
    m_list = list;
    m_fileNameText = fileNameText;
    m_patternText = patternText;
    m_preview = preview;
}

void DlgSelectReplaceVeskAsset::InitControls() {
    IxPlugin *plugin = IxPlugin::Get();
    if (m_fileNameText) {
        ZTWString text;
        if (plugin)
            ZTDiscard(plugin->GetText(kFileNameLabelId, text), "without its label the name stands alone");
        text += m_fileName;
        m_fileNameText->SetText(text);
    }
    if (m_patternText) {
        ZTWString text;
        if (plugin)
            ZTDiscard(plugin->GetText(kPatternLabelId, text), "without their label the patterns stand alone");
        text += m_patterns;
        m_patternText->SetText(text);
    }
    if (m_preview)
        ShowBitmap(m_empty);
    EnableControl(GetOkButtonId(), 0);
    if (!m_list)
        return;
    // One asset replaces the file: a click selects one row alone.
    m_model.m_cellClickOption = 1;
    m_list->SetListData(&m_model);
    m_list->SelectAll(0);
    // Read back after SelectAll, so the member holds the model's state and no longer the keys
    // copied in Setup.
    m_model.GetSelectedKeys(m_selectedKeys);
    m_model.RedrawView();
}

void DlgSelectReplaceVeskAsset::OnControlEvent(int32_t widgetId, int32_t) {
    if (widgetId != view_dlg_select_replace_vesk_asset::kAssetList || !m_list)
        return;
    m_model.GetSelectedKeys(m_selectedKeys);
    ShowPreview();
}

void DlgSelectReplaceVeskAsset::ShowPreview() {
    if (m_selectedKeys.GetCount() != 1) {
        ShowBitmap(m_empty);
        return;
    }
    ModPictPtr pictures;
    if (!pictures)
        return;
    ZTBitMapRef bitmap;
    if (const int32_t rc = pictures->GetPreviewBitmap(m_selectedKeys.GetAt(0), bitmap)) {
        // The preview keeps what it showed; the dialog stays usable.
        bitmap.Release();
        bitmap.Detach();
        IxErrorAlert(rc);
        return;
    }
    ShowBitmap(bitmap);
    // The preview holds its own reference now.
    bitmap.Release();
    bitmap.Detach();
}

// Bitmaps are compared by address: the one already held keeps its reference, and another one is
// attached after the old one was let go. An empty reference leaves m_shown detached, and SetImage
// then passes that on to the preview.
void DlgSelectReplaceVeskAsset::ShowBitmap(ZTBitMapRef &bitmap) {
    if (m_shown.GetBitMap() != bitmap.GetBitMap()) {
        m_shown.Release();
        m_shown.Detach();
        if (ZTBitMap *held = bitmap.GetBitMap())
            m_shown.Attach(held);
    }
    if (m_preview)
        m_preview->SetImage(m_shown);
}

void DlgSelectReplaceVeskAsset::UpdateControls() {
    EnableControl(GetOkButtonId(), m_selectedKeys.GetCount() > 0);
}

void DlgSelectReplaceVeskAsset::OnOk() {
    // Read once more, so GetSelectedKeys gives the selection at the moment of OK even if no list
    // event came before it.
    if (m_list)
        m_model.GetSelectedKeys(m_selectedKeys);
    IxDialog::OnOk();
}

void DlgSelectReplaceVeskAsset::GetSizeLimits() {
    m_minWidth = 500;
    m_minHeight = 350;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

// Both controls keep their top left corner and end 60 above the lower edge; the preview also ends
// 15 before the right edge, while the list keeps its width. At 500 by 350, a preview at left 260
// and top 70 becomes 225 by 220.
void DlgSelectReplaceVeskAsset::OnResize(int32_t width, int32_t height) {
    if (m_list) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        m_list->GetFrame(left, top, right, bottom);
        m_list->SetSize(right - left, height - 60 - top);
    }
    if (m_preview) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        m_preview->GetFrame(left, top, right, bottom);
        m_preview->SetSize(width - left - 15, height - 60 - top);
    }
}

void DlgSelectReplaceVeskAsset::OnActivate() {
    m_model.RedrawView();
}
