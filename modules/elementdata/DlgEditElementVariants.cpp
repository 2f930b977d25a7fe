/*
 * Lets the user pick variant types from a list box that takes several choices, with a check box
 * that selects them all. CreateControls asks the open DlgEditElement for the types and wraps them
 * in the list data; InitControls then takes the present choice from the open
 * PalEditElementProperty and shows it as selected rows. Control events keep check box and list in
 * step, and OnOk turns the selected rows back into type keys in m_chosen, which GetChosenKeys
 * hands out.
 */
#include "modules/elementdata/DlgEditElementVariants.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxWindowManager.h"
#include "modules/elementdata/DlgEditElement.h"

#include <new>

DlgEditElementVariantsListBoxData::DlgEditElementVariantsListBoxData(const LBArray2 &types) : MCData2(kListId) {
    ZTDiscard(m_types.CopyFrom(types), "a list that cannot be copied offers nothing");
    m_name = ZTString("DlgEditElementVariantsListBoxData");
}

int32_t DlgEditElementVariantsListBoxData::Fill() {
    ClearRows();
    // A row's key is the type's key, by which GetCellText later finds the text. The first row that
    // fails ends the filling.
    for (int32_t i = 0; i < m_types.GetCount(); ++i)
        if (const int32_t rc = AddRow(m_types.GetKeyAt(i)))
            return rc;
    return 0;
}

void DlgEditElementVariantsListBoxData::SelectKeys(const ZTKeyArr &keys) {
    // The list box selects by row index, not by key, so the keys are translated first. With rows
    // keyed 7, 9 and 12, the keys 12 and 5 give the single index 2, because 5 has no row.
    ZTKeyArr indexes;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (GetRowIndex(keys.GetAt(i)) >= 0)
            ZTDiscard(indexes.Add(GetRowIndex(keys.GetAt(i))), "a row that cannot be kept is not selected");
    if (m_box)
        m_box->SetSelectedRows(indexes);
    RedrawView();
}

void DlgEditElementVariantsListBoxData::SelectAll() {
    ZTKeyArr keys;
    if (GetAllRowKeys(keys) == 0)
        SelectKeys(keys);
}

int32_t DlgEditElementVariantsListBoxData::AllSelected() {
    // The conditional covers the whole test, so a missing list box or equal counts give 1. An
    // empty list has 0 of 0 selected and counts as all selected.
    return !m_box || m_box->GetSelectedCount() == m_types.GetCount() ? 1 : 0;
}

int32_t DlgEditElementVariantsListBoxData::GetSelectedKeys(ZTKeyArr &keys) {
    if (const int32_t rc = keys.AssignKeys(ZTKeyArr()))
        return rc;
    if (!m_box)
        return 0;
    ZTKeyArr indexes;
    m_box->GetSelectedRows(indexes);
    for (int32_t i = 0; i < GetRowCount(); ++i)
        if (indexes.Find(i) >= 0)
            if (const int32_t rc = keys.Add(GetRowKey(i)))
                return rc;
    return 0;
}

ZTWString DlgEditElementVariantsListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    const int32_t at = columnId == 1 ? m_types.FindKey(rowKey) : -1;
    return at >= 0 ? *m_types.GetTextAt(at) : ZTWString();
}

DlgEditElementVariants::DlgEditElementVariants(int32_t editable)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 1), m_editable(editable) {}

DlgEditElementVariants::~DlgEditElementVariants() = default;

void DlgEditElementVariants::CreateControls() {
    // Each control is made only if the one before it was, so a non-null m_list proves that all
    // four exist.
    m_ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    IxButton *ok = m_ok;
    auto *cancel = ok ? new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL) : nullptr;
    m_all = cancel ? new (std::nothrow) IxCheckBox(this, kAll, kAllTextId) : nullptr;
    m_list = m_all ? new (std::nothrow) IxListBox(this, kList) : nullptr;
    if (m_list) {
        ok->SetTag(10);
        cancel->SetTag(10);
    }
    int32_t rc = m_list ? AttachControls({m_all, m_list, ok, cancel}) : ZTErr::ALLOCERR;
    LBArray2 types;
    int32_t total = 0;
    IxWindowManager *windows = IxWindowManager::Get();
    // Casting null gives null, so without a window manager or an open editor the types stay empty
    // and the list has no rows.
    if (auto *dialog =
            dynamic_cast<DlgEditElement *>(windows ? windows->FindWindow(DlgEditElement::kWindowId) : nullptr))
        dialog->GetVariantTypes(types, total);
    if (rc == 0) {
        m_data.reset(new (std::nothrow) DlgEditElementVariantsListBoxData(types));
        rc = m_data ? m_data->AddColumnWithTextId(1, 1, kTitleTextId, 60, kTitleTextId, -1) : ZTErr::ALLOCERR;
        // Ctrl and Shift pick several variant types.
        if (rc == 0)
            m_data->m_cellClickOption = 1;
    }
    if (rc == 0)
        return;
    // Cleared so that the null checks in InitControls, OnControlEvent, UpdateControls and OnResize
    // skip these controls after the failure.
    m_list = nullptr;
    m_all = nullptr;
    m_ok = nullptr;
    IxErrorAlert(rc);
    EndDialog();
}

void DlgEditElementVariants::InitControls() {
    IxWindowManager *windows = IxWindowManager::Get();
    if (auto *page = dynamic_cast<PalEditElementProperty *>(
            windows ? windows->FindWindow(PalEditElementProperty::kWindowId) : nullptr))
        ZTDiscard(m_chosen.AssignKeys(page->GetChosenVariantKeys()), "nothing chosen then");
    if (m_data && m_list) {
        // The list box must be known and the rows filled before SelectKeys, which needs both to
        // turn keys into a selection.
        m_list->SetListData(m_data.get());
        m_data->SetListBox(m_list);
        if (const int32_t rc = m_data->Fill())
            IxErrorAlert(rc);
        m_data->SelectKeys(m_chosen);
        if (m_all)
            m_all->SetChecked(m_data->AllSelected());
    }
    UpdateControls();
}

void DlgEditElementVariants::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_data || !m_all)
        return;
    // Ticking the box selects all rows, but unticking it changes none. In an editable dialog with
    // 5 types, selecting the fifth ticks the box and UpdateControls then disables it; deselecting
    // one unticks and enables it again.
    if (widgetId == kList)
        m_all->SetChecked(m_data->AllSelected());
    else if (widgetId == kAll && m_all->IsChecked())
        m_data->SelectAll();
    UpdateControls();
    IxDialog::OnControlEvent(widgetId, event);
}

int32_t DlgEditElementVariants::IsAllChecked() const {
    return m_all ? m_all->IsChecked() : 0;
}

void DlgEditElementVariants::OnOk() {
    // Chosen keys the user may not use are not in the list and are dropped here.
    if (m_data)
        ZTDiscard(m_data->GetSelectedKeys(m_chosen), "nothing chosen then");
    IxDialog::OnOk();
}

void DlgEditElementVariants::GetSizeLimits() {
    m_minWidth = 650;
    m_minHeight = 450;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgEditElementVariants::OnResize(int32_t width, int32_t height) {
    if (m_list)
        m_list->SetSize(width - 30, height - 90);
}

void DlgEditElementVariants::UpdateControls() {
    if (m_ok)
        m_ok->Show(m_editable ? 1 : 0);
    EnableControl(kAll, m_editable && m_data && !m_data->AllSelected() ? 1 : 0);
    EnableControl(kList, m_editable);
    EnableControl(GetOkButtonId(), m_editable);
}
