/*
 * Receives a table stream call by call and builds the table that SetTarget names. BeginTable
 * creates the grid, then BeginRow, BeginColumn and BeginCell select one object in it, and the
 * Store methods and style setters write to whatever is selected at that moment. The matching End
 * calls drop the selection; a value that arrives with nothing selected is dropped and still
 * answered with 0. Cell text takes its own path: after BeginCell, GetStoryDriver hands out a
 * writer bound to the cell's text thread, and ReleaseStoryDriver must end it before the text of
 * the next cell begins.
 */
#include "interchange/drivers/InTableWriteDriver.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/graphics/InAttributeTableGradient.h"
#include "host/values/text/InTableAttributes.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableCol.h"
#include "host/values/text/InTableRow.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/drivers/InStoryWriteDriver.h"
#include "platform/sys/Memory.h"

#include <new>

InTableWriteDriver::InTableWriteDriver() = default;

InTableWriteDriver::~InTableWriteDriver() {
    // The story writer is owned here; the row, column, cell and thread pointers only lead into the
    // target table.
    psys::Delete(m_storyWriter);
}

// Row, column, cell and thread point into the old table, so a new target must start with nothing
// selected.
void InTableWriteDriver::SetTarget(IxTabObjInImpl *table) {
    m_table = table;
    m_row = nullptr;
    m_column = nullptr;
    m_cell = nullptr;
    m_cellThread = nullptr;
}

// Turns an object code into the list that the Store methods write to. A code other than table, row
// or column means the cell.
IxAttributeArr *InTableWriteDriver::ListOf(int32_t object) const {
    if (!m_table)
        return nullptr;
    switch (object) {
    case kTableObject:
        return &m_table->attributes;
    case kRowObject:
        return m_row ? &m_row->attributes : nullptr;
    case kColumnObject:
        return m_column ? &m_column->attributes : nullptr;
    default:
        return m_cell ? &m_cell->attributes : nullptr;
    }
}

// Like the other Store methods, drops the value and returns 0 when its object is not selected, so
// a stray attribute does not stop the stream.
int32_t InTableWriteDriver::StoreShort(int32_t object, int32_t id, int16_t value) {
    IxAttributeArr *list = ListOf(object);
    return list ? InTableAttributes::SetShort(*list, id, value) : 0;
}

int32_t InTableWriteDriver::StoreLong(int32_t object, int32_t id, int32_t value) {
    IxAttributeArr *list = ListOf(object);
    return list ? InTableAttributes::SetLong(*list, id, value) : 0;
}

int32_t InTableWriteDriver::StoreReal(int32_t object, int32_t id, double value) {
    IxAttributeArr *list = ListOf(object);
    return list ? InTableAttributes::SetReal(*list, id, value) : 0;
}

int32_t InTableWriteDriver::StoreTint(int32_t object, int32_t id, const ZTWString &name, double tint) {
    IxAttributeArr *list = ListOf(object);
    return list ? InTableAttributes::SetTintColor(*list, id, name, tint) : 0;
}

int32_t InTableWriteDriver::StoreColor(int32_t object, int32_t id, const ZTWString &name, const InColorData &color) {
    IxAttributeArr *list = ListOf(object);
    return list ? InTableAttributes::SetColor(*list, id, name, color) : 0;
}

int32_t InTableWriteDriver::StoreGradient(int32_t object, int32_t id, const ZTWString &name,
                                          const InGradientData &gradient) {
    IxAttributeArr *list = ListOf(object);
    return list ? InTableAttributes::SetGradient(*list, id, name, gradient) : 0;
}

// Updates the gradient already stored under the id or adds a new one, so a repeated id does not
// lead to a second entry.
int32_t InTableWriteDriver::StoreTableGradient(int32_t object, int32_t id, const ZTRealPoint &start, double value1,
                                               double value2, double value3, double value4) {
    IxAttributeArr *list = ListOf(object);
    if (!list)
        return 0;
    InAttributeTableGradient *gradient = nullptr;
    if (IxAttribute *found = InTableAttributes::Find(*list, id)) {
        // The id is taken by another type of attribute: that one stays as it is, and the cast
        // below would be wrong for it.
        if (found->GetType() != IxAttributeType::TableGradient)
            return 0;
        gradient = static_cast<InAttributeTableGradient *>(found);
    } else {
        if ((gradient = new (std::nothrow) InAttributeTableGradient(id)) == nullptr)
            return ZTErr::ALLOCERR;
        // The list owns the gradient only after a successful Add; on failure it must be deleted
        // here.
        if (int32_t rc = list->Add(gradient)) {
            delete gradient;
            return rc;
        }
    }
    gradient->SetPoint(start);
    gradient->SetValue1(value1);
    gradient->SetValue2(value2);
    gradient->SetValue3(value3);
    gradient->SetValue4(value4);
    return 0;
}

int32_t InTableWriteDriver::BeginDocument(int32_t) {
    if (m_table)
        m_table->Clear();
    // The target stays the same; the call only drops selections that pointed into the old
    // contents.
    SetTarget(m_table);
    return 0;
}

int32_t InTableWriteDriver::EndDocument(int32_t) {
    return 0;
}

// 400 columns by 250 rows make 100000 cells and pass; 251 rows make 100400 and are refused.
// Columns and rows also need limits of their own, because with 0 columns the product is 0 for any
// number of rows.
int32_t InTableWriteDriver::BeginTable(int32_t columns, int32_t bodyRows, int32_t headerRows, int32_t footerRows) {
    if (!m_table)
        return 0;
    SetTarget(m_table);
    // In 64 bits: three counts near the 32-bit limit must not overflow into a small table.
    const int64_t rows = int64_t(headerRows) + bodyRows + footerRows;
    // A table without rows still creates its columns, and one without columns its rows.
    if (columns < 0 || headerRows < 0 || bodyRows < 0 || footerRows < 0 || columns > kMaxCells || rows > kMaxCells ||
        columns * rows > kMaxCells) {
        m_table->Clear();
        return ZTErr::SQL_BLSTRUCT;
    }
    // The total is at most 100000 here, so the cast loses nothing.
    if (int32_t rc =
            m_table->Create(columns, static_cast<int32_t>(rows), InTableCol::kDefaultWidth, InTableRow::kDefaultHeight))
        return rc;
    // Rows run header, body, footer. With 1 header, 3 body and 1 footer row, row 0 gets kind 1,
    // rows 1 to 3 kind 0 and row 4 kind 2. The 32-bit sum below cannot overflow, as the total was
    // checked above.
    for (int32_t i = 0; i < m_table->rows.GetCount(); ++i) {
        int16_t kind = 0;
        if (i < headerRows)
            kind = 1;
        else if (i >= headerRows + bodyRows)
            kind = 2;
        m_table->rows.GetAt(i)->SetRowKind(kind);
    }
    return 0;
}

int32_t InTableWriteDriver::EndTable() {
    return 0;
}

int32_t InTableWriteDriver::SetTablestyle(const ZTWString &name) {
    return m_table ? InTableAttributes::SetName(m_table->attributes, IxTabObjInImpl::kStyleNameAttribute, name, 0) : 0;
}

// The calls that bracket attributes, here and for rows and columns, keep no state: values go
// straight to the selected object.
int32_t InTableWriteDriver::BeginTableAttr() {
    return 0;
}

int32_t InTableWriteDriver::EndTableAttr() {
    return 0;
}

int32_t InTableWriteDriver::BeginRowAttr() {
    return 0;
}

int32_t InTableWriteDriver::EndRowAttr() {
    return 0;
}

int32_t InTableWriteDriver::BeginRow(int32_t index) {
    if (m_table && index >= 0 && index < m_table->rows.GetCount())
        m_row = m_table->rows.GetAt(index);
    return 0;
}

int32_t InTableWriteDriver::EndRow() {
    // Row attributes that come after this find no list and are dropped.
    m_row = nullptr;
    return 0;
}

int32_t InTableWriteDriver::BeginColumnAttr() {
    return 0;
}

int32_t InTableWriteDriver::EndColumnAttr() {
    return 0;
}

int32_t InTableWriteDriver::BeginColumn(int32_t index) {
    if (m_table && index >= 0 && index < m_table->columns.GetCount())
        m_column = m_table->columns.GetAt(index);
    return 0;
}

int32_t InTableWriteDriver::EndColumn() {
    m_column = nullptr;
    return 0;
}

// The height is held twice, as an attribute and as a field of the row, and both are set here so
// that they agree.
int32_t InTableWriteDriver::SetTrwheight(double value) {
    if (!m_table || !m_row)
        return 0;
    if (int32_t rc = InTableAttributes::SetReal(m_row->attributes, InTableRow::kHeightAttribute, value))
        return rc;
    // Only a height that is kept as the attribute becomes the row's height.
    IxAttribute *kept = InTableAttributes::Find(m_row->attributes, InTableRow::kHeightAttribute);
    if (kept && kept->GetType() == IxAttributeType::Double)
        m_row->height = value;
    return 0;
}

int32_t InTableWriteDriver::SetTclwidth(double value) {
    if (!m_table || !m_column)
        return 0;
    if (int32_t rc = InTableAttributes::SetReal(m_column->attributes, InTableCol::kWidthAttribute, value))
        return rc;
    // Same rule as for the row height: if the id belongs to an attribute of another type, the
    // width field keeps its value.
    IxAttribute *kept = InTableAttributes::Find(m_column->attributes, InTableCol::kWidthAttribute);
    if (kept && kept->GetType() == IxAttributeType::Double)
        m_column->width = value;
    return 0;
}

int32_t InTableWriteDriver::SetCellstyle(const ZTWString &name) {
    return m_cell ? InTableAttributes::SetName(m_cell->attributes, InTableCell::kStyleNameAttribute, name, 0) : 0;
}

// The row index is not needed, since BeginCell brings its own top.
int32_t InTableWriteDriver::BeginCellRow(int32_t) {
    return 0;
}

int32_t InTableWriteDriver::EndCellRow() {
    return 0;
}

int32_t InTableWriteDriver::BeginCell(int32_t left, int32_t top, int32_t width, int32_t height) {
    // Drop the previous cell before the checks, or the attributes and text of a refused cell would
    // land in it.
    m_cell = nullptr;
    m_cellThread = nullptr;
    // A cell outside the grid selects none; a column past the last must not reach into the
    // next row.
    if (!m_table || left < 0 || left >= m_table->columns.GetCount() || top < 0 || top >= m_table->rows.GetCount())
        return 0;
    m_cell = m_table->GetCellAt(left, top);
    if (!m_cell)
        return 0;
    m_cellThread = &m_cell->thread;
    // A span of 0 or less leaves the cell's present span alone.
    if (width > 0)
        m_cell->columnSpan = width;
    if (height > 0)
        m_cell->rowSpan = height;
    return 0;
}

int32_t InTableWriteDriver::EndCell() {
    m_cell = nullptr;
    m_cellThread = nullptr;
    return 0;
}

int32_t InTableWriteDriver::SetSlug(const IxStorageData &slug) {
    if (!m_table)
        return 0;
    IxStorageData copy(slug);
    return m_table->SetSlug(copy);
}

// With no writer and no cell selected the result is 0 but the driver is null, so the caller must
// test the pointer too.
int32_t InTableWriteDriver::GetStoryDriver(IInStoryDriver *&driver) {
    driver = nullptr;
    // A writer that still exists is handed out again, bound to the thread it was made for; a new
    // one is bound to the present cell only after ReleaseStoryDriver.
    if (!m_storyWriter && m_cellThread) {
        if ((m_storyWriter = psys::New<InStoryWriteDriver>()) == nullptr)
            return ZTErr::ALLOCERR;
        m_storyWriter->AttachStoryThread(m_cellThread);
    }
    driver = m_storyWriter;
    return 0;
}

int32_t InTableWriteDriver::ReleaseStoryDriver() {
    psys::Delete(m_storyWriter);
    // Null lets the next GetStoryDriver make a new writer and keeps the destructor from deleting
    // this one again.
    m_storyWriter = nullptr;
    return 0;
}
