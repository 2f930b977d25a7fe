// The list data model as the list controls read it: columns in display order with their flags,
// widths and colours, rows by 32-bit key, cell texts and editors, sorting and the public state
// words the controls read and write directly. The model keeps the column table, the display
// order, the cell colours and the stored column layout; the rows and the cell texts belong to
// the models built on it.
#pragma once

#include <cstdint>

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

class LBArray2;
class MCListBas2;
class ZTCellRenderer2;
class ZTConfig;
class _MCColDef2;
struct EditFormat;
struct MCCellMarker2;

class MCDataBas2 {
public:
    // Column flags the controls test.
    enum : int32_t {
        kColumnAlignMask = 0x3,
        kColumnHidden = 0x4,
        kColumnLeading = 0x8,
        kColumnFixedWidth = 0x10,
        kColumnAlwaysShown = 0x20,
        kColumnNoTypeAhead = 0x40,
        kColumnNotSortable = 0x200,
        kColumnGreyReadOnly = 0x400,
    };

    explicit MCDataBas2(int32_t listId = -1);
    MCDataBas2(const MCDataBas2 &) = delete;
    MCDataBas2 &operator=(const MCDataBas2 &) = delete;

    virtual void SortRows(ZTKeyArr &) {}
    virtual ~MCDataBas2();
    virtual void ResetContent();
    virtual int32_t RemoveAllColumns();
    virtual void SetListControl(MCListBas2 *control) { m_listControl = control; }
    virtual int32_t HasHeaderRow() { return m_headerRow; }
    virtual int32_t GetCellClickOption() { return m_cellClickOption; }
    virtual int32_t HasEditableCells() { return 0; }
    virtual ZTString GetName() { return m_name; }
    // Applies the stored column layout of the list (keys named after GetName) from the
    // configuration's current section; missing or bad keys keep the defaults. 0.
    virtual int32_t LoadLayout(ZTConfig &config);
    // Writes the layout when it changed since it was loaded or saved. 0.
    virtual int32_t SaveLayout(ZTConfig &config);
    virtual int32_t GetColumnCount();
    // 0 beyond the end.
    virtual int32_t GetColumnIdAt(int32_t position);
    // -1 when absent.
    virtual int32_t GetColumnPosition(int32_t id);
    // 10 for an id without column.
    virtual int16_t GetColumnWidth(int32_t id);
    virtual int32_t GetColumnPaletteId(int32_t id);
    virtual int32_t GetColumnFilterMode(int32_t id);
    virtual void SetColumnFilterMode(int32_t id, int32_t mode);
    virtual ZTWString GetColumnFilter(int32_t id);
    virtual void SetColumnFilter(int32_t id, int32_t mode, const ZTWString &text);
    virtual ZTWString GetColumnTitle(int32_t id);
    virtual int32_t GetColumnTitleId(int32_t id);
    virtual int32_t GetColumnFlags(int32_t id);
    // 0xFFFFFF split into its bytes for an id without column.
    virtual void GetColumnColor(int32_t id, int16_t &red, int16_t &green, int16_t &blue);
    // A new column at the end of the display order; 0x70020 for an id that is there, 0x70019 out
    // of memory (nothing changes then). A leading column makes every column leading.
    virtual int32_t AddColumnWithTextId(int32_t id, int32_t flags, int32_t titleTextId, int16_t width,
                                        int32_t paletteColumnId, int32_t paletteKey);
    virtual int32_t AddColumnWithTitle(int32_t id, int32_t flags, const ZTWString &title, int16_t width,
                                       int32_t paletteColumnId, int32_t paletteKey);
    virtual int32_t RemoveColumn(int32_t id, int32_t redraw);
    virtual void SetColumnWidth(int32_t id, int16_t width);
    virtual void SetColumnTitleId(int32_t id, int32_t textId);
    virtual void SetColumnTitle(int32_t id, const ZTWString &title, int32_t textId);
    virtual void SetColumnFlags(int32_t id, int32_t flags);
    virtual void SetColumnColor(int32_t id, uint16_t red, uint16_t green, uint16_t blue);
    virtual int32_t HeaderAcceptsClicks() { return 1; }
    // A negative target appends; the sort column follows its column.
    virtual int32_t MoveColumn(int32_t fromPosition, int32_t toPosition);
    virtual int32_t GetFixedColsCount() { return m_fixedColumnCount; }
    virtual int32_t GetFixedColsEnabled() { return m_fixedColumnsEnabled; }
    virtual int32_t GetRowCount() = 0;
    virtual int32_t GetRowKey(int32_t index) = 0;
    virtual int32_t GetRowIndex(int32_t key) = 0;
    virtual ZTWString GetCellText(int32_t columnId, int32_t rowKey) = 0;
    virtual ZTWString GetDisplayText(int32_t columnId, int32_t rowKey) { return GetCellText(columnId, rowKey); }
    virtual const EditFormat *GetCellFormat(int32_t, int32_t) { return nullptr; }
    // The editor kind: 0 none, 1 and 4 text, 2 check box, 3 drop-down, 5 button.
    virtual int32_t GetCellEditor(int32_t columnId, int32_t rowKey, int32_t &editFlags, int32_t &limit);
    virtual int32_t IsCellEditable(int32_t, int32_t) { return 1; }
    virtual int32_t GetCellChoices(int32_t columnId, int32_t rowKey, LBArray2 &choices, int32_t &current);
    virtual int32_t GetCellCheck(int32_t columnId, int32_t rowKey, int32_t &state);
    virtual ZTWString GetButtonText(int32_t, int32_t) { return ZTWString(u"..."); }
    virtual void OnCellButton(int32_t, int32_t) {}
    virtual ZTCellRenderer2 *GetCellGraphic(int32_t, int32_t) { return nullptr; }
    virtual int32_t GetCellMarker(int32_t, int32_t, MCCellMarker2 &) { return 0; }
    virtual int32_t SetCellText(int32_t, int32_t, const ZTWString &) { return 0; }
    virtual int32_t SetCellChoice(int32_t, int32_t, int32_t) { return 0; }
    virtual int32_t SetCellCheck(int32_t columnId, int32_t rowKey, int32_t state);
    // -1 when none is set.
    virtual int32_t GetCellColor(int32_t columnId, int32_t rowKey);
    // Type-ahead: the row's text in the first displayed column that takes part (no 0x40) begins
    // with the typed text, ignoring case; an empty typed or cell text matches nothing.
    virtual int32_t RowMatchesPrefix(const ZTWString &typed, int32_t rowIndex);
    virtual void Resort() {}
    virtual void ClearFilterExceptions() {}
    virtual int32_t CanMoveRows() { return 0; }
    virtual int32_t MoveRows(int32_t, const ZTKeyArr &) { return 0; }
    virtual int32_t GetSortColumn() { return m_sortColumn; }
    virtual void SetSortColumn(int32_t position) {
        m_sortColumn = position;
        m_layoutChanged = 1;
    }
    virtual int32_t GetSecondarySortColumn() { return m_secondarySortColumn; }
    virtual void SetSecondarySortColumn(int32_t position) {
        m_secondarySortColumn = position;
        m_layoutChanged = 1;
    }
    virtual int32_t RowPassesFilter(int32_t) { return 1; }
    virtual int32_t IsColumnVisible(int32_t id) { return (GetColumnFlags(id) & kColumnHidden) == 0; }
    virtual void RedrawView();
    // After the column configuration moved columns: a list that keeps its own column order or
    // state takes it over here.
    virtual void ColumnsChanged() {}

    // The check rule of a cell text: on unless empty or starting with n, N, 0, '-' or a blank.
    static int32_t IsCheckText(const ZTWString &text);

    // The visible columns' titles, then the cell texts of every row in display order, each cell
    // followed by a TAB and each line by CR LF, in the default 8-bit code page ("?" for a unit it
    // lacks). LF inside a cell is dropped, TAB and CR become blanks so no column shifts. 0,
    // 0x7000A when the file cannot be created, 0x70009 when writing fails.
    [[nodiscard]] int32_t ExportText(const ZTWString &path);
    MCListBas2 *GetListControl() const { return m_listControl; }

    // The column of the id, or null.
    _MCColDef2 *GetColumnDef(int32_t id) const;
    // The column's palette keys; null without the column.
    const ZTKeyArr *GetColumnPaletteKeys(int32_t id) const;
    int32_t HasColumnPaletteKeys(int32_t id) const;
    // Marks the layout changed and keeps n, lowered to the column count.
    void SetFixedColsCount(int32_t n);
    // The cell's colour code; -1 removes it. 0, 0x70019 or the table's insert error.
    int32_t SetCellColor(int32_t color, int32_t columnId, int32_t rowKey);
    // The packed colour; 0xFFFFFF without the column.
    int32_t GetColorValue(int32_t id) const;

    int32_t m_listId;
    int32_t m_headerRow = 1;
    int32_t m_cellClickOption = 0;
    ZTString m_name;
    int32_t m_fixedColumnCount = 0;
    int32_t m_fixedColumnsEnabled = 0;
    // Display position of the sort column, -1 none.
    int32_t m_sortColumn = -1;
    int32_t m_sortDescending = 0;
    int32_t m_layoutChanged = 0;
    int32_t m_anyFilter = 0;
    int32_t m_secondarySortColumn = -1;
    int32_t m_secondarySortDescending = 0;

protected:
    // Any column filtering again after a filter change.
    void UpdateAnyFilter();

    MCListBas2 *m_listControl = nullptr;
    // The columns by id, and their ids in display order (hidden ones included).
    ZTHashTable m_columns;
    ZTKeyArr m_order;
    ZTHashTable m_cellColors;

private:
    int32_t AddColumn(_MCColDef2 *column, int32_t paletteKey);
};
