// The list model of grids whose cells are edited in place: it keeps every cell's text and choice
// per row and describes, per column and where needed per cell, which editor the host list box
// shows (text field, check box, choice list, button). Derived grids switch sorting on; rows then
// sort by a column with comparisons that know dates and numbers.
#pragma once

#include <cstdint>

#include "base/core/container/ZTHashTable.h"
#include "base/core/list/MCData2.h"

class LBArray2;
class ZTCellRenderer2;
class _MCICellData2;
class _MCIColDesc2;
class _MCIRowData2;
struct EditFormat;

class MCInplData2 : public MCData2 {
public:
    // Editor kinds.
    enum : int32_t {
        kShowOnly = 0,
        kTextField = 1,
        kCheckBox = 2,
        kChoiceList = 3,
        kDateField = 4,
        kButton = 5,
        kNumberShowOnly = 6,
    };

    explicit MCInplData2(int32_t listId = -1);
    ~MCInplData2() override;

    // By CompareRows on the sort column, when sorting is switched on and there are two rows.
    void SortRows(ZTKeyArr &rows) override;
    int32_t HasEditableCells() override { return m_hasEditors; }
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    const EditFormat *GetCellFormat(int32_t columnId, int32_t rowKey) override;
    // Without a description: kind 0, edit flags 1, limit -1.
    int32_t GetCellEditor(int32_t columnId, int32_t rowKey, int32_t &editFlags, int32_t &limit) override;
    int32_t IsCellEditable(int32_t columnId, int32_t rowKey) override;
    // The editor's choices and the index of the cell's choice (by key, else by text; -1 none).
    int32_t GetCellChoices(int32_t columnId, int32_t rowKey, LBArray2 &choices, int32_t &current) override;
    // "..." when the editor has no button text.
    ZTWString GetButtonText(int32_t columnId, int32_t rowKey) override;
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    int32_t SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) override;
    // An index outside the editor's choices changes nothing and gives 0.
    int32_t SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) override;
    // 0x70020 for a key that has row data; on an error nothing is added.
    int32_t AddRow(int32_t key) override;
    int32_t RemoveRow(int32_t key) override;
    int32_t RemoveRows(const ZTKeyArr &keys) override;

    // Two rows by a column: dates for kinds 4 and 5, numbers for 2, 3 and 6 when both texts
    // read as such, else the texts; kinds that differ compare as text.
    virtual int32_t CompareRows(int32_t columnId, int32_t rowKeyA, int32_t rowKeyB);

    // Sets the column's editor, making it when missing; choices and format are copied (null
    // removes them), the graphic is not owned. 0 or 0x70019.
    int32_t SetColumnEditor(int32_t columnId, int32_t kind, int32_t editFlags, int32_t limit,
                            const char16_t *buttonText, const LBArray2 *choices, ZTCellRenderer2 *graphic,
                            const EditFormat *format);
    // The same for one cell; 0x70002 for a key that is no row.
    int32_t SetCellEditor(int32_t columnId, int32_t rowKey, int32_t kind, int32_t editFlags, int32_t limit,
                          const char16_t *buttonText, const LBArray2 *choices, ZTCellRenderer2 *graphic,
                          const EditFormat *format);
    // Sets the cell's text (made with choice key -9999 when missing); the control hears of the
    // row. 0x70002 for a key that is no row.
    int32_t StoreCellText(int32_t columnId, int32_t rowKey, const ZTWString &text);
    // Sets the cell's choice key and, as its text, the key's text among the editor's choices
    // (empty when it is not there). 0x70002 for a key that is no row.
    int32_t StoreCellChoice(int32_t columnId, int32_t rowKey, int32_t choiceKey);
    void ClearAllRows();
    _MCIColDesc2 *GetColumnDescription(int32_t columnId) const;
    _MCIColDesc2 *GetCellDescription(int32_t columnId, int32_t rowKey) const;
    // 0 when the cell has none.
    int32_t GetCellChoiceKey(int32_t columnId, int32_t rowKey) const;

    int32_t m_hasEditors = 0;
    // Non-zero: the grid sorts its rows.
    int32_t m_sortable = 0;

private:
    _MCIRowData2 *FindRow(int32_t rowKey) const;
    int32_t PutEditor(ZTHashTable &editors, int32_t columnId, int32_t kind, int32_t editFlags, int32_t limit,
                      const char16_t *buttonText, const LBArray2 *choices, ZTCellRenderer2 *graphic,
                      const EditFormat *format);
    // The cell's editor when it has the field asked for, else the column's.
    _MCIColDesc2 *EditorWith(int32_t columnId, int32_t rowKey, bool (*has)(const _MCIColDesc2 &)) const;
    // The row's cell of the column, made when the row has none yet; ERR_SUBSYS without the row.
    int32_t StoredCell(int32_t columnId, int32_t rowKey, _MCICellData2 *&cell);
    void TellRowChanged(int32_t rowKey);

    ZTHashTable m_columnEditors;
    ZTHashTable m_rowData;
};
