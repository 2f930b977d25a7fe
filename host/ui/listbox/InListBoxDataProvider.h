// The list box's data provider: shows a list data model as a grid of an optional header row and
// one row per model row, keeps the selection and the current cell, runs the mouse gestures, lays
// out the bars and the row-count text and edits cells in place. The model talks back through the
// list control the provider owns.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CursorSpec.h"

class AcquireModalCursor;
class IControlView;
class InListBox;

// The selection, the current cell and the edited cell are kept as control rows, in which the
// header, if shown, is row 0. Callers that pass controlRows 0 mean model rows, which have to go
// through ToControl before they are compared with these fields. Column arguments are positions,
// and the model translates them to column ids.
class InListBoxDataProvider : public CPMUnknown<IInListBoxDataProvider> {
public:
    // Fixed: SetRowHeight does not change it.
    static constexpr double kHeaderHeight = 20.0;
    // Margin on all four sides between a cell's edge and its content, so a cell of 100 by 20
    // leaves 96 by 16.
    static constexpr double kInset = 2.0;

    explicit InListBoxDataProvider(IPMUnknown *boss);
    ~InListBoxDataProvider() override;

    // The grid.
    int32_t GetRowCount() override;
    int32_t GetColumnCount() override;
    int32_t IsAttached() override { return m_attached; }
    // Only stores the flag; a layout has to be asked for separately.
    void SetAttached(int32_t flag) override { m_attached = flag; }
    double GetColumnsWidth(int32_t first, int32_t last) override;
    double GetRowsHeight(int32_t first, int32_t last) override;
    double GetRowHeight(int32_t row) override;
    double GetColumnWidth(int32_t column) override;
    int32_t IsRowVisible(int32_t row) override;
    int32_t IsColumnVisible(int32_t column) override;
    int32_t GetScrollRows(int32_t &first, int32_t &bound) override;
    int32_t GetScrollColumns(int32_t &first, int32_t &bound) override;
    double GetScrollX() override;
    double GetScrollY() override;
    double GetScrollBarSize() override { return 15.0; }
    int16_t OnLButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                          int32_t part) override;
    int16_t OnLButtonUp(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                        int32_t part) override;
    int16_t OnRButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                          int32_t part) override;
    int16_t OnDoubleClick(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                          int32_t part) override;
    int16_t OnMouseDrag(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                        int32_t part) override;
    int16_t OnMouseWheel(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                         int32_t part) override;
    void DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                  const PMRect &visible) override;
    void DrawColumnBackground(InCustomGraphicsPort &port, int32_t column, const PMRect &rect) override;
    // Any kind other than 0 counts as feedback to draw, so a gesture has to set the kind back to 0
    // to be rid of it.
    int32_t HasFeedback() override { return m_feedbackKind != 0; }
    void DrawFeedback(InCustomGraphicsPort &port, const PMRect &frame) override;
    int32_t HasChildControls() override { return m_editorShown; }
    void DrawChildControls(IViewPort *viewPort, SysRgn updateRgn) override;
    void Relayout() override;
    void Layout(const PMRect &frame) override;
    // One of the two formats is enough to make the status text count as present.
    int32_t HasStatusText() override { return !m_oneRowText.IsEmpty() || !m_rowsText.IsEmpty(); }

    // Selection and current cell.
    int32_t IsRowSelected(int32_t row) override { return m_selection.Find(row) >= 0; }
    // Takes a control row. While there is no current cell both fields are -1, which no real cell
    // matches.
    int32_t IsCurrentCell(int32_t row, int32_t column) override {
        return row == m_currentRow && column == m_currentColumn;
    }
    int32_t GetSelectedCount(int32_t controlRows) override;
    int32_t GetSelectedRow(int32_t index, int32_t controlRows) override;
    int32_t GetCurrentCell(int32_t &row, int32_t &column) override;
    // No row is refused, whichever way it is numbered.
    int32_t CanSelectRow(int32_t, int32_t) override { return 1; }
    void SelectRow(int32_t row, int32_t controlRows, int32_t select, int32_t notify) override;
    void SelectCell(int32_t row, int32_t column, int32_t controlRows, int32_t select, int32_t notify) override;
    void SelectRowRange(int32_t from, int32_t to, int32_t controlRows, int32_t select, int32_t notify) override;
    void ClearSelection(int32_t notify) override;
    void SelectAllRows(int32_t notify) override;
    void ScrollRowsIntoView(int32_t from, int32_t to, int32_t controlRows) override;
    MCDataBas2 *GetListData() override { return m_model; }
    void SetListData(MCDataBas2 *model) override;
    // Both indexes have to be set, so resetting either one to -1 already ends the editing state as
    // seen by the inline editors.
    int32_t IsEditingCell() override { return m_editedRow != -1 && m_editedColumn != -1; }
    int32_t ApplyCellEditor() override;
    int32_t EndCellEditing(int32_t revert) override;
    // Only stores the height, with no layout or repaint, so a caller has to follow it with
    // Relayout. The value should be positive, as it is used unchecked in the row sums.
    void SetRowHeight(double height) override { m_rowHeight = height; }
    int16_t GetDropMode() override { return m_dropMode; }
    int32_t GetDropRow() override { return m_dropRow; }
    void SetDropTarget(int32_t row, int16_t mode) override;
    void SetClickSelects(int32_t flag) override;
    int32_t GetClickSelects() override;
    void SetEmptyClickClears(int32_t flag) override;
    int32_t GetEmptyClickClears() override;
    void UpdateRowCountText() override;
    void SetRowCountTexts(const ZTWString &one, const ZTWString &several) override;

    // Shared with the other grid providers.
    void SetHorizontalScrollPosition(int32_t value);
    void ScrollHorizontallyBy(double delta, double &moved);
    void SetVerticalScrollPosition(int32_t row);
    void ScrollVerticallyBy(double delta, double &moved);

    // The gesture cursor the list box holds now (resource -2 while none).
    const CursorSpec &GetGestureCursor() const { return m_gestureCursor; }
    // The held cursor doubles as the tracking state, so the pointer has to be null whenever no
    // gesture is being tracked.
    int32_t IsTracking() const { return m_modalCursor ? 1 : 0; }

private:
    // Asked of the model each time and never cached, so row conversions follow the model's present
    // state.
    int32_t HasHeader();
    // Control row to model row and back (the header row has no model row).
    int32_t ModelRow(int32_t row) { return HasHeader() ? row - 1 : row; }
    int32_t KeyOfRow(int32_t row);
    // A row already given as a control row passes unchanged. With a header, model row 3 becomes 4
    // when controlRows is 0 and stays 3 otherwise.
    int32_t ToControl(int32_t row, int32_t controlRows) { return !controlRows && HasHeader() ? row + 1 : row; }
    void Notify(ClassID change);
    IControlView *FindChild(WidgetID id);
    IControlView *FindBar(WidgetID id) { return FindChild(id); }
    double HeaderHeight();
    void RedrawRange(int32_t a, int32_t b, int32_t rows);

    void BeginTracking(int32_t cursor);
    void RefreshTrackingCursor();
    void EndTracking();
    void EndGesture();
    int16_t AutoscrollHorizontally(const PMRect &r, const PMPoint &p);
    int16_t AutoscrollVertically(const PMRect &r, const PMPoint &p);
    void SortByHeader(int32_t column, int32_t alt);

    // In-place editing.
    IControlView *FindEditorPanel();
    int32_t CellKind(int32_t row, int32_t column, int32_t &columnId, int32_t &rowKey, int32_t &limit);
    void BeginCellEditing(IEvent *e, int32_t row, int32_t column, MCDataBas2 *model);
    int32_t ApplyEditorValue(int32_t row, int32_t column, MCDataBas2 *model);
    int32_t CloseCellEditor(int32_t row, int32_t column, MCDataBas2 *model, int32_t revert);

    // Owned: made in the constructor, deleted in the destructor. The bound model holds a plain
    // pointer to it.
    InListBox *m_listControl;
    // Not owned. It has to outlive the provider or be unbound through SetListData first, because
    // the destructor still calls it.
    MCDataBas2 *m_model = nullptr;
    // Selected control rows, kept sorted and emptied when another model is bound.
    ZTKeyArr m_selection;
    // The current cell as control row and column position; -1 stands for none.
    int32_t m_currentRow = -1, m_currentColumn = -1;
    int32_t m_pressedColumn = -1, m_pressedRow = -1;
    int32_t m_trackedColumn = -1, m_trackedRow = -1;
    // The cell in editing, which DrawCell leaves out; -1 in either field means no editing.
    int32_t m_editedColumn = -1, m_editedRow = -1;
    int32_t m_emptyClickArmed = 0;
    double m_pressCoordinate = 0;
    int16_t m_gesture = 0;
    // 0 for none, 1 for a row drop, 3 and 4 for a vertical bar across the frame.
    int16_t m_feedbackKind = 0;
    // With feedback kind 1, the value 1 marks the target row as a whole; other values draw a line
    // between rows.
    int16_t m_dropMode = 0;
    // Target of a row drop; -1 while there is none.
    int32_t m_dropRow = -1;
    // The middle of the bar for kinds 3 and 4, but the height of the marked band for kind 1 in
    // drop mode 1.
    double m_feedbackX = 0;
    // Top of the marked band in drop mode 1, otherwise the middle of the line between rows. Kinds
    // 3 and 4 do not use it.
    double m_feedbackY = 0;
    // Set by SetListData once the drawing area is linked; Relaid in the list control leaves the
    // layout alone while it is 0.
    int32_t m_attached = 0;
    int32_t m_moved = 0;
    // Holds the gesture's cursor; owned.
    AcquireModalCursor *m_modalCursor = nullptr;
    CursorSpec m_gestureCursor;
    ZTWString m_valueBefore;
    int32_t m_choiceBefore = -1;
    int32_t m_checkBefore = 0;
    // Height of each data row that passes the filter. It starts out equal to the header's height
    // but is independent of it.
    double m_rowHeight = 20.0;
    // Reported by HasChildControls, so it has to be in step with whether the editor is on show.
    int32_t m_editorShown = 0;
    ZTWString m_oneRowText;
    ZTWString m_rowsText;
    double m_lastPressX = 0, m_lastPressY = 0;
};
