/*
 * Shows a component's predecessor records as rows of a four-column list. SetHistory only stores
 * the records; FillList later turns them into rows of the model that CreateControls has built, so
 * both must have run before it. The column layout is read from and written to the configuration
 * through that same model. Without a model, loading, saving and filling do nothing.
 */
#include "modules/compui/DlgComponentHistory.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/LBArray2.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "app/ui/ListLayoutConfig.h"

#include <new>
#include <string>

namespace dlg_component_history {

constexpr int32_t kFlags = 513;
constexpr int32_t kOkText = 0xA80002, kCancelText = 0xA80003;

// The ids here are the ones FillRows files its cells under, so a new column needs an entry in the
// table and a cell there.
struct Column {
    int32_t id;
    int32_t title;
    int16_t width;
};
constexpr Column kColumns[] = {
    {DlgComponentHistory::kId, 0x60020, 40},
    {DlgComponentHistory::kName, 0x60021, 80},
    {DlgComponentHistory::kElement, 0x6004C, 40},
    {DlgComponentHistory::kProject, 0x6003F, 60},
};

// The decimal text holds only ASCII digits and a possible minus sign, so widening it char by char
// gives valid UTF-16.
ZTWString KeyText(int32_t value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

} // namespace dlg_component_history

DlgComponentHistory::DlgComponentHistory() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

DlgComponentHistory::~DlgComponentHistory() {
    // The list box goes with the dialog's controls, after the model: it lets go of it first.
    if (m_list)
        m_list->SetListData(nullptr);
    delete m_data;
}

// Replaces the earlier records. When an add fails, the records copied before it stay in place and
// the error is returned.
int32_t DlgComponentHistory::SetHistory(const KomPredecessorInfoArr &records) {
    m_records.SetSize(0);
    for (int32_t i = 0; i < records.GetCount(); ++i)
        if (const int32_t rc = m_records.Add(records.GetAt(i)))
            return rc;
    return 0;
}

// Adding stops at the first column that fails, but out still holds the model then. The caller must
// take it over whatever the result; it is null only when the allocation failed.
int32_t DlgComponentHistory::MakeListData(MCVarData2 *&out) {
    out = new (std::nothrow) MCVarData2("DlgComponentHistoryList", -1, nullptr);
    if (!out)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    for (const auto &column : dlg_component_history::kColumns)
        if (rc == 0)
            rc = out->AddColumnWithTextId(column.id, dlg_component_history::kFlags, column.title, column.width, -1, -1);
    out->m_rowMoving = 0;
    return rc;
}

// Rebuilds all rows from the records and stops at the first error, leaving the rows added up to
// then.
int32_t DlgComponentHistory::FillRows(MCVarData2 &data, const KomPredecessorInfoArr &records) {
    data.ClearRows();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < records.GetCount(); ++i) {
        const KomPredecessorInfo &record = records.GetAt(i);
        LBArray2 cells;
        rc = cells.Add(dlg_component_history::KeyText(record.component.komkeyi), kId);
        if (rc == 0)
            rc = cells.Add(record.componentName, kName);
        if (rc == 0)
            rc = cells.Add(record.elementName, kElement);
        if (rc == 0)
            rc = cells.Add(record.catalogName, kProject);
        // The row is added under the record's index, not its komkeyi, so two records of the same
        // component remain separate rows. It is added only once all four cells are in.
        if (rc == 0)
            rc = data.AddRowWithCells(i, cells, 0);
    }
    // The rows went in by record order; this puts them into the list's current sorting, after an
    // error as well.
    data.Resort();
    return rc;
}

void DlgComponentHistory::CreateControls() {
    auto *list = new IxListBox(this, view_dlg_component_history::kList);
    auto *ok = new IxButton(this, GetOkButtonId(), dlg_component_history::kOkText);
    auto *cancel = new IxButton(this, GetCancelButtonId(), dlg_component_history::kCancelText);
    // When attaching fails no model is made, and the methods that need one return early.
    if (AttachControls({list, ok, cancel}))
        return;
    m_list = list;
    const int32_t rc = MakeListData(m_data);
    // A model with a column error is attached all the same, before the error is shown; the
    // destructor detaches and deletes it.
    if (m_data)
        m_list->SetListData(m_data);
    if (rc)
        IxErrorAlert(rc);
}

void DlgComponentHistory::LoadSettings(ZTWConfig &config) {
    if (!m_data)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_data->LoadLayout(layout), "always 0");
}

void DlgComponentHistory::SaveSettings(ZTWConfig &config) {
    if (!m_data)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_data->SaveLayout(layout), "always 0");
}

void DlgComponentHistory::FillList() {
    if (!m_data)
        return;
    if (const int32_t rc = FillRows(*m_data, m_records))
        IxErrorAlert(rc);
    // After an error the rows that did get in are still shown, and the first is selected; an empty
    // history selects nothing.
    if (m_list && m_data->GetRowCount() > 0)
        m_list->SelectRow(0, 1);
}

