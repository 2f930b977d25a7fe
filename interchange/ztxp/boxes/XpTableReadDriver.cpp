/*
 * Replays a stored table as driver calls in a fixed order: table head, table attributes, rows,
 * columns, grid lines, then cells row by row. Table and cell attributes pass through a nested box
 * walker, while grid attributes are turned into grid calls directly. The order matters to a target
 * such as XpTableWriteDriver, which decides where properties go from the grid or cell that is open
 * at the time.
 */
#include "interchange/ztxp/boxes/XpTableReadDriver.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/tables/XpTable.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xp/tables/XpTableCol.h"
#include "interchange/xp/tables/XpTableGrid.h"
#include "interchange/xp/tables/XpTableRow.h"
#include "interchange/ztxp/boxes/XpBoxReadDriver.h"
#include "interchange/ztxp/drivers/XpNestedDriver.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/storage/IxStorageData.h"

XpTableReadDriver::XpTableReadDriver(IXpTableDriver *target, int32_t documentFlag)
    : XpTableDriverForwarder(target), m_documentFlag(documentFlag) {}

// XpBoxReadDriver is only forward-declared in the header, so the delete has to stay in a file that
// includes its full definition.
XpTableReadDriver::~XpTableReadDriver() {
    delete m_box;
}

int32_t XpTableReadDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    return XpWrapNestedDriver(m_box, driver, m_target, &IXpTableDriver::GetBoxDriver, 0);
}

int32_t XpTableReadDriver::ReleaseBoxDriver() {
    return XpReleaseNestedDriver(m_box, m_target, &IXpTableDriver::ReleaseBoxDriver);
}

// EndDocument is sent whether or not the walk succeeded, and its own code is returned only when
// nothing failed before it.
int32_t XpTableReadDriver::ReadTable(const XpTable &table) {
    const int32_t rc = BeginDocument(m_documentFlag);
    const int32_t walked = rc ? rc : WalkTable(table);
    const int32_t end = EndDocument(m_documentFlag);
    return walked ? walked : end;
}

// Must run while the owner of the storage is the open element. XpTableWriteDriver picks the
// receiving storage inside GetBoxDriver, so calling this after EndCell would write a cell's
// properties to the table.
int32_t XpTableReadDriver::WalkStorage(const XpAttributeStorage &storage) {
    return XpWalkNestedDriver(*this, &XpTableReadDriver::GetBoxDriver, &XpTableReadDriver::ReleaseBoxDriver, m_box,
                              [&](XpBoxReadDriver &box) { return box.ReadAttributes(storage.GetList()); });
}

// Ids 1 to 5 carry numbers and 6 to 8 carry names; other ids are passed over with rc still 0. Ids
// 2 to 8 are the same ones XpTableWriteDriver stores under, so both places must change together.
// For example, id 4 holding 50.0 becomes SetGridGapShade(50.0), which stores it under 4 again.
int32_t XpTableReadDriver::WalkGrid(const XpAttributeStorage &storage) {
    const IxAttributeArr &list = storage.GetList();
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const IxAttribute *attribute = list.GetAttribute(i);
        if (!attribute)
            continue;
        const int32_t id = attribute->GetId();
        int32_t rc = 0;
        if (id >= 1 && id <= 5) {
            // An attribute of the wrong type is skipped and not treated as an error. The check
            // must come before the static_cast, which does not verify the type itself.
            if (attribute->GetType() != IxAttributeType::Double)
                continue;
            const double value = static_cast<const IxAttributeDouble *>(attribute)->GetValue();
            switch (id) {
            case 1:
                rc = SetGridWidth(value);
                break;
            case 2:
                rc = SetGridShade(value);
                break;
            case 3:
                rc = SetGridOpacity(value);
                break;
            case 4:
                rc = SetGridGapShade(value);
                break;
            default:
                rc = SetGridGapOpacity(value);
                break;
            }
        } else if (id >= 6 && id <= 8) {
            if (attribute->GetType() != IxAttributeType::IdName)
                continue;
            const ZTWString &name = static_cast<const IxAttributeIdName *>(attribute)->GetName();
            rc = id == 6 ? SetGridStyle(name) : id == 7 ? SetGridColor(name) : SetGridGapColor(name);
        }
        if (rc)
            return rc;
    }
    return 0;
}

int32_t XpTableReadDriver::WalkTable(const XpTable &table) {
    const int32_t cols = table.GetColumnCount();
    // Both counts are read once and bound the loops below. Their product is later formed in 64
    // bits, because 70,000 rows by 70,000 columns give 4,900,000,000, which does not fit in
    // int32_t.
    const int32_t rows = table.GetRowCount();
    if (int32_t rc = BeginTable(cols, rows, ZTRealPoint(table.GetX(), table.GetY()), table.GetTabOrder(),
                                table.GetSuppressOutput(), table.GetMaintainGeometry()))
        return rc;
    // An empty list sends neither the opening nor the closing call, and the same holds for cells
    // below.
    if (table.GetAttributes().GetList().GetCount() > 0) {
        if (int32_t rc = BeginTableAttr())
            return rc;
        if (int32_t rc = WalkStorage(table.GetAttributes()))
            return rc;
        if (int32_t rc = EndTableAttr())
            return rc;
    }
    for (int32_t i = 0; i < rows; ++i) {
        const XpTableRow *row = table.GetRow(i);
        // Each setter runs only if the calls before it succeeded, so the first error is kept and
        // EndRow is not sent after a failure. Columns and grid lines follow the same pattern.
        int32_t rc = BeginRow(i);
        if (!rc)
            rc = SetRowHeight(row->GetHeight());
        if (!rc)
            rc = SetRowType(row->GetType());
        if (!rc)
            rc = SetRowAutoFit(row->GetAutoFit());
        if (!rc)
            rc = EndRow();
        if (rc)
            return rc;
    }
    for (int32_t j = 0; j < cols; ++j) {
        const XpTableCol *col = table.GetColumn(j);
        int32_t rc = BeginCol(j);
        if (!rc)
            rc = SetColWidth(col->GetWidth());
        if (!rc)
            rc = SetColAutoFit(col->GetAutoFit());
        if (!rc)
            rc = EndCol();
        if (rc)
            return rc;
    }
    // The array position is the kind sent to BeginGrid: 0 for row grids and 1 for column grids.
    // The number of lines comes from the arrays themselves and not from the row and column counts.
    const XpTableGridArr *grids[2] = {&table.GetRowGrids(), &table.GetColumnGrids()};
    for (uint8_t kind = 0; kind < 2; ++kind) {
        for (int32_t i = 0; i < grids[kind]->GetCount(); ++i) {
            int32_t rc = BeginGrid(i, kind);
            if (!rc)
                rc = WalkGrid(grids[kind]->GetItem(i)->GetAttributes());
            if (!rc)
                rc = EndGrid();
            if (rc)
                return rc;
        }
    }
    // A stored table short of cells is refused before anything of the cells goes out.
    if (static_cast<int64_t>(table.GetCellCount()) < static_cast<int64_t>(rows) * cols)
        return ZTErr::SQL_BLSTRUCT;
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 0; j < cols; ++j) {
            // GetCellAt takes the column first, so the cell in row 1, column 2 is GetCellAt(2, 1).
            // A gap is refused here even when the total count was sufficient, though earlier cells
            // have already gone out by then.
            const XpTableCell *cell = table.GetCellAt(j, i);
            if (!cell)
                return ZTErr::SQL_BLSTRUCT;
            if (int32_t rc = BeginCell(cell->GetId(), j, i, cell->GetWidth(), cell->GetHeight(), cell->GetType()))
                return rc;
            if (cell->GetAttributes().GetList().GetCount() > 0) {
                if (int32_t rc = BeginCellAttr())
                    return rc;
                if (int32_t rc = WalkStorage(cell->GetAttributes()))
                    return rc;
                if (int32_t rc = EndCellAttr())
                    return rc;
            }
            // Slugs are sent between BeginCell and EndCell, since the builder attaches them to the
            // open cell. Each is rebuilt from its bytes and read again before it is passed on.
            for (int32_t s = 0; s < cell->GetSlugCount(); ++s) {
                IxStorageData slug(0);
                slug.GetBuffer().Assign(*cell->GetSlugAt(s));
                if (int32_t rc = slug.Read())
                    return rc;
                if (int32_t rc = AddSlug(slug))
                    return rc;
            }
            if (int32_t rc = EndCell())
                return rc;
        }
    }
    return EndTable();
}
