/*
 * Runs the modal editor for one raster page layout: its title, page type, the flag for applying
 * element layouts and the list of its fields. InitControls fills the controls from the
 * RasterPageEdit and filters the list by page type, and OnControlEvent then handles type changes,
 * selections and Apply before the buttons are checked again. Selected fields are also handed to
 * the PalRasterPages palette if that window is found. Apply sends the edit to the module while the
 * dialog stays open, whereas OK only stores the controls in the edit for the caller of
 * RunRasterPageDialog.
 */
#include "modules/raster/editors/DlgEditRasterPage.h"

#include "app/ui/ListLayoutConfig.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/editing/RasterPageEdit.h"
#include "modules/raster/palettes/PalRasterPages.h"

#include <new>

namespace dlg_edit_raster_page {
constexpr int32_t kTitleText = 0x850002, kTypeText = 0x850004, kApplyLayoutsText = 0x850005, kApplyText = 0x850007;
constexpr int32_t kCountOne = 0x602AB, kCountMany = 0x602AC;
} // namespace dlg_edit_raster_page

namespace derp = dlg_edit_raster_page;

namespace {
// The selected rows under the numbers they were handed in with, so the palette finds the stored
// fields even while the list renumbers them.
int32_t HandSelectionToPalette(RfpNamesListData &list, int32_t sendNow) {
    IxWindowManager *windows = IxWindowManager::Get();
    auto *palette = windows ? dynamic_cast<PalRasterPages *>(windows->FindWindow(PalRasterPages::kWindowId)) : nullptr;
    // A palette that is not found is no error: 0 is returned and the selection is simply not
    // passed on.
    if (!palette)
        return 0;
    ZTObjArr keys;
    list.GetSelectedLoadedFields(keys);
    return palette->SetSelectedFields(keys, sendNow);
}
} // namespace

DlgEditRasterPage::DlgEditRasterPage(RasterPageEdit &edit, ModRaster *module)
    : IxDialog(kWindowId, kResourceId, kDefaultTitle, 0), m_edit(edit), m_module(module) {}

// The list box goes with the dialog's controls; it must not point at the editor's list then.
DlgEditRasterPage::~DlgEditRasterPage() {
    if (m_list)
        m_list->SetListData(nullptr);
}

void DlgEditRasterPage::CreateControls() {
    int32_t rc = 0;
    // Collected for the attach loop below. The first failed allocation skips the rest, so later
    // members stay null and the other methods test them.
    IxControl *controls[9] = {};
    if (!(controls[0] = m_title = new (std::nothrow) IxEdit(this, view_edit_raster_page::kTitleEdit, 0)) ||
        !(controls[1] = m_type = new (std::nothrow) IxPopup(this, view_edit_raster_page::kPageTypePopup)) ||
        !(controls[2] = m_applyLayouts = new (std::nothrow)
              IxCheckBox(this, view_edit_raster_page::kApplyElementLayoutsOfPageLayout, derp::kApplyLayoutsText)) ||
        !(controls[3] = m_list = new (std::nothrow) IxListBox(this, view_edit_raster_page::kPanel)) ||
        !(controls[4] = new (std::nothrow) IxStaticText(this, view_edit_raster_page::kTitle, derp::kTitleText)) ||
        !(controls[5] = new (std::nothrow) IxStaticText(this, view_edit_raster_page::kTypeLabel, derp::kTypeText)) ||
        !(controls[6] = new (std::nothrow) IxButton(this, view_edit_raster_page::kApply, derp::kApplyText)) ||
        !(controls[7] = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK)) ||
        !(controls[8] = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)))
        rc = ZTErr::ALLOCERR;
    if (rc == 0) {
        m_title->SetMaxLength(RasterPageEdit::kMaxTitleLength);
        m_list->SetDisplayParams(derp::kCountOne, derp::kCountMany);
        for (IxControl *control : controls)
            if ((rc = control->Attach()) != 0)
                break;
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

int32_t DlgEditRasterPage::Refilter() {
    // The list box is detached while SetPageType rebuilds the list, so it does not look at rows
    // that are being replaced. It is attached again only on success; after an error it stays
    // without data.
    if (m_list)
        m_list->SetListData(nullptr);
    const int32_t rc = m_edit.SetPageType(m_edit.GetPageLayout().rastyps);
    if (rc == 0 && m_list)
        m_list->SetListData(&m_edit.GetList());
    return rc;
}

void DlgEditRasterPage::InitControls() {
    // A code of 0 keeps the default title given to the constructor.
    if (m_titleCode != 0)
        SetTitle(GetTextById(m_titleCode));
    const rasData &row = m_edit.GetPageLayout();
    if (m_title) {
        m_title->SetText(ZTWString(row.rasbezc));
        m_title->SetFocus();
    }
    if (m_type)
        m_type->SetItems(m_edit.GetTypeEntries(), m_edit.GetTypeIndex());
    if (m_applyLayouts)
        m_applyLayouts->SetChecked((row.rasflgi & RasterPageEdit::kApplyElementLayouts) ? 1 : 0);
    // The columns must exist before Refilter fills and attaches the list; if creating them fails,
    // Refilter is skipped and the error closes the dialog.
    int32_t rc = m_edit.GetList().GetColumnCount() == 0 ? m_edit.GetList().CreateColumns() : 0;
    if (rc == 0)
        rc = Refilter();
    // Apply needs a document to work on, so the button is hidden without one.
    if (IxControl *apply = GetControlManager().FindControl(view_edit_raster_page::kApply))
        apply->Show(m_document.IsNull() ? 0 : 1);
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

// The popup entries carry the page types as keys. Without a valid selection the layout's own type
// is returned, so a missing popup does not change the type.
int16_t DlgEditRasterPage::SelectedType() const {
    const int32_t index = m_type ? m_type->GetSelectedIndex() : -1;
    const LBArray2 &entries = m_edit.GetTypeEntries();
    return index >= 0 && index < entries.GetCount() ? static_cast<int16_t>(entries.GetKeyAt(index))
                                                    : m_edit.GetPageLayout().rastyps;
}

void DlgEditRasterPage::TakeControls() {
    ZTWString title;
    if (m_title)
        m_title->GetText(title);
    m_edit.SetTitle(title);
    m_edit.TakeControls(SelectedType(), m_applyLayouts && m_applyLayouts->IsChecked());
}

// The title is written to the edit first because IsValid looks at the edit, not the control. Apply
// needs a valid edit and the edit's own consent as well, so it can be off while OK is on.
void DlgEditRasterPage::UpdateControls() {
    ZTWString title;
    if (m_title)
        m_title->GetText(title);
    m_edit.SetTitle(title);
    const bool valid = m_edit.IsValid();
    EnableControl(GetOkButtonId(), valid ? 1 : 0);
    EnableControl(view_edit_raster_page::kApply, valid && m_edit.IsApplyEnabled() ? 1 : 0);
}

int32_t DlgEditRasterPage::Apply() {
    if (m_document.IsNull() || !m_module)
        return 0;
    // The controls must be taken first, as the module reads the edit. Each later step runs only if
    // the one before it succeeded: the update, then AcceptApplied, then a new filtering of the
    // list. An error in between leaves the remaining steps undone and is returned.
    TakeControls();
    int32_t rc = m_module->UpdateRasterPageFromDialog(m_edit, m_document, rasKeyObj(m_edit.GetPageLayout().raskeyi));
    if (rc == 0)
        rc = m_edit.AcceptApplied();
    if (rc == 0)
        rc = Refilter();
    return rc;
}

void DlgEditRasterPage::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == view_edit_raster_page::kPageTypePopup) {
        // The edit refilters for the chosen type, and the list box is given the list again only if
        // that worked.
        if ((rc = m_edit.SetPageType(SelectedType())) == 0 && m_list)
            m_list->SetListData(&m_edit.GetList());
    } else if (widgetId == view_edit_raster_page::kPanel && event == kSelectionChanged) {
        // A new selection is handed over with sendNow as 1. After a successful Apply the selection
        // is handed over again with 0, and after a failed one not at all.
        rc = HandSelectionToPalette(m_edit.GetList(), 1);
    } else if (widgetId == view_edit_raster_page::kApply) {
        if ((rc = Apply()) == 0)
            rc = HandSelectionToPalette(m_edit.GetList(), 0);
    }
    // An error is reported but does not close the dialog, and the buttons are still updated.
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void DlgEditRasterPage::OnOk() {
    TakeControls();
    EndDialog();
}

// Shown and hidden alike swap: the hide after a show puts the first layout back.
void DlgEditRasterPage::CompactLayout() {
    // A layout with fields keeps its normal arrangement; only an empty one is compacted.
    if (m_edit.GetFields().GetCount() > 0 || !m_list)
        return;
    IxControl *ok = GetControlManager().FindControl(GetOkButtonId());
    IxControl *cancel = GetControlManager().FindControl(GetCancelButtonId());
    if (!ok || !cancel)
        return;
    int32_t listLeft = 0, listTop = 0, listRight = 0, listBottom = 0;
    int32_t okLeft = 0, okTop = 0, okRight = 0, okBottom = 0;
    m_list->GetFrame(listLeft, listTop, listRight, listBottom);
    ok->GetFrame(okLeft, okTop, okRight, okBottom);
    // The distance is signed, which makes the swap its own inverse. With the list at 80 to 280 and
    // OK at 300 to 320, d is 220: the list moves to 300 to 500, OK to 80 to 100, and a dialog
    // height of 340 becomes 120. The next call gets d as -220 and restores all of these.
    const int32_t d = okTop - listTop;
    m_list->SetFrame(listLeft, okTop, listRight, okTop + (listBottom - listTop));
    ok->SetFrame(okLeft, listTop, okRight, listTop + (okBottom - okTop));
    int32_t left = 0, top = 0;
    cancel->GetPosition(left, top);
    // Cancel moves by the same distance as OK and keeps its left edge, so the two stay level if
    // they were before.
    cancel->MoveTo(left, top - d);
    int32_t width = 0, height = 0;
    GetSize(width, height);
    SetSize(width, height - d);
}

void DlgEditRasterPage::LoadSettings(ZTWConfig &config) {
    LoadListLayout(m_edit.GetList(), config);
}

void DlgEditRasterPage::SaveSettings(ZTWConfig &config) {
    SaveListLayout(m_edit.GetList(), config);
}

int32_t RunRasterPageDialog(ModRaster *module, RasterPageEdit &edit, const IxUIDRef &document, int32_t &accepted) {
    accepted = 0;
    DlgEditRasterPage dialog(edit, module);
    // The title code and the document are set before DoModal because InitControls uses them for
    // the title and for showing Apply.
    dialog.SetTitleCode(edit.GetDialogTitle());
    dialog.SetDocument(document);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // Tells only how the dialog ended. An Apply made before Cancel has already gone to the module,
    // although accepted is then 0.
    accepted = dialog.GetResult() == dialog.GetOkButtonId() && dialog.GetOkButtonId() != 0 ? 1 : 0;
    return 0;
}
