/*
 * Fills and edits a grid whose row i stands for entry i of its own copy of the given cwoData rows.
 * SetupColumns has to run before Fill, because the cells go into its two columns. Typed names and
 * the all-variants switch both end in SetName, which writes the cell and the copied row together,
 * so GetRows returns what the grid shows.
 */
#include "modules/documents/catchwords/EditIndexListData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "datamodel/cwoData.h"
#include "datamodel/kvtData.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/registry/DataModelFactory.h"

int32_t EditIndexListData::SetupColumns() {
    if (const int32_t rc = AddColumnWithTextId(kTypeColumn, 9, kTextTypeName, 120, 0, -1))
        return rc;
    if (const int32_t rc = AddColumnWithTextId(kNameColumn, 9, kTextValue, 200, 0, -1))
        return rc;
    return SetColumnEditor(kNameColumn, kTextField, 1, kNameLimit, nullptr, nullptr, nullptr, nullptr);
}

int32_t EditIndexListData::Fill(const ZTObjArr &rows) {
    ClearAllRows();
    m_rows.Reset(0);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    int32_t rc = m_rows.AddCopies(rows);
    for (int32_t i = 0; rc == 0 && i < m_rows.GetCount(); ++i) {
        const auto &row = static_cast<const cwoData &>(*m_rows.GetAt(i));
        kvtData type;
        // Without a factory no lookup is made and the type cell takes the text of the fresh
        // kvtData.
        rc = factory ? ClientKvtMgr(factory).LoadByKey(kvtKeyObj(row.cwokvtkeyi), type) : 0;
        if (rc == 0)
            rc = AddRow(i);
        if (rc == 0)
            rc = StoreCellText(kTypeColumn, i, type.kvtbezc);
        if (rc == 0)
            rc = StoreCellText(kNameColumn, i, row.cwobezc);
    }
    if (rc != 0) {
        ClearAllRows();
        m_rows.Reset(0);
    }
    return rc;
}

// The cell is stored first, so a failed store leaves the copied row with its old name.
int32_t EditIndexListData::SetName(int32_t row, const ZTWString &name) {
    if (const int32_t rc = StoreCellText(kNameColumn, row, name))
        return rc;
    static_cast<cwoData *>(m_rows.GetAt(row))->cwobezc = name;
    return 0;
}

int32_t EditIndexListData::SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) {
    if (columnId != kNameColumn)
        return 0;
    // rowKey equals the index because Fill adds the rows with AddRow(i). With the names "", "" and
    // "Haus", typing "Dach" into row 0 gives "Dach", "-" and "Haus"; in all-variants mode it gives
    // "Dach" three times.
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        int32_t rc = 0;
        if (m_allVariants || i == rowKey)
            rc = SetName(i, text);
        else if (static_cast<const cwoData *>(m_rows.GetAt(i))->cwobezc.GetLength() == 0)
            rc = SetName(i, ZTWString(u"-"));
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t EditIndexListData::SetAllVariants(int32_t flag) {
    if (flag == m_allVariants)
        return 0;
    m_allVariants = flag;
    if (!flag || m_rows.GetCount() == 0)
        return 0;
    int32_t source = 0;
    if (MCListBas2 *control = GetListControl()) {
        ZTKeyArr selected;
        if (control->GetSelection(selected) == 0 && selected.GetCount() > 0)
            source = GetRowKey(selected.GetAt(0));
    }
    if (source < 0 || source >= m_rows.GetCount())
        source = 0;
    // Taken as a copy because the loop below also writes the source row.
    const ZTWString name = static_cast<const cwoData *>(m_rows.GetAt(source))->cwobezc;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (const int32_t rc = SetName(i, name))
            return rc;
    return 0;
}
