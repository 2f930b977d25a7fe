// The list box's provider interface (0xAD002): the custom control grid of every custom control
// and the list box's own operations in their fixed order. Rows are control rows when the flag
// says so; otherwise model rows, which the provider moves past the header row itself.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "host/ui/custom/IInCustomCtrlDataProvider.h"

class MCDataBas2;

class IInListBoxDataProvider : public IInCustomCtrlDataProvider {
public:
    enum : PMIID { kDefaultIID = 0xAD002 };

    // Change ids sent on the provider's subject under the protocol 0xAD002.
    enum : ClassID {
        kSelectionChanged = 0xAD005,
        kCellValueTaken = 0xAD006,
        kEditingEnded = 0xAD007,
        kButtonPressed = 0xAD008,
        kDoubleClicked = 0xAD009,
        kColumnMoved = 0xAD00A,
        kContextClick = 0xAD00B,
        kSortChanged = 0xAD013,
        kRowsMoved = 0xAD014,
    };

    virtual int32_t IsRowSelected(int32_t row) = 0;
    virtual int32_t IsCurrentCell(int32_t row, int32_t column) = 0;
    virtual int32_t GetSelectedCount(int32_t controlRows) = 0;
    virtual int32_t GetSelectedRow(int32_t index, int32_t controlRows) = 0;
    // The current cell as (model row, column); false when none or in the header row.
    virtual int32_t GetCurrentCell(int32_t &row, int32_t &column) = 0;
    virtual int32_t CanSelectRow(int32_t row, int32_t controlRows) = 0;
    virtual void SelectRow(int32_t row, int32_t controlRows, int32_t select, int32_t notify) = 0;
    virtual void SelectCell(int32_t row, int32_t column, int32_t controlRows, int32_t select, int32_t notify) = 0;
    virtual void SelectRowRange(int32_t from, int32_t to, int32_t controlRows, int32_t select, int32_t notify) = 0;
    virtual void ClearSelection(int32_t notify) = 0;
    virtual void SelectAllRows(int32_t notify) = 0;
    virtual void ScrollRowsIntoView(int32_t from, int32_t to, int32_t controlRows) = 0;
    virtual MCDataBas2 *GetListData() = 0;
    virtual void SetListData(MCDataBas2 *model) = 0;
    virtual int32_t IsEditingCell() = 0;
    virtual int32_t ApplyCellEditor() = 0;
    virtual int32_t EndCellEditing(int32_t revert) = 0;
    virtual void SetRowHeight(double height) = 0;
    virtual int16_t GetDropMode() = 0;
    virtual int32_t GetDropRow() = 0;
    virtual void SetDropTarget(int32_t row, int16_t mode) = 0;
    virtual void SetClickSelects(int32_t flag) = 0;
    virtual int32_t GetClickSelects() = 0;
    virtual void SetEmptyClickClears(int32_t flag) = 0;
    virtual int32_t GetEmptyClickClears() = 0;
    virtual void UpdateRowCountText() = 0;
    // printf-style formats with the row count as their one argument.
    virtual void SetRowCountTexts(const ZTWString &one, const ZTWString &several) = 0;

protected:
    IInListBoxDataProvider() = default;
};
