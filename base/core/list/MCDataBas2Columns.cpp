// The column table of the list data model: columns by id, the display order, the cell colours.
#include "base/core/list/MCDataBas2.h"

#include "base/core/list/MCListBas2.h"
#include "base/core/list/_MCColDef2.h"
#include "base/core/list/_MCColor2.h"
#include "base/core/object/ZTErrors.h"

#include <new>

namespace mc_data_bas2_columns {

// A column of the settings every add call gives; null without memory.
_MCColDef2 *NewColumn(int32_t id, int32_t flags, int16_t width, int32_t paletteColumnId) {
    // The nothrow new turns a lack of memory into a null pointer, which both add methods pass on
    // to AddColumn to report.
    auto *column = new (std::nothrow) _MCColDef2(id);
    if (column) {
        column->Flags = flags;
        column->Width = width;
        column->PaletteColumnId = paletteColumnId;
    }
    return column;
}

} // namespace mc_data_bas2_columns

// Only the column table refuses duplicate ids. m_cellColors stays open to several objects under
// one key, because it is keyed by row and a row can have one entry per coloured column.
MCDataBas2::MCDataBas2(int32_t listId) : m_listId(listId), m_columns(101), m_cellColors(101) {
    m_columns.SetUnique(1);
}

MCDataBas2::~MCDataBas2() = default;

// Gives the table's own object, not a copy, so the pointer is good only until the column is
// removed.
_MCColDef2 *MCDataBas2::GetColumnDef(int32_t id) const {
    return static_cast<_MCColDef2 *>(m_columns.Find(id));
}

// The table and the display order are emptied together, since the other methods expect each id in
// one to be in the other.
int32_t MCDataBas2::RemoveAllColumns() {
    m_columns.Clear();
    m_order.FreeBlock();
    if (m_listControl)
        m_listControl->Redraw();
    return 0;
}

// Counts the table, hidden columns included. This matches the length of m_order because adding and
// removing keep the two in step.
int32_t MCDataBas2::GetColumnCount() {
    return m_columns.GetCount();
}

int32_t MCDataBas2::GetColumnIdAt(int32_t position) {
    return m_order.GetAt(position);
}

int32_t MCDataBas2::GetColumnPosition(int32_t id) {
    return m_order.Find(id);
}

int16_t MCDataBas2::GetColumnWidth(int32_t id) {
    const _MCColDef2 *column = GetColumnDef(id);
    return column ? column->Width : int16_t{10};
}

int32_t MCDataBas2::GetColumnPaletteId(int32_t id) {
    const _MCColDef2 *column = GetColumnDef(id);
    return column ? column->PaletteColumnId : -1;
}

int32_t MCDataBas2::GetColumnFilterMode(int32_t id) {
    const _MCColDef2 *column = GetColumnDef(id);
    return column ? column->FilterMode : 0;
}

// Filter modes have to be changed through here, or m_anyFilter goes stale; LoadLayout writes them
// directly and therefore calls UpdateAnyFilter itself.
void MCDataBas2::SetColumnFilterMode(int32_t id, int32_t mode) {
    _MCColDef2 *column = GetColumnDef(id);
    if (!column)
        return;
    column->FilterMode = mode;
    m_layoutChanged = 1;
    UpdateAnyFilter();
}

ZTWString MCDataBas2::GetColumnFilter(int32_t id) {
    const _MCColDef2 *column = GetColumnDef(id);
    return column ? column->Filter : ZTWString();
}

// The text is stored before the mode, so an override of SetColumnFilterMode already finds the new
// filter. That call also marks the layout changed and renews m_anyFilter. An unknown id changes
// nothing.
void MCDataBas2::SetColumnFilter(int32_t id, int32_t mode, const ZTWString &text) {
    if (_MCColDef2 *column = GetColumnDef(id))
        column->Filter = text;
    SetColumnFilterMode(id, mode);
}

// Recomputed from zero over all columns, so that switching off the last filter also clears the
// flag; one column with a nonzero mode is enough to set it.
void MCDataBas2::UpdateAnyFilter() {
    m_anyFilter = 0;
    for (int32_t i = 0; i < m_order.GetCount(); ++i)
        if (const _MCColDef2 *column = GetColumnDef(m_order.GetAt(i)); column && column->FilterMode != 0)
            m_anyFilter = 1;
}

ZTWString MCDataBas2::GetColumnTitle(int32_t id) {
    const _MCColDef2 *column = GetColumnDef(id);
    return column ? column->Title : ZTWString();
}

int32_t MCDataBas2::GetColumnTitleId(int32_t id) {
    const _MCColDef2 *column = GetColumnDef(id);
    return column ? column->TitleTextId : -1;
}

int32_t MCDataBas2::GetColumnFlags(int32_t id) {
    const _MCColDef2 *column = GetColumnDef(id);
    return column ? column->Flags : 0;
}

int32_t MCDataBas2::GetColorValue(int32_t id) const {
    const _MCColDef2 *column = GetColumnDef(id);
    return column ? column->Color : 0xFFFFFF;
}

// Unpacks red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0x102030 gives 16, 32
// and 48.
void MCDataBas2::GetColumnColor(int32_t id, int16_t &red, int16_t &green, int16_t &blue) {
    red = green = blue = 0;
    const int32_t color = GetColorValue(id);
    red = static_cast<int16_t>((color >> 16) & 0xFF);
    green = static_cast<int16_t>((color >> 8) & 0xFF);
    blue = static_cast<int16_t>(color & 0xFF);
}

// Takes over the column: on failure it is gone and the caller must not touch it. A null column is
// the failed allocation of the add methods and ends as ALLOCERR.
int32_t MCDataBas2::AddColumn(_MCColDef2 *column, int32_t paletteKey) {
    if (!column)
        return ZTErr::ALLOCERR;
    // The value -1 means no palette key. If storing a key fails, the insert below is skipped and
    // the column is deleted while the table does not know it yet.
    int32_t rc = paletteKey != -1 ? column->PaletteKeys.AddUnique(paletteKey) : 0;
    if (rc == 0)
        rc = m_columns.Insert(column);
    if (rc != 0) {
        delete column;
        return rc;
    }
    // From here the table holds the column, so undoing a failed order insert goes through
    // RemoveObject and not through delete.
    rc = m_order.InsertAt(m_order.GetCount(), column->Id);
    if (rc != 0) {
        m_columns.RemoveObject(column);
        return rc;
    }
    // Leading columns always form a run at the front.
    if (column->Flags & kColumnLeading)
        for (int32_t i = 0; i < m_order.GetCount(); ++i)
            if (_MCColDef2 *other = GetColumnDef(m_order.GetAt(i)))
                other->Flags |= kColumnLeading;
    return 0;
}

int32_t MCDataBas2::AddColumnWithTextId(int32_t id, int32_t flags, int32_t titleTextId, int16_t width,
                                        int32_t paletteColumnId, int32_t paletteKey) {
    using namespace mc_data_bas2_columns;
    _MCColDef2 *column = NewColumn(id, flags, width, paletteColumnId);
    if (column)
        column->TitleTextId = titleTextId;
    return AddColumn(column, paletteKey);
}

int32_t MCDataBas2::AddColumnWithTitle(int32_t id, int32_t flags, const ZTWString &title, int16_t width,
                                       int32_t paletteColumnId, int32_t paletteKey) {
    using namespace mc_data_bas2_columns;
    _MCColDef2 *column = NewColumn(id, flags, width, paletteColumnId);
    if (column)
        column->Title = title;
    return AddColumn(column, paletteKey);
}

// An id that is unknown is not an error: both lookups simply find nothing, and the redraw still
// happens when asked for.
int32_t MCDataBas2::RemoveColumn(int32_t id, int32_t redraw) {
    if (_MCColDef2 *column = GetColumnDef(id))
        m_columns.RemoveObject(column);
    const int32_t position = m_order.Find(id);
    if (position >= 0)
        m_order.RemoveAt(position);
    if (redraw && m_listControl)
        m_listControl->Redraw();
    return 0;
}

void MCDataBas2::SetColumnWidth(int32_t id, int16_t width) {
    if (_MCColDef2 *column = GetColumnDef(id))
        column->Width = width;
    m_layoutChanged = 1;
}

// A new text id drops the literal title, while the id already set returns early and leaves that
// title alone. The layout is not marked changed, as SaveLayout stores no titles.
void MCDataBas2::SetColumnTitleId(int32_t id, int32_t textId) {
    _MCColDef2 *column = GetColumnDef(id);
    if (!column || column->TitleTextId == textId)
        return;
    column->TitleTextId = textId;
    column->Title = ZTWString();
}

void MCDataBas2::SetColumnTitle(int32_t id, const ZTWString &title, int32_t textId) {
    if (_MCColDef2 *column = GetColumnDef(id)) {
        column->Title = title;
        column->TitleTextId = textId;
    }
}

// Replaces the whole flag word, so a caller that wants to change one bit has to pass the others
// along. The layout counts as changed because the hidden flag decides whether SaveLayout writes a
// width.
void MCDataBas2::SetColumnFlags(int32_t id, int32_t flags) {
    if (_MCColDef2 *column = GetColumnDef(id))
        column->Flags = flags;
    m_layoutChanged = 1;
}

// Packs the parts the way GetColumnColor reads them: 16, 32 and 48 become 0x102030. Each part must
// be within 0 to 255, since a larger one carries into its neighbour.
void MCDataBas2::SetColumnColor(int32_t id, uint16_t red, uint16_t green, uint16_t blue) {
    if (_MCColDef2 *column = GetColumnDef(id))
        column->Color = (int32_t{red} << 16) + (int32_t{green} << 8) + int32_t{blue};
    m_layoutChanged = 1;
}

// A source outside the order does nothing and returns 0. The target counts positions as they were
// before the move: in A B C D, moving 1 to 3 takes out B, lowers the target to 2 and gives A C B
// D.
int32_t MCDataBas2::MoveColumn(int32_t fromPosition, int32_t toPosition) {
    if (fromPosition < 0 || fromPosition >= m_order.GetCount())
        return 0;
    const int32_t id = m_order.GetAt(fromPosition);
    // The sort column is kept as a position, so its id has to be read before the order changes; it
    // is looked up again afterwards.
    const int32_t sortId = m_sortColumn >= 0 ? m_order.GetAt(m_sortColumn) : 0;
    m_order.RemoveAt(fromPosition);
    int32_t to = toPosition;
    if (to < 0)
        to = m_order.GetCount();
    else if (to >= fromPosition)
        --to;
    // A target past the end appends, just as a negative one does.
    if (to > m_order.GetCount())
        to = m_order.GetCount();
    const int32_t rc = m_order.InsertAt(to, id);
    // Without a chosen sort column a model may pick one by display order, as MCInplData2::SortRows
    // does, so a move can change the sorting and the rows are sorted again. With one chosen, only
    // its position needs updating.
    if (m_sortColumn < 0)
        Resort();
    else
        SetSortColumn(m_order.Find(sortId));
    m_layoutChanged = 1;
    return rc;
}

const ZTKeyArr *MCDataBas2::GetColumnPaletteKeys(int32_t id) const {
    const _MCColDef2 *column = GetColumnDef(id);
    return column ? &column->PaletteKeys : nullptr;
}

int32_t MCDataBas2::HasColumnPaletteKeys(int32_t id) const {
    const _MCColDef2 *column = GetColumnDef(id);
    return column && column->PaletteKeys.GetCount() > 0 ? 1 : 0;
}

// Lowers the count to the columns present: 5 with three columns becomes 3. Columns should
// therefore be added before this is called.
void MCDataBas2::SetFixedColsCount(int32_t n) {
    m_layoutChanged = 1;
    m_fixedColumnCount = n < GetColumnCount() ? n : GetColumnCount();
}

// Walks the entries of the row until one has the column, so there is at most one colour per cell.
int32_t MCDataBas2::SetCellColor(int32_t color, int32_t columnId, int32_t rowKey) {
    for (ZTHashObj *obj = m_cellColors.FindFirst(rowKey); obj; obj = m_cellColors.FindNext(rowKey)) {
        auto *cell = static_cast<_MCColor2 *>(obj);
        if (cell->ColumnId != columnId)
            continue;
        // The walk ends right after the removal through the return below, so FindNext is not
        // called once the current entry has gone.
        if (color == -1)
            m_cellColors.RemoveObject(cell);
        else
            cell->Color = color;
        return 0;
    }
    // Removing a colour that was not set is a success and creates no entry.
    if (color == -1)
        return 0;
    auto *cell = new (std::nothrow) _MCColor2(rowKey, columnId, color);
    if (!cell)
        return ZTErr::ALLOCERR;
    const int32_t rc = m_cellColors.Insert(cell);
    if (rc != 0)
        delete cell;
    return rc;
}

int32_t MCDataBas2::GetCellColor(int32_t columnId, int32_t rowKey) {
    for (ZTHashObj *obj = m_cellColors.FindFirst(rowKey); obj; obj = m_cellColors.FindNext(rowKey)) {
        const auto *cell = static_cast<const _MCColor2 *>(obj);
        if (cell->ColumnId == columnId)
            return cell->Color;
    }
    return -1;
}
