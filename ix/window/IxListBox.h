// A multi-column list over a list data model. Rows are model rows, except the drop row and the
// raw row at a point, which count the header row as widget row 0. The model's cells, columns and
// sorting are the model's; the list box selects, scrolls, marks drop rows and reports events.
#pragma once

#include <cstdint>

#include "base/core/list/MCDataBas2Arr.h"
#include "ix/window/IxControl.h"

class MCDataBas2;
class ZTKeyArr;

class IxListBox : public IxControl {
public:
    IxListBox(IxWindow *window, int32_t widgetId);
    ~IxListBox() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxListBox; }

    void SetListData(MCDataBas2 *model);
    void AddListData(MCDataBas2 *model);
    MCDataBas2 *GetListData() const;
    const MCDataBas2Arr &GetListViews() const { return m_listViews; }
    int32_t GetSelectedCount() const;
    // -1 when the index is not below the count.
    int32_t GetSelectedRowAt(int32_t index) const;
    void GetSelectedRows(ZTKeyArr &rows) const;
    // The one selected row; -1 for none or several.
    int32_t GetSelectedRow() const;
    [[nodiscard]] int32_t GetCurrentCell(int32_t &row, int32_t &column) const;
    void SelectRow(int32_t row, int32_t select);
    void SetSelectedRows(const ZTKeyArr &rows);
    void SelectAll(int32_t select);
    int32_t GetRowAtPoint(double x, double y, int32_t raw) const;
    int32_t GetDropRow() const;
    void SetDropRow(int32_t widgetRow, int16_t on);
    void SetSelectable(int32_t flag);
    void SetClearOnEmptyClick(int32_t flag);
    void SetRowHeight(int32_t points);
    int32_t GetFirstRowHeight() const;
    // Text ids of the row-count formats for one row and for any other number; -1 for none.
    void SetDisplayParams(int32_t singularTextId, int32_t pluralTextId);
    // The option handed to the host's list widget (0 until set).
    void SetOption(int32_t option);
    int32_t GetOption() const;

private:
    IxControlImpl *m_impl;
    // Every model ever shown, each once, in first-use order.
    MCDataBas2Arr m_listViews;
};
