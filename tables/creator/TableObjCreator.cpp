/*
 * Keeps the created table as row entries, column entries and a hash of cells, and answers
 * questions about it. Nearly every row query walks the columns left to right through FindCell and
 * treats a missing cell as one without placeholders. CollectRowPlaceholders gives a row's marks in
 * the order in which RowScore pairs them with another row's placeholders. GetTableText has TabTxt
 * write the text, which reads the table back through the same accessors.
 */
#include "tables/creator/TableObjCreator.h"

#include "host/values/records/PlhMark.h"
#include "tables/creator/TabTxt.h"
#include "tables/data/PlhMarkArr.h"

TableObjCreator::TableObjCreator() {
    Reset();
}

TableObjCreator::~TableObjCreator() {
    delete ColumnGroups;
}

void TableObjCreator::Reset() {
    BlockCount = 1;
    FormatBlockValue = 1;
    TableRows = nullptr;
    Format = nullptr;
    PreferredFormat = nullptr;
    SampleRow = -1;
    TableTag.Empty();
    // These three are looked up by value and kept sorted; ColumnMap below is read by position, so
    // it gets no sorting.
    for (ZTKeyArr *keys : {&InsertedDataColumns, &InsertPositions, &RemovedColumns}) {
        keys->FreeBlock();
        keys->SetSorted(1);
    }
    ColumnMap.FreeBlock();
    Columns.SetSize(0);
    Rows.SetSize(0);
    Cells.Clear();
    // The group array is emptied but kept for the next creation; the destructor deletes it.
    if (ColumnGroups)
        ColumnGroups->SetSize(0);
    FormatDropped = 0;
    TitleMode = 0;
    TitleColumn = 0;
}

int32_t TableObjCreator::GetTableText(ZTWString &text) const {
    if (m_failed != 0) {
        text.Empty();
        return m_failed;
    }
    return TabTxt::BuildAicTable(*this, text);
}

int32_t TableObjCreator::AddCell(TabObjCreaCell *cell) {
    return Cells.Insert(cell);
}

// Rows of the kinds head, head, body, body, foot give 2 here and 1 from GetFootRowCount.
int32_t TableObjCreator::GetHeadRowCount() const {
    int32_t n = 0;
    while (n < Rows.GetCount() && Rows.GetAt(n).BodyRow == 0 && Rows.GetAt(n).GroupRow == 0)
        ++n;
    return n;
}

int32_t TableObjCreator::GetFootRowCount() const {
    const int32_t count = Rows.GetCount();
    int32_t n = 0;
    while (n < count && Rows.GetAt(count - 1 - n).BodyRow == 0 && Rows.GetAt(count - 1 - n).GroupRow == 0)
        ++n;
    // When no row is a body or group row, GetHeadRowCount already takes them all, and counting
    // them here too would make head and foot overlap.
    return n == count ? 0 : n;
}

const TCObjRow *TableObjCreator::GetRow(int32_t i) const {
    return i >= 0 && i < Rows.GetCount() ? &Rows.GetAt(i) : nullptr;
}

const TCObjCol *TableObjCreator::GetColumn(int32_t i) const {
    return i >= 0 && i < Columns.GetCount() ? &Columns.GetAt(i) : nullptr;
}

TabObjCreaCell *TableObjCreator::FindCell(int32_t row, int32_t column) const {
    // Saving and restoring the cursor lets a caller look up a cell in the middle of its own walk
    // over Cells.
    Cells.SaveCursor();
    TabObjCreaCell *found = nullptr;
    for (ZTHashObj *obj = Cells.FindFirst(row); obj && !found; obj = Cells.FindNext(row)) {
        auto *cell = static_cast<TabObjCreaCell *>(obj);
        // The hash covers the row alone, so the column must be compared to tell the cells of a row
        // apart.
        if (cell->Column == column)
            found = cell;
    }
    Cells.RestoreCursor();
    return found;
}

bool TableObjCreator::RowHasPlaceholders(int32_t row) const {
    for (int32_t j = 0; j < Columns.GetCount(); ++j) {
        const TabObjCreaCell *cell = FindCell(row, j);
        if (cell && cell->Placeholders.GetCount() > 0)
            return true;
    }
    return false;
}

// Stops at the first failed Add and returns its code; the marks added before it stay in the array.
int32_t TableObjCreator::CollectRowPlaceholders(int32_t row, PlhMarkArr &marks) const {
    marks.SetSize(0);
    int32_t rc = 0;
    for (int32_t j = 0; rc == 0 && j < Columns.GetCount(); ++j) {
        const TabObjCreaCell *cell = FindCell(row, j);
        for (int32_t k = 0; cell && rc == 0 && k < cell->Placeholders.GetCount(); ++k)
            if (cell->GetPlaceholder(k).plhtype != 0)
                rc = marks.Add(cell->GetPlaceholder(k));
    }
    return rc;
}

int32_t TableObjCreator::RowScore(int32_t row, const PlhMarkArr &marks) const {
    int32_t score = 0;
    // Runs on across the cells, so how the placeholders are spread over columns does not matter,
    // only their order.
    int32_t next = 0;
    for (int32_t j = 0; j < Columns.GetCount(); ++j) {
        const TabObjCreaCell *cell = FindCell(row, j);
        for (int32_t k = 0; cell && k < cell->Placeholders.GetCount(); ++k, ++next) {
            if (next >= marks.GetCount())
                return 0;
            // Two equal pairs and one alternative give 201, so an equal pair outweighs up to 99
            // alternatives.
            if (cell->GetPlaceholder(k) == marks.GetAt(next))
                score += 100;
            else if (cell->HasAlternative(k, marks.GetAt(next)))
                score += 1;
            else
                return 0;
        }
    }
    // Marks left over make the row unfit. A row without placeholders scores 0 even against an
    // empty list, so 0 does not tell the two apart.
    return next == marks.GetCount() ? score : 0;
}

int32_t TableObjCreator::FindColumnWithMark(int32_t row, const PlhMark &mark, int32_t fromColumn) const {
    const int32_t start = fromColumn < 0 ? 0 : fromColumn;
    for (int32_t j = start; j < Columns.GetCount(); ++j) {
        const TabObjCreaCell *cell = FindCell(row, j);
        for (int32_t k = 0; cell && k < cell->Placeholders.GetCount(); ++k)
            if (cell->GetPlaceholder(k) == mark)
                return j;
    }
    // A second pass, so that an equal mark further right wins over an alternative further left:
    // with an alternative in column 1 and an equal mark in column 3, a search from 0 gives 3.
    for (int32_t j = start; j < Columns.GetCount(); ++j) {
        const TabObjCreaCell *cell = FindCell(row, j);
        for (int32_t k = 0; cell && k < cell->Placeholders.GetCount(); ++k)
            if (cell->HasAlternative(k, mark))
                return j;
    }
    return -1;
}

// A group row returns its own GroupRow value, which need not be 1, so test the result for nonzero.
// Rows that are not body rows give 0 whatever their cells hold.
int32_t TableObjCreator::IsWideRow(int32_t row) const {
    const TCObjRow *entry = GetRow(row);
    if (!entry || entry->BodyRow == 0)
        return 0;
    if (entry->GroupRow != 0)
        return entry->GroupRow;
    for (int32_t j = 0; j < Columns.GetCount(); ++j) {
        const TabObjCreaCell *cell = FindCell(row, j);
        if (cell && cell->GroupRowCell != 0)
            return 1;
    }
    return 0;
}

int32_t TableObjCreator::GetBodyRowFlag(int32_t row) const {
    const TCObjRow *entry = GetRow(row);
    return entry ? entry->BodyRow : 0;
}

int32_t TableObjCreator::GetMappedColumn(int32_t i) const {
    return i >= 0 && i < ColumnMap.GetCount() ? ColumnMap.GetAt(i) : -1;
}

bool TableObjCreator::HasNextBlock(int32_t i) const {
    // Blocks are counted in runs of BlockCount: with 3, i = 0 and 1 give true, 2 gives false and 3
    // starts the next run. The zero test keeps the remainder from dividing by zero.
    return BlockCount != 0 && (i + 1) % BlockCount != 0;
}
