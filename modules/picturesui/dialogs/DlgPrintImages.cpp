/*
 * Lets the user set raster, page size, orientation and the originals flag, and redraws a preview
 * of the page as the first three change. All four live in m_choice: SetOptions and LoadSettings
 * fill it, control events update it at once, and ShowChoice copies it back to the controls, so
 * GetOptions and SaveSettings need not ask any control. The popup lists pair each label with its
 * number, and that number, not the list position, is what the choice holds. Image keys and options
 * have to be set before the dialog is run.
 */
#include "modules/picturesui/dialogs/DlgPrintImages.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveView.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"

#include <new>

using namespace vesk::modPict;

namespace dlg_print_images {

// The argument fills the low 16 bits under 183, so Text(5) is 0xB70005; an id above 0xFFFF would
// spill into the upper half.
constexpr int32_t Text(int32_t id) {
    return (183 << 16) | id;
}

constexpr double kCellLine = 3.0;

} // namespace dlg_print_images

DlgPrintImages::DlgPrintImages() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

DlgPrintImages::~DlgPrintImages() = default;

// The preview uses only the number of keys. Nothing is redrawn here, so keys set after
// InitControls would not show until the next redraw.
void DlgPrintImages::SetImageKeys(const ZTKeyArr &keys) {
    if (const int32_t rc = m_imageKeys.AssignKeys(keys))
        IxErrorAlert(rc);
}

// The braces fill the record by position, so their order has to match its fields. Both flags are
// reduced to 0 or 1: a portrait of 5 is kept as 1.
void DlgPrintImages::SetOptions(int32_t rasterSize, int32_t pageSize, int32_t portrait, int32_t originals) {
    m_choice = {rasterSize, pageSize, portrait ? 1 : 0, originals ? 1 : 0};
}

void DlgPrintImages::GetOptions(int32_t &rasterSize, int32_t &pageSize, int32_t &portrait,
                                int32_t &originals) const {
    rasterSize = m_choice.rasterSize;
    pageSize = m_choice.pageSize;
    portrait = m_choice.portrait;
    originals = m_choice.originals;
}

void DlgPrintImages::CreateControls() {
    auto *rasterPopup = new (std::nothrow) IxPopup(this, view_print_images::kRasterSizePopup);
    auto *pagePopup = new (std::nothrow) IxPopup(this, view_print_images::kPageSizePopup);
    auto *orientation =
        new (std::nothrow) IxRadioGroup(this, view_print_images::kOrientation, dlg_print_images::Text(5));
    auto *originals =
        new (std::nothrow) IxCheckBox(this, view_print_images::kPrintWithOriginalAssets, dlg_print_images::Text(8));
    auto *preview = new (std::nothrow) IxPrimitiveView(this, view_print_images::kPanel);
    auto *rasterLabel =
        new (std::nothrow) IxStaticText(this, view_print_images::kRasterSize, dlg_print_images::Text(2));
    auto *pageLabel = new (std::nothrow) IxStaticText(this, view_print_images::kPageSize, dlg_print_images::Text(4));
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (!rasterPopup || !pagePopup || !orientation || !originals || !preview || !rasterLabel || !pageLabel || !ok ||
        !cancel) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    orientation->AddButton(view_print_images::kPortrait, dlg_print_images::Text(6));
    orientation->AddButton(view_print_images::kLandscape, dlg_print_images::Text(7));
    // The failure is shown by the attaching; a dialog without its controls cannot be used.
    if (AttachControls({rasterPopup, pagePopup, orientation, originals, preview, rasterLabel, pageLabel, ok, cancel})) {
        EndDialog();
        return;
    }
    // Set only after all nine controls are attached, so a member that is not null can be used.
    m_rasterPopup = rasterPopup;
    m_pagePopup = pagePopup;
    m_orientation = orientation;
    m_originals = originals;
    m_preview = preview;
    m_rasterLabel = rasterLabel;
    m_pageLabel = pageLabel;
    m_ok = ok;
    m_cancel = cancel;
}

void DlgPrintImages::InitControls() {
    m_rasters.Clear();
    m_pages.Clear();
    int32_t rc = 0;
    // After the first failed Add the remaining entries are skipped and rc keeps that first error,
    // which ends the method before either popup gets a partial list.
    for (const PrintRaster &raster : kPrintRasters)
        if (rc == 0)
            rc = m_rasters.Add(ZTWString(raster.label), raster.number);
    // A page with a labelText takes its name from the text table; one with 0 there uses its fixed
    // label.
    for (const PrintPage &page : kPrintPages)
        if (rc == 0)
            rc = m_pages.Add(page.labelText ? GetTextById(page.labelText) : ZTWString(page.label), page.number);
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (m_rasterPopup)
        m_rasterPopup->SetItems(m_rasters, 0);
    if (m_pagePopup)
        m_pagePopup->SetItems(m_pages, 0);
    // Needs the filled lists, since ShowChoice looks the numbers up in them.
    ShowChoice();
    if (const int32_t rcDraw = DrawPreview())
        IxErrorAlert(rcDraw);
}

void DlgPrintImages::ShowChoice() {
    // A number the list lacks leaves the popup where it was.
    if (const int32_t i = m_rasters.FindKey(m_choice.rasterSize); m_rasterPopup && i >= 0 && i < m_rasters.GetCount())
        m_rasterPopup->SetSelectedIndex(i);
    // The lookup goes from number to position: if the pages were added with the numbers 3, 4 and
    // 7, a pageSize of 7 would select index 2.
    if (const int32_t i = m_pages.FindKey(m_choice.pageSize); m_pagePopup && i >= 0 && i < m_pages.GetCount())
        m_pagePopup->SetSelectedIndex(i);
    if (m_orientation)
        m_orientation->SetSelected(m_choice.portrait ? view_print_images::kPortrait : view_print_images::kLandscape);
    if (m_originals)
        m_originals->SetChecked(m_choice.originals);
}

// Rebuilds the picture from nothing: the page outline first, then one rectangle per cell. The
// first failure returns before Invalidate and leaves the view with what was added so far.
int32_t DlgPrintImages::DrawPreview() {
    if (!m_preview)
        return 0;
    m_preview->Clear();
    const PrintPreview preview = LayoutPrintPreview(m_choice, m_imageKeys.GetCount());
    IxPrimitiveRect page(ZTRealRect(0, 0, preview.width, preview.height));
    page.SetForeColor(IxRgbColor(0.0, 0.0, 0.0));
    if (const int32_t rc = m_preview->AddPrimitive(&page))
        return rc;
    for (const PrintPreviewCell &cell : preview.cells) {
        IxPrimitiveRect rect(ZTRealRect(cell.left, cell.top, cell.right, cell.bottom));
        rect.SetLineWidth(dlg_print_images::kCellLine);
        rect.SetForeColor(IxRgbColor(0.0, 0.0, 0.0));
        if (cell.filled)
            rect.SetBackColor(IxRgbColor(0.7, 0.7, 0.7));
        else
            rect.SetOutlineOnly(1);
        if (const int32_t rc = m_preview->AddPrimitive(&rect))
            return rc;
    }
    m_preview->Invalidate();
    return 0;
}

void DlgPrintImages::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    bool redraw = false;
    if (widgetId == view_print_images::kRasterSizePopup || widgetId == view_print_images::kPageSizePopup) {
        IxPopup *popup = widgetId == view_print_images::kRasterSizePopup ? m_rasterPopup : m_pagePopup;
        // The popup and its list must be picked by the same test, because the position selected in
        // one is the index into the other. No selection, or a position past the list, changes
        // nothing.
        const LBArray2 &list = widgetId == view_print_images::kRasterSizePopup ? m_rasters : m_pages;
        const int32_t i = popup ? popup->GetSelectedIndex() : -1;
        if (i < 0 || i >= list.GetCount())
            return;
        (widgetId == view_print_images::kRasterSizePopup ? m_choice.rasterSize : m_choice.pageSize) = list.GetKeyAt(i);
        redraw = true;
    } else if (widgetId == view_print_images::kOrientation || widgetId == view_print_images::kPortrait ||
               widgetId == view_print_images::kLandscape) {
        if (!m_orientation)
            return;
        // The event may carry the id of the group or of a button; the group is asked either way,
        // so the answer does not depend on which.
        m_choice.portrait = m_orientation->GetSelected() == view_print_images::kPortrait ? 1 : 0;
        redraw = true;
    } else if (widgetId == view_print_images::kPrintWithOriginalAssets) {
        if (m_originals)
            m_choice.originals = m_originals->IsChecked() ? 1 : 0;
    }
    if (redraw)
        if (const int32_t rc = DrawPreview())
            IxErrorAlert(rc);
}

void DlgPrintImages::LoadSettings(ZTWConfig &config) {
    // Starts from the current choice, so a field the loader leaves alone keeps the value given
    // through SetOptions. Loading into a copy also leaves the old values in place for the
    // comparison below.
    PrintImagesChoice stored = m_choice;
    LoadPrintChoice(config, stored);
    const bool layoutChanged = stored.rasterSize != m_choice.rasterSize || stored.pageSize != m_choice.pageSize ||
                               stored.portrait != m_choice.portrait;
    m_choice = stored;
    ShowChoice();
    if (layoutChanged)
        if (const int32_t rc = DrawPreview())
            IxErrorAlert(rc);
}

void DlgPrintImages::SaveSettings(ZTWConfig &config) {
    SavePrintChoice(config, m_choice);
}

namespace dlg_print_images {

int32_t RunDialog(const ZTKeyArr &keys, int32_t &rasterSize, int32_t &pageSize, int32_t &portrait,
                  int32_t &originals, int32_t &confirmed) {
    confirmed = 0;
    DlgPrintImages dialog;
    dialog.SetImageKeys(keys);
    dialog.SetOptions(rasterSize, pageSize, portrait, originals);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // On an error or a cancel the caller's four values stay as passed; only confirmed tells a
    // cancel from an OK, as both return 0.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    dialog.GetOptions(rasterSize, pageSize, portrait, originals);
    confirmed = 1;
    return 0;
}

} // namespace dlg_print_images

DlgPrintImagesHook PrintImagesDialogRoutines() {
    DlgPrintImagesHook hook;
    hook.run = dlg_print_images::RunDialog;
    return hook;
}
