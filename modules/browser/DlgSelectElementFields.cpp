#include "modules/browser/DlgSelectElementFields.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"

#include <new>

namespace dlg_select_element_fields {

// Left aligned, fixed, not sortable.
constexpr int32_t kColumnFlags = 0x209;
constexpr int16_t kColumnWidth = 60;
constexpr int32_t kColumnControl = 21360;
// The list's events: the selection changed, a double click.
constexpr int32_t kSelectionChanged = 1, kDoubleClick = 5;

} // namespace dlg_select_element_fields

DlgSelectElementFields::DlgSelectElementFields(const LBArray2 &fields, const ZTKeyArr &chosen, const ZTKeyArr &fixed)
    : IxDialog(kWindowId, kResourceId, kTitleText, 0) {
    m_copyError = m_fields.CopyFrom(fields);
    if (m_copyError == 0)
        m_copyError = m_chosen.CopyFrom(chosen);
    if (m_copyError == 0)
        m_copyError = m_fixed.CopyFrom(fixed);
}

DlgSelectElementFields::~DlgSelectElementFields() {
    // The list box goes with the dialog's controls, after the model: it lets go of it first.
    if (m_list)
        m_list->SetListData(nullptr);
}

void DlgSelectElementFields::CreateControls() {
    auto *list = new (std::nothrow) IxListBox(this, view_select_element_fields::kList);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (!list || !ok || !cancel) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    if (AttachControls({list, ok, cancel})) {
        EndDialog();
        return;
    }
    m_list = list;
}

int32_t DlgSelectElementFields::Fill() {
    using namespace dlg_select_element_fields;
    if (m_copyError)
        return m_copyError;
    m_model.m_cellClickOption = 0;
    if (const int32_t rc =
            m_model.AddColumnWithTextId(kColumn, kColumnFlags, kTitleText, kColumnWidth, kColumnControl, -1))
        return rc;
    m_list->SetListData(&m_model);
    for (int32_t i = 0; i < m_fixed.GetCount(); ++i)
        if (m_chosen.Find(m_fixed.GetAt(i)) < 0)
            if (const int32_t rc = m_chosen.Add(m_fixed.GetAt(i)))
                return rc;
    ZTKeyArr selected;
    for (int32_t i = 0; i < m_fields.GetCount(); ++i) {
        LBArray2 cells;
        int32_t rc = cells.Add(*m_fields.GetTextAt(i), kColumn);
        if (rc == 0)
            rc = m_model.AddRowWithCells(m_fields.GetKeyAt(i), cells, 1);
        if (rc == 0 && m_chosen.Find(m_fields.GetKeyAt(i)) >= 0)
            rc = selected.Add(i);
        if (rc != 0)
            return rc;
    }
    m_list->SetSelectedRows(selected);
    return 0;
}

void DlgSelectElementFields::InitControls() {
    if (!m_list)
        return;
    if (const int32_t rc = Fill()) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgSelectElementFields::TakeSelection() {
    ZTKeyArr rows;
    m_list->GetSelectedRows(rows);
    ZTKeyArr chosen;
    for (int32_t i = 0; i < m_fields.GetCount(); ++i) {
        const int32_t id = m_fields.GetKeyAt(i);
        const bool fixed = m_fixed.Find(id) >= 0;
        // A fixed field cannot be left out: it is selected again at once.
        if (fixed)
            m_list->SelectRow(i, 1);
        if ((fixed || rows.Find(i) >= 0) && chosen.Add(id) != 0) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
    }
    if (const int32_t rc = m_chosen.CopyFrom(chosen))
        IxErrorAlert(rc);
}

void DlgSelectElementFields::OnControlEvent(int32_t widgetId, int32_t event) {
    using namespace dlg_select_element_fields;
    if (widgetId == view_select_element_fields::kList && m_list &&
        (event == kSelectionChanged || event == kDoubleClick))
        TakeSelection();
}
