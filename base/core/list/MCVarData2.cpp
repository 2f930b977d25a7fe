#include "base/core/list/MCVarData2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTSortAlgo.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/object/ZTErrors.h"

#include <new>

namespace mc_var_data2 {

// The text of the row's entry for the column; null when it has none.
const ZTWString *EntryText(const LBArray2 &record, int32_t columnId) {
    const int32_t at = record.FindKey(columnId);
    return at < 0 ? nullptr : record.GetTextAt(at);
}

// Keeps the control from hearing of a change until keys and records agree again.
class QuietControl {
public:
    explicit QuietControl(MCListBas2 *&control) : m_slot(control), m_saved(control) { m_slot = nullptr; }
    ~QuietControl() { m_slot = m_saved; }
    QuietControl(const QuietControl &) = delete;
    QuietControl &operator=(const QuietControl &) = delete;

private:
    MCListBas2 *&m_slot;
    MCListBas2 *m_saved;
};

} // namespace mc_var_data2

MCVarData2::MCVarData2(const char *listName, int32_t listId, ZTConfig *ownerConfig)
    : MCData2(listId), m_ownerConfig(ownerConfig) {
    m_name = ZTString(listName ? listName : "");
}

MCVarData2::~MCVarData2() {
    SaveOwnLayout();
    // The control may be gone before its model; a model that goes tells it nothing.
    m_listControl = nullptr;
    ClearAllRows();
}

void MCVarData2::SortRows(ZTKeyArr &) {
    if (m_records.GetCount() == 0)
        return;
    const int32_t position = m_sortColumn >= 0 ? m_sortColumn : 0;
    const int32_t column = GetColumnIdAt(position);
    const int32_t sign = m_sortDescending ? -1 : 1;
    static const ZTWString empty;
    auto text = [&](int32_t i) -> const ZTWString & {
        const ZTWString *t = mc_var_data2::EntryText(*m_records.GetRecord(i), column);
        return t ? *t : empty;
    };
    const int32_t n = m_records.GetCount() < m_rows.GetCount() ? m_records.GetCount() : m_rows.GetCount();
    ZTSortAlgo::HeapSort(
        n, [&](int32_t x, int32_t y) { return sign * text(x).Compare(text(y)); },
        [&](int32_t x, int32_t y) { SwapRows(x, y); });
}

void MCVarData2::SwapRows(int32_t i, int32_t j) {
    (void)m_records.Swap(i, j);
    const int32_t key = m_rows.GetAt(i);
    m_rows.SetAt(i, m_rows.GetAt(j));
    m_rows.SetAt(j, key);
}

ZTWString MCVarData2::GetCellText(int32_t columnId, int32_t rowKey) {
    const int32_t index = GetRowIndex(rowKey);
    if (index < 0 || index >= m_records.GetCount())
        return ZTWString();
    const ZTWString *text = mc_var_data2::EntryText(*m_records.GetRecord(index), columnId);
    return text ? *text : ZTWString();
}

int32_t MCVarData2::AddKeyWithRecord(int32_t key, LBArray2 *record, int32_t redraw) {
    int32_t index = -1;
    {
        mc_var_data2::QuietControl quiet(m_listControl);
        if (const int32_t rc = MCData2::AddRow(key)) {
            delete record;
            return rc;
        }
        index = GetRowIndex(key);
        const int32_t rc = m_records.InsertAt(index, record);
        if (rc) {
            // A key without its record would give later rows the wrong cells.
            delete record;
            m_rows.RemoveAt(index);
            return rc;
        }
    }
    if (m_listControl) {
        m_listControl->RowAdded(index);
        if (redraw)
            m_listControl->Redraw();
    }
    return 0;
}

int32_t MCVarData2::AddRow(int32_t key) {
    if (GetRowIndex(key) >= 0)
        return 0;
    auto *record = new (std::nothrow) LBArray2();
    if (!record)
        return ZTErr::ALLOCERR;
    for (int32_t i = 0; i < m_order.GetCount(); ++i)
        if (const int32_t rc = record->Add(ZTWString(), m_order.GetAt(i))) {
            delete record;
            return rc;
        }
    return AddKeyWithRecord(key, record, 1);
}

int32_t MCVarData2::AddRowWithCells(int32_t key, const LBArray2 &cells, int32_t redraw) {
    if (GetRowIndex(key) >= 0)
        return 0;
    auto *record = new (std::nothrow) LBArray2();
    if (!record)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = record->CopyFrom(cells)) {
        delete record;
        return rc;
    }
    return AddKeyWithRecord(key, record, redraw);
}

int32_t MCVarData2::RemoveRow(int32_t key) {
    const int32_t index = GetRowIndex(key);
    int32_t rc = 0;
    if (index >= 0) {
        {
            mc_var_data2::QuietControl quiet(m_listControl);
            rc = MCData2::RemoveRow(key);
            m_records.DeleteRecord(index);
        }
        if (m_listControl)
            m_listControl->RowRemoved(index);
    }
    if (m_listControl) {
        m_listControl->SelectRow(-1);
        m_listControl->Redraw();
    }
    return rc;
}

int32_t MCVarData2::RemoveRows(const ZTKeyArr &keys) {
    ZTKeyArr indexes;
    int32_t rc = KeysToIndexes(keys, indexes);
    if (rc == 0) {
        indexes.Sort();
        for (int32_t i = indexes.GetCount() - 1; i >= 0; --i)
            m_records.DeleteRecord(indexes.GetAt(i));
        rc = MCData2::RemoveRows(keys);
    }
    if (m_listControl)
        m_listControl->Redraw();
    return rc;
}

int32_t MCVarData2::GetRowCells(int32_t key, LBArray2 &cells) {
    const int32_t index = GetRowIndex(key);
    if (index < 0 || index >= m_records.GetCount())
        return ZTErr::ERR_SUBSYS;
    return cells.CopyFrom(*m_records.GetRecord(index));
}

int32_t MCVarData2::SetRowCells(int32_t key, const LBArray2 &cells) {
    const int32_t index = GetRowIndex(key);
    if (index < 0 || index >= m_records.GetCount())
        return ZTErr::ERR_SUBSYS;
    auto *record = new (std::nothrow) LBArray2();
    if (!record)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = record->CopyFrom(cells)) {
        delete record;
        return rc;
    }
    // The slot just freed takes the new record without growing the array.
    delete static_cast<LBArray2 *>(m_records.RemoveAt(index));
    (void)m_records.InsertAt(index, record);
    if (m_listControl) {
        m_listControl->RowChanged(index);
        m_listControl->Redraw();
    }
    return 0;
}

int32_t MCVarData2::StoreCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) {
    const int32_t index = GetRowIndex(rowKey);
    if (index < 0 || index >= m_records.GetCount())
        return 0;
    LBArray2 &record = *m_records.GetRecord(index);
    const int32_t at = record.FindKey(columnId);
    if (at < 0)
        return 0;
    record.SetTextAt(at, text);
    if (m_listControl) {
        m_listControl->RowChanged(index);
        m_listControl->Redraw();
    }
    return 0;
}

void MCVarData2::ClearAllRows() {
    ClearRows();
    m_records.Reset(0);
    if (m_listControl)
        m_listControl->Redraw();
}

int32_t MCVarData2::ReorderRows(const ZTKeyArr &keys) {
    for (int32_t j = 0; j < keys.GetCount() && j < m_rows.GetCount(); ++j) {
        const int32_t at = m_rows.Find(keys.GetAt(j));
        if (at >= 0 && at != j)
            SwapRows(j, at);
    }
    return keys.GetCount();
}

void MCVarData2::LoadOwnLayout() {
    if (!m_ownerConfig)
        return;
    m_ownerConfig->m_section = m_name;
    (void)LoadLayout(*m_ownerConfig);
}

void MCVarData2::SaveOwnLayout() {
    if (!m_ownerConfig)
        return;
    m_ownerConfig->m_section = m_name;
    (void)SaveLayout(*m_ownerConfig);
}
