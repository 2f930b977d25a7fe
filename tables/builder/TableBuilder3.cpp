#include "tables/builder/TableBuilder3.h"

#include "base/core/object/ZTErrors.h"
#include "tables/builder/_TBTableData3.h"
#include "tables/data/TableData3.h"
#include "tables/data/TableErrors.h"

#include <new>

TableBuilder3::TableBuilder3() = default;

TableBuilder3::~TableBuilder3() {
    Reset();
    delete m_root;
}

void TableBuilder3::Reset() {
    m_matrix.Clear();
    m_data = nullptr;
    m_fieldNames.Clear();
    if (m_root)
        m_root->Reset();
    ResetTable();
}

void TableBuilder3::ResetTable() {
    m_matrix.Clear();
    if (m_root)
        m_root->Reset();
}

int32_t TableBuilder3::SetData(TableData3 *data) {
    m_data = data;
    m_fieldNames.Clear();
    ResetTable();
    int32_t rc = 0;
    if (m_listText.IsEmpty() && data) {
        rc = data->GetText(TableText::List, m_listText);
        if (rc == 0)
            rc = data->GetText(TableText::Ascending, m_ascendingText);
        if (rc == 0)
            rc = data->GetText(TableText::Descending, m_descendingText);
        // The names go in by replacement, never as a format: a field name may hold '%'.
        m_listText.Replace(u"%s", u"%ls", 1);
    }
    if (rc == 0 && data) {
        rc = data->GetFieldList(m_fieldNames);
        const struct {
            int32_t key, text;
        } own[] = {{0, TableText::None}, {-1, TableText::TableBody}, {-2, TableText::EmptyField}};
        for (const auto &entry : own) {
            if (rc != 0)
                break;
            ZTWString text;
            rc = data->GetText(entry.text, text);
            if (rc == 0)
                rc = m_fieldNames.Add(text, entry.key);
        }
        if (rc == 0)
            rc = SelectRecords(0, 0);
    }
    return rc;
}

int32_t TableBuilder3::SelectRecords(int32_t fieldId, int32_t valueId) {
    ResetTable();
    if (!m_root) {
        m_root = new (std::nothrow) _TBTableData3(this, 0, 0, 0);
        if (!m_root)
            return ZTErr::ALLOCERR;
    }
    m_root->SetData(m_data);
    if (!m_data)
        return TableErr::NODATA;
    ZTKeyArr records;
    int32_t rc = m_data->SelectRecords(records, fieldId, valueId);
    if (rc != 0)
        return rc;
    if (records.GetCount() == 0)
        return TableErr::NODATA;
    return m_root->SetRecords(records);
}

int32_t TableBuilder3::SetCriterion(uint16_t index, const _FieldEntry3 &entry) {
    if (index < m_matrix.GetCriterionCount()) {
        m_matrix.TruncateCriteria(index);
        if (m_root)
            m_root->TruncateLevels(index);
    }
    int32_t rc = 0;
    if (entry.FieldId != 0) {
        rc = m_matrix.SetCriterion(index, entry);
        if (rc == 0 && m_root)
            rc = m_root->BuildLevel(static_cast<uint16_t>(m_matrix.GetCriterionCount() - 1));
    }
    if (rc == 0 && m_data) {
        ZTKeyArr used;
        for (uint16_t i = 0; rc == 0 && i < m_matrix.GetCriterionCount(); ++i)
            rc = used.Add(m_matrix.GetCriterionField(i));
        if (rc == 0)
            rc = m_data->SetUsedFields(used);
    }
    return rc;
}

int32_t TableBuilder3::SetCriterionFields(uint16_t index, const ZTKeyArr &fieldIds) {
    int32_t rc = m_matrix.SetCriterionFieldIds(index, fieldIds);
    if (m_root)
        m_root->CountCriterionFields();
    return rc;
}

int32_t TableBuilder3::SetBodyFields(const ZTKeyArr &fieldIds) {
    return m_matrix.SetBodyFieldIds(fieldIds);
}

int32_t TableBuilder3::Build() {
    return m_root ? m_root->Build() : 0;
}

void TableBuilder3::GetFieldName(ZTWString &name, int32_t fieldId) const {
    name.Empty();
    const int32_t base = ListFieldBase(fieldId);
    const int32_t at = m_fieldNames.FindKey(base);
    if (at < 0)
        return;
    const ZTWString *text = m_fieldNames.GetTextAt(at);
    if (!text)
        return;
    if (fieldId >= -2) {
        name = *text;
        return;
    }
    name = m_listText;
    name.Replace(ZTWString(u"%ls"), *text, 0);
}

int32_t TableBuilder3::GetRowCount() const {
    return m_root ? m_root->GetRowCount() : 0;
}

int32_t TableBuilder3::GetColumnCount() const {
    return m_root ? m_root->GetColumnCount() : 0;
}

int32_t TableBuilder3::GetColumnFieldCount() const {
    return m_root ? m_root->GetColumnFieldCount() : 0;
}

int32_t TableBuilder3::GetRowTreeTopCount() const {
    return m_root ? m_root->GetRowTreeTopCount() : 0;
}

int32_t TableBuilder3::GetColumnTreeTopCount() const {
    return m_root ? m_root->GetColumnTreeTopCount() : 0;
}

int32_t TableBuilder3::GetLongestBodyRowRun() const {
    return m_root ? m_root->GetLongestBodyRowRun() : 0;
}

int32_t TableBuilder3::GetColumnFieldId(int32_t k) const {
    return m_root ? m_root->GetColumnFieldId(k) : 0;
}
