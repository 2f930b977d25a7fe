/*
 * Lets the user edit the names of one catchword in a grid and hands the result back through the
 * public rows. The caller fills rows before the run; InitControls copies them into an
 * EditIndexListData that backs the grid, and edits stay there until OnOk writes them back.
 * UpdateControls compares the two sets to decide whether OK is available. A failed setup ends the
 * dialog, and the handlers check their pointers because they may still be called afterwards.
 */
#include "modules/documents/catchwords/DlgEditIndex.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cwoData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxListBox.h"
#include "modules/documents/catchwords/EditIndexListData.h"

#include <new>

namespace dlg_edit_index {

// The cast is unchecked, so the array may hold nothing but cwoData. The reference points into the
// row and lasts only as long as the row does.
const ZTWString &NameAt(const ZTObjArr &rows, int32_t i) {
    return static_cast<const cwoData *>(rows.GetAt(i))->cwobezc;
}

} // namespace dlg_edit_index

DlgEditIndex::DlgEditIndex(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleTextId, 1), m_app(app) {}

DlgEditIndex::~DlgEditIndex() {
    // The member m_gridData is destroyed before the base class is, so the grid must let go of it
    // first or it would keep a pointer to freed data.
    if (m_grid)
        m_grid->SetListData(nullptr);
}

void DlgEditIndex::CreateControls() {
    m_allVariants = new (std::nothrow) IxCheckBox(this, view_dlg_edit_index::kAllVariants, kTextAllVariants);
    m_grid = new (std::nothrow) IxListBox(this, view_dlg_edit_index::kPanel);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (!m_allVariants || !m_grid || !ok || !cancel) {
        IxErrorAlert(ZTErr::ALLOCERR);
        m_allVariants = nullptr;
        m_grid = nullptr;
        EndDialog();
        return;
    }
    if (AttachControls({m_allVariants, m_grid, ok, cancel})) {
        // Cleared so that InitControls, OnControlEvent and OnResize skip controls that were not
        // attached.
        m_allVariants = nullptr;
        m_grid = nullptr;
        EndDialog();
    }
}

void DlgEditIndex::InitControls() {
    if (!m_grid)
        return;
    m_gridData.reset(new (std::nothrow) EditIndexListData(m_app));
    // The columns are set up before the grid receives the data object, and the rows are filled in
    // last; any failure on the way ends the dialog.
    int32_t rc = m_gridData ? m_gridData->SetupColumns() : ZTErr::ALLOCERR;
    if (rc == 0) {
        m_grid->SetListData(m_gridData.get());
        if (titleTextId != 0) {
            ZTWString title;
            if (IxPlugin *plugin = IxPlugin::Get(); plugin && plugin->GetText(titleTextId, title) == 0)
                SetTitle(title);
        }
        rc = m_gridData->Fill(rows);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgEditIndex::OnControlEvent(int32_t widgetId, int32_t event) {
    if (widgetId == view_dlg_edit_index::kAllVariants && m_allVariants && m_gridData)
        if (const int32_t rc = m_gridData->SetAllVariants(m_allVariants->IsChecked() ? 1 : 0))
            IxErrorAlert(rc);
    (void)event;
}

void DlgEditIndex::UpdateControls() {
    // The comparison below goes by position, so unequal counts, for example after a failed fill,
    // turn OK off before any row is touched.
    bool ok = m_gridData && m_gridData->GetRows().GetCount() == rows.GetCount();
    bool changed = false;
    // Stops at the first empty name, since one is enough to refuse OK whatever else has changed.
    for (int32_t i = 0; ok && i < rows.GetCount(); ++i) {
        const ZTWString &name = dlg_edit_index::NameAt(m_gridData->GetRows(), i);
        ok = name.GetLength() > 0;
        // Character by character: spellings the language sorts alike are still another name.
        changed = changed || name != dlg_edit_index::NameAt(rows, i);
    }
    EnableControl(GetOkButtonId(), ok && changed ? 1 : 0);
}

void DlgEditIndex::OnOk() {
    if (!m_gridData)
        return;
    rows.Reset(0);
    if (const int32_t rc = rows.AddCopies(m_gridData->GetRows())) {
        IxErrorAlert(rc);
        // Returns without calling the base class, so the base handling of OK does not run after a
        // failed copy.
        return;
    }
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        auto *row = static_cast<cwoData *>(rows.GetAt(i));
        if (row->cwobezc.GetLength() == 0)
            row->cwobezc = ZTWString(u"-");
    }
    IxDialog::OnOk();
}

void DlgEditIndex::GetSizeLimits() {
    m_minWidth = 400;
    m_minHeight = 200;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgEditIndex::OnResize(int32_t width, int32_t height) {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (m_grid) {
        m_grid->GetFrame(left, top, right, bottom);
        // The grid ends 45 above the lower edge and the check box starts 35 above it. At a height
        // of 400 that is 355 and 365, leaving a gap of 10.
        m_grid->SetSize(width - left - 15, height - top - 45);
    }
    if (m_allVariants) {
        m_allVariants->GetFrame(left, top, right, bottom);
        m_allVariants->MoveTo(left, height - 35);
        m_allVariants->SetSize(width - left - 235, bottom - top);
    }
}
