#include "modules/compui/DlgSelectComponents.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxRadioGroup.h"
#include "platform/sys/Memory.h"

DlgSelectComponents::DlgSelectComponents() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

DlgSelectComponents::~DlgSelectComponents() {
    // The list box goes with the dialog's controls; it must not point at the deleted model.
    if (m_list)
        m_list->SetListData(nullptr);
    psys::Delete(m_model);
}

void DlgSelectComponents::CreateControls() {
    auto *choice = new IxRadioGroup(this, view_select_components::kAllComponents, -1);
    choice->AddButton(view_select_components::kAllComponents, 0xBB0002);
    choice->AddButton(view_select_components::kSelectedCategories, 0xBB0003);
    auto *list = new IxListBox(this, view_select_components::kList);
    if (AttachControls({choice, new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL), list}))
        return;
    m_choice = choice;
    m_list = list;
    m_model = psys::New<MCVarData2>("CompType", -1, nullptr);
    if (!m_model)
        IxErrorAlert(ZTErr::ALLOCERR);
}

int32_t DlgSelectComponents::FillList() {
    // Row i is entry i: OK reads the chosen entries back by row.
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        LBArray2 cells;
        int32_t rc = cells.Add(*entries.GetTextAt(i), kColumnId);
        if (rc == 0)
            rc = m_model->AddRowWithCells(entries.GetKeyAt(i), cells, 1);
        if (rc != 0)
            return rc;
    }
    return 0;
}

void DlgSelectComponents::InitControls() {
    if (m_choice)
        m_choice->SetSelected(mode == kModeAll          ? view_select_components::kAllComponents
                              : mode == kModeCategories ? view_select_components::kSelectedCategories
                                                        : 0);
    if (!m_model || !m_list)
        return;
    int32_t rc = m_model->AddColumnWithTextId(kColumnId, 1, kColumnTitleText, 300, 0, -1);
    if (rc == 0)
        rc = FillList();
    m_model->m_cellClickOption = 1;
    m_list->SetListData(m_model);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void DlgSelectComponents::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (m_choice &&
        (widgetId == view_select_components::kAllComponents || widgetId == view_select_components::kSelectedCategories))
        m_choice->SetSelected(widgetId);
    UpdateControls();
}

void DlgSelectComponents::UpdateControls() {
    const int32_t selected = m_choice ? m_choice->GetSelected() : 0;
    EnableControl(GetOkButtonId(), selected == view_select_components::kAllComponents ||
                                       selected == view_select_components::kSelectedCategories);
    EnableControl(view_select_components::kList, selected == view_select_components::kSelectedCategories);
}

void DlgSelectComponents::OnOk() {
    const int32_t selected = m_choice ? m_choice->GetSelected() : 0;
    mode = selected == view_select_components::kAllComponents        ? kModeAll
           : selected == view_select_components::kSelectedCategories ? kModeCategories
                                                                     : kModeNone;
    LBArray2 chosen;
    if (m_list) {
        ZTKeyArr rows;
        m_list->GetSelectedRows(rows);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const int32_t row = rows.GetAt(i);
            if (row < 0 || row >= entries.GetCount())
                continue;
            if (const int32_t rc = chosen.Add(*entries.GetTextAt(row), entries.GetKeyAt(row))) {
                IxErrorAlert(rc);
                return;
            }
        }
    }
    if (const int32_t rc = entries.CopyFrom(chosen)) {
        IxErrorAlert(rc);
        return;
    }
    IxDialog::OnOk();
}
