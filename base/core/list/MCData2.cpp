#include "base/core/list/MCData2.h"

#include "base/core/list/MCListBas2.h"

void MCData2::Resort() {
    ZTKeyArr selected;
    ZTKeyArr keys;
    if (m_listControl) {
        (void)m_listControl->GetSelection(selected);
        (void)IndexesToKeys(selected, keys);
    }
    SortRows(m_rows);
    if (!m_listControl)
        return;
    m_listControl->RowsReordered();
    ZTKeyArr indexes;
    (void)KeysToIndexes(keys, indexes);
    (void)m_listControl->SetSelection(indexes);
}

int32_t MCData2::MoveRows(int32_t target, const ZTKeyArr &indexes) {
    int32_t rc = 0;
    for (int32_t i = 0; i < indexes.GetCount() && rc == 0; ++i) {
        const int32_t q = indexes.GetAt(i);
        if (q < 0 || q >= m_rows.GetCount())
            continue;
        const int32_t key = m_rows.GetAt(q);
        m_rows.RemoveAt(q);
        if (q < target)
            --target;
        // A target past the end appends.
        rc = m_rows.InsertAt(target < m_rows.GetCount() ? target : m_rows.GetCount(), key);
        ++target;
    }
    return rc;
}

int32_t MCData2::AddRow(int32_t key) {
    if (m_rows.Find(key) >= 0)
        return 0;
    const int32_t rc = m_rows.InsertAt(m_rows.GetCount(), key);
    if (rc == 0 && m_listControl)
        m_listControl->RowAdded(m_rows.GetCount() - 1);
    return rc;
}

int32_t MCData2::RemoveRow(int32_t key) {
    const int32_t index = m_rows.Find(key);
    if (index < 0)
        return 0;
    m_rows.RemoveAt(index);
    if (m_listControl)
        m_listControl->RowRemoved(index);
    return 0;
}

int32_t MCData2::RemoveRows(const ZTKeyArr &keys) {
    ZTKeyArr removed;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t index = m_rows.Find(keys.GetAt(i));
        if (index < 0)
            continue;
        m_rows.RemoveAt(index);
        // The report may lose an index when memory runs out; the rows are gone all the same.
        (void)removed.InsertAt(removed.GetCount(), index);
    }
    if (removed.GetCount() > 0 && m_listControl)
        m_listControl->RowsRemoved(removed);
    return 0;
}

int32_t MCData2::KeysToIndexes(const ZTKeyArr &keys, ZTKeyArr &indexes) {
    indexes.FreeBlock();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t index = m_rows.Find(keys.GetAt(i));
        if (index < 0)
            continue;
        if (const int32_t rc = indexes.AddUnique(index)) {
            indexes.FreeBlock();
            return rc;
        }
    }
    return 0;
}

int32_t MCData2::IndexesToKeys(const ZTKeyArr &indexes, ZTKeyArr &keys) {
    keys.FreeBlock();
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t index = indexes.GetAt(i);
        if (index < 0 || index >= m_rows.GetCount())
            continue;
        if (const int32_t rc = keys.AddUnique(m_rows.GetAt(index))) {
            keys.FreeBlock();
            return rc;
        }
    }
    return 0;
}

void MCData2::ClearRows() {
    m_rows.FreeBlock();
    if (m_listControl)
        m_listControl->Reload();
}
