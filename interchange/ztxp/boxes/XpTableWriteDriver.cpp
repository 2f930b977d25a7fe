/*
 * Builds a table from driver calls. BeginTable sizes the whole table at once; the later Begin
 * calls only select an existing row, column, grid line or cell, and the setters write to that
 * selection until the matching End clears it. Calls without a selection are ignored and return 0.
 * Box properties arrive through a nested box builder whose storage GetBoxDriver chooses from the
 * current selection.
 */
#include "interchange/ztxp/boxes/XpTableWriteDriver.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/tables/XpTable.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xp/tables/XpTableCol.h"
#include "interchange/xp/tables/XpTableGrid.h"
#include "interchange/xp/tables/XpTableRow.h"
#include "interchange/ztxp/boxes/XpBoxWriteDriver.h"
#include "interchange/ztxp/frame/XpXMLLimit.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/storage/IxStorageData.h"

#include <new>

// A positive session setting takes precedence; with zero or a negative value the named limit is
// asked for, with kDefaultMaxCells passed along. A setting of 5000 thus gives 5000, and 0 goes on
// to XpXMLLimit.
int64_t XpTableWriteDriver::GetMaxCells() {
    if (const int64_t cells = IxSettings().tableWriteMaxCells; cells > 0)
        return cells;
    return XpXMLLimit("ZTXP_MAX_TABLE_CELLS", kDefaultMaxCells);
}

XpTableWriteDriver::~XpTableWriteDriver() {
    delete m_box;
}

// The selections point into a table, so they are dropped whenever the target is set; otherwise a
// setter could write to a row or cell of the previous table.
void XpTableWriteDriver::SetTarget(XpTable *table) {
    m_table = table;
    m_row = nullptr;
    m_col = nullptr;
    m_cell = nullptr;
    m_grid = nullptr;
    m_inCell = false;
}

int32_t XpTableWriteDriver::BeginDocument(int32_t) {
    if (m_table) {
        // Setting the same table again is done for its side effect: it resets the selections
        // before Clear empties the table they point into.
        SetTarget(m_table);
        ZTDiscard(m_table->Clear(), "clearing only empties and returns 0");
    }
    return 0;
}

int32_t XpTableWriteDriver::EndDocument(int32_t) {
    return 0;
}

int32_t XpTableWriteDriver::BeginTable(int32_t cols, int32_t rows, const ZTRealPoint &point, uint8_t tabOrder,
                                       uint8_t suppressOutput, uint8_t maintainGeometry) {
    if (!m_table)
        return 0;
    SetTarget(m_table);
    // A table without rows still makes its columns, and one without columns its rows.
    const int64_t most = GetMaxCells();
    // The separate tests on cols and rows are needed because a zero on one side makes the product
    // 0. With a limit of 1000, 40 by 25 passes, 40 by 26 gives 1040 and is refused, and 0 by 5000
    // is refused by the row test alone. The product is taken in 64 bits, so two int32_t counts
    // cannot overflow it.
    if (cols < 0 || rows < 0 || cols > most || rows > most || static_cast<int64_t>(cols) * rows > most) {
        ZTDiscard(m_table->Clear(), "clearing only empties and returns 0");
        return ZTErr::SQL_BLSTRUCT;
    }
    // A failed Init is followed by Clear, so the caller is not left with a partly built table.
    if (int32_t rc = m_table->Init(cols, rows, 20.0, 20.0)) {
        ZTDiscard(m_table->Clear(), "clearing only empties and returns 0");
        return rc;
    }
    m_table->SetPosition(point.x, point.y);
    m_table->SetTabOrder(tabOrder);
    m_table->SetSuppressOutput(suppressOutput);
    m_table->SetMaintainGeometry(maintainGeometry);
    return 0;
}

int32_t XpTableWriteDriver::EndTable() {
    return 0;
}

// Nothing to record: with no grid line or cell open, GetBoxDriver already picks the table's own
// attributes.
int32_t XpTableWriteDriver::BeginTableAttr() {
    return 0;
}

int32_t XpTableWriteDriver::EndTableAttr() {
    return 0;
}

// An index outside the table leaves m_row as it was. After an EndRow that is null, so the
// following row setters are ignored and the walk continues without an error.
int32_t XpTableWriteDriver::BeginRow(int32_t index) {
    if (m_table && index >= 0 && index < m_table->GetRowCount())
        m_row = m_table->GetRow(index);
    return 0;
}

int32_t XpTableWriteDriver::EndRow() {
    m_row = nullptr;
    return 0;
}

int32_t XpTableWriteDriver::SetRowHeight(double height) {
    if (m_row)
        ZTDiscard(m_row->SetHeight(height), "a size that cannot be stored is dropped, as the grid setters do");
    return 0;
}

int32_t XpTableWriteDriver::SetRowType(uint8_t type) {
    if (m_row)
        m_row->SetType(type);
    return 0;
}

int32_t XpTableWriteDriver::SetRowAutoFit(uint8_t autoFit) {
    if (m_row)
        m_row->SetAutoFit(autoFit);
    return 0;
}

int32_t XpTableWriteDriver::BeginCol(int32_t index) {
    if (m_table && index >= 0 && index < m_table->GetColumnCount())
        m_col = m_table->GetColumn(index);
    return 0;
}

int32_t XpTableWriteDriver::EndCol() {
    m_col = nullptr;
    return 0;
}

int32_t XpTableWriteDriver::SetColWidth(double width) {
    if (m_col)
        ZTDiscard(m_col->SetWidth(width), "a size that cannot be stored is dropped, as the grid setters do");
    return 0;
}

int32_t XpTableWriteDriver::SetColAutoFit(uint8_t autoFit) {
    if (m_col)
        m_col->SetAutoFit(autoFit);
    return 0;
}

int32_t XpTableWriteDriver::BeginCell(int64_t id, int32_t left, int32_t top, int32_t width, int32_t height,
                                      int16_t type) {
    // Only a position inside the table selects a cell; GetCellAt checks both coordinates, so a
    // column past the last does not land in the next row.
    m_cell = m_table ? m_table->GetCellAt(left, top) : nullptr;
    // Set even when no cell was found. It lets GetBoxDriver tell an unknown cell from no cell at
    // all, so the properties of a cell outside the table are dropped and do not end up in the
    // table's attributes.
    m_inCell = true;
    if (!m_cell)
        return 0;
    m_cell->SetId(id);
    m_cell->SetWidth(width);
    m_cell->SetHeight(height);
    m_cell->SetType(type);
    return 0;
}

int32_t XpTableWriteDriver::EndCell() {
    m_cell = nullptr;
    m_inCell = false;
    return 0;
}

int32_t XpTableWriteDriver::BeginCellAttr() {
    return 0;
}

int32_t XpTableWriteDriver::EndCellAttr() {
    return 0;
}

int32_t XpTableWriteDriver::AddSlug(IxStorageData &slug) {
    // Slugs of a cell that was not found are dropped without an error, while a record that cannot
    // be read fails the call.
    if (!m_cell)
        return 0;
    IxStorageData copy(slug.GetType());
    copy.GetBuffer().Assign(slug.GetBuffer());
    if (int32_t rc = copy.Read())
        return rc;
    return m_cell->SetSlug(copy);
}

// Kind 0 selects from the row grids and 1 from the column grids, matching what XpTableReadDriver
// sends. A higher kind or an index out of range selects nothing and returns 0.
int32_t XpTableWriteDriver::BeginGrid(int32_t index, uint8_t kind) {
    if (!m_table || kind > 1)
        return 0;
    XpTableGridArr &grids = kind == 0 ? m_table->GetRowGrids() : m_table->GetColumnGrids();
    if (index >= 0 && index < grids.GetCount())
        m_grid = grids.GetItem(index);
    return 0;
}

int32_t XpTableWriteDriver::EndGrid() {
    m_grid = nullptr;
    return 0;
}

int32_t XpTableWriteDriver::SetGridWidth(double width) {
    if (m_grid)
        ZTDiscard(m_grid->SetWidth(width), "a size that cannot be stored is dropped, as the grid setters do");
    return 0;
}

int32_t XpTableWriteDriver::SetGridShade(double shade) {
    // The ids 2 to 8 used by this and the following setters are the ones
    // XpTableReadDriver::WalkGrid reads back, so they must stay in step.
    if (m_grid)
        ZTDiscard(m_grid->GetAttributes().SetDouble(2, shade),
                  "a grid property that cannot be stored is dropped, as the other grid setters do");
    return 0;
}

int32_t XpTableWriteDriver::SetGridOpacity(double opacity) {
    if (m_grid)
        ZTDiscard(m_grid->GetAttributes().SetDouble(3, opacity),
                  "a grid property that cannot be stored is dropped, as the other grid setters do");
    return 0;
}

int32_t XpTableWriteDriver::SetGridGapShade(double shade) {
    if (m_grid)
        ZTDiscard(m_grid->GetAttributes().SetDouble(4, shade),
                  "a grid property that cannot be stored is dropped, as the other grid setters do");
    return 0;
}

int32_t XpTableWriteDriver::SetGridGapOpacity(double opacity) {
    if (m_grid)
        ZTDiscard(m_grid->GetAttributes().SetDouble(5, opacity),
                  "a grid property that cannot be stored is dropped, as the other grid setters do");
    return 0;
}

int32_t XpTableWriteDriver::SetGridStyle(const ZTWString &name) {
    if (m_grid)
        ZTDiscard(m_grid->GetAttributes().SetIdName(6, 0, name),
                  "a grid property that cannot be stored is dropped, as the other grid setters do");
    return 0;
}

int32_t XpTableWriteDriver::SetGridColor(const ZTWString &name) {
    if (m_grid)
        ZTDiscard(m_grid->GetAttributes().SetIdName(7, 0, name),
                  "a grid property that cannot be stored is dropped, as the other grid setters do");
    return 0;
}

int32_t XpTableWriteDriver::SetGridGapColor(const ZTWString &name) {
    if (m_grid)
        ZTDiscard(m_grid->GetAttributes().SetIdName(8, 0, name),
                  "a grid property that cannot be stored is dropped, as the other grid setters do");
    return 0;
}

int32_t XpTableWriteDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    driver = nullptr;
    if (!m_box) {
        m_box = new (std::nothrow) XpBoxWriteDriver();
        if (!m_box)
            return ZTErr::ALLOCERR;
    }
    // The most specific selection wins: an open grid line, then a cell, then the table. The choice
    // is made at this moment, so a driver must be fetched again after the selection changes.
    // Inside a cell that was not found, storage stays null.
    XpAttributeStorage *storage = nullptr;
    if (m_grid)
        storage = &m_grid->GetAttributes();
    else if (m_inCell)
        storage = m_cell ? &m_cell->GetAttributes() : nullptr;
    else if (m_table)
        storage = &m_table->GetAttributes();
    // Without a target box the builder ignores box parts, and its BeginDocument clears nothing, so
    // attributes already in the storage survive the document bracket of the walk.
    m_box->SetTargetBox(nullptr);
    m_box->SetStorage(storage);
    driver = m_box;
    return 0;
}

// The properties were written straight into the chosen storage, so there is nothing to hand over.
// The pointer from GetBoxDriver is invalid afterwards, and the next request creates a new builder.
int32_t XpTableWriteDriver::ReleaseBoxDriver() {
    delete m_box;
    m_box = nullptr;
    return 0;
}
