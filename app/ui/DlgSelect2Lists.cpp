#include "app/ui/DlgSelect2Lists.h"

#include "app/ui/AttachControls.h"
#include "base/core/list/MCVarData2.h"
#include "platform/sys/Memory.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"

DlgSelect2Lists::DlgSelect2Lists(int32_t titleTextId) : IxDialog(kWindowId, kResourceId, titleTextId, 0) {}

DlgSelect2Lists::~DlgSelect2Lists() {
    // The list boxes go with the dialog's controls; they must not point at deleted models first.
    if (m_available)
        m_available->SetListData(nullptr);
    if (m_chosen)
        m_chosen->SetListData(nullptr);
    psys::Delete(m_availableModel);
    psys::Delete(m_chosenModel);
}

int32_t DlgSelect2Lists::Setup(const LBArray2 &entries, const ZTKeyArr &availableKeys, const ZTKeyArr &chosenKeys,
                               int32_t availableTitleTextId, int32_t chosenTitleTextId, int32_t cellClickOption) {
    m_availableTitleTextId = availableTitleTextId;
    m_chosenTitleTextId = chosenTitleTextId;
    m_cellClickOption = cellClickOption;
    int32_t rc = m_entries.CopyFrom(entries);
    if (rc == 0)
        rc = m_availableKeys.CopyFrom(availableKeys);
    if (rc == 0)
        rc = m_chosenKeys.CopyFrom(chosenKeys);
    if (rc == 0)
        rc = m_entries.SortByText(1);
    return rc;
}

void DlgSelect2Lists::CreateControls() {
    auto *available = new IxListBox(this, view_dlg_select2_lists::kAvailableList);
    auto *chosen = new IxListBox(this, view_dlg_select2_lists::kChosenList);
    if (AttachControls({
            available,
            chosen,
            new IxButton(this, view_dlg_select2_lists::kMoveRight, IxMsg::MOVE_RIGHT),
            new IxButton(this, view_dlg_select2_lists::kMoveLeft, IxMsg::MOVE_LEFT),
            new IxButton(this, GetOkButtonId(), IxMsg::OK),
            new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL),
        }))
        return;
    m_availableModel = psys::New<MCVarData2>("SourceListBox", -1, nullptr);
    m_chosenModel = psys::New<MCVarData2>("SelectedListBox", -1, nullptr);
    if (!m_availableModel || !m_chosenModel) {
        psys::Delete(m_availableModel);
        psys::Delete(m_chosenModel);
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_availableModel->m_cellClickOption = m_cellClickOption;
    m_chosenModel->m_cellClickOption = m_cellClickOption;
    m_available = available;
    m_chosen = chosen;
}

void DlgSelect2Lists::InitControls() {
    if (!m_available)
        return;
    int32_t rc = m_availableModel->AddColumnWithTextId(kColumnId, 1, m_availableTitleTextId, 150, 0, -1);
    if (rc == 0)
        rc = m_chosenModel->AddColumnWithTextId(kColumnId, 1, m_chosenTitleTextId, 150, 0, -1);
    if (rc == 0) {
        m_available->SetListData(m_availableModel);
        m_chosen->SetListData(m_chosenModel);
        rc = Refill();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t DlgSelect2Lists::Refill() {
    m_availableModel->ClearAllRows();
    m_chosenModel->ClearAllRows();
    for (int32_t i = 0; i < m_entries.GetCount(); ++i) {
        const int32_t key = m_entries.GetKeyAt(i);
        MCVarData2 *side = m_availableKeys.Find(key) >= 0 ? m_availableModel
                           : m_chosenKeys.Find(key) >= 0  ? m_chosenModel
                                                          : nullptr;
        if (!side)
            continue;
        LBArray2 cells;
        int32_t rc = cells.Add(*m_entries.GetTextAt(i), kColumnId);
        if (rc == 0)
            rc = side->AddRowWithCells(key, cells, 1);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t DlgSelect2Lists::Move(IxListBox *from, MCVarData2 *fromModel, ZTKeyArr &fromKeys, ZTKeyArr &toKeys) {
    ZTKeyArr rows;
    from->GetSelectedRows(rows);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const int32_t row = rows.GetAt(i);
        if (row < 0 || row >= fromModel->GetRowCount())
            continue;
        const int32_t key = fromModel->GetRowKey(row);
        const int32_t at = fromKeys.Find(key);
        if (at >= 0)
            fromKeys.RemoveAt(at);
        if (const int32_t rc = toKeys.AddUnique(key))
            return rc;
    }
    return Refill();
}

void DlgSelect2Lists::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_available)
        return;
    int32_t rc = 0;
    if (widgetId == view_dlg_select2_lists::kAvailableList) {
        if (event == kMoveEvent)
            rc = Move(m_available, m_availableModel, m_availableKeys, m_chosenKeys);
        else
            m_chosen->SelectAll(0);
    } else if (widgetId == view_dlg_select2_lists::kChosenList) {
        if (event == kMoveEvent)
            rc = Move(m_chosen, m_chosenModel, m_chosenKeys, m_availableKeys);
        else
            m_available->SelectAll(0);
    } else if (widgetId == view_dlg_select2_lists::kMoveRight) {
        rc = Move(m_available, m_availableModel, m_availableKeys, m_chosenKeys);
    } else if (widgetId == view_dlg_select2_lists::kMoveLeft) {
        rc = Move(m_chosen, m_chosenModel, m_chosenKeys, m_availableKeys);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgSelect2Lists::UpdateControls() {
    EnableControl(view_dlg_select2_lists::kMoveRight, m_available && m_available->GetSelectedCount() > 0);
    EnableControl(view_dlg_select2_lists::kMoveLeft, m_chosen && m_chosen->GetSelectedCount() > 0);
}

void DlgSelect2Lists::OnOk() {
    IxDialog::OnOk();
}
