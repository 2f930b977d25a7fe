// The list box's mouse gestures: selecting clicks, header clicks that sort, header drags that move
// a column, border drags that resize one, Alt-drags that reorder the selected rows, autoscrolling,
// double and context clicks, the wheel and the drop feedback.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/ui/listbox/InListBoxDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/AcquireModalCursor.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_list_box_gestures {

constexpr int32_t kResizeCursor = 396;
constexpr int32_t kMoveCursor = 370;
constexpr int32_t kFixedCursor = 371;
// Keeps rounding noise from starting a scroll when the pointer lies exactly on the margin.
constexpr double kGestureTolerance = 1e-8;

struct GestureKeys {
    bool shift = false;
    bool control = false;
    bool alt = false;
    // True for a press with a modifier; such presses neither start cell editing nor update the
    // remembered press position.
    bool any() const { return shift || control || alt; }
};

// The event's modifier keys; the alternative values of each key are taken too.
GestureKeys GestureKeysOf(const IEvent *e) {
    // A missing event counts as no modifiers. A value of 9 is 8 plus 1 and so gives control and
    // shift.
    const int32_t m = e ? e->GetModifiers() : 0;
    return GestureKeys{(m & (16 | 1)) != 0, (m & (32 | 8)) != 0, (m & (64 | 4)) != 0};
}

} // namespace in_list_box_gestures

using namespace in_list_box_gestures;

// Redraws everything between the old and the new position, whichever is larger, both ends
// included: for 5 and 2 that is four items starting at 2. This wipes the old feedback and paints
// the new one.
void InListBoxDataProvider::RedrawRange(int32_t a, int32_t b, int32_t rows) {
    const int32_t low = std::min(a, b), count = std::abs(a - b) + 1;
    if (rows)
        InvalidateRows(low, count);
    else
        InvalidateColumns(low, count);
}

// Any cursor still held is released first, so there is at most one at a time. Without the cursor
// service m_modalCursor stays null and the gesture goes on with the ordinary cursor. Each call
// needs a matching EndTracking, which EndGesture makes.
void InListBoxDataProvider::BeginTracking(int32_t cursor) {
    delete m_modalCursor;
    m_modalCursor = nullptr;
    CursorSpec spec;
    spec.cursorId = cursor;
    spec.pluginId = hostid::kHostUiResourcesPlugIn;
    InterfacePtr<ICursorDisplay> service(GetExecutionContextSession(), ICursorDisplay::kDefaultIID);
    if (service) {
        m_modalCursor = new AcquireModalCursor(service.get(), 3);
        InterfacePtr<ICursorRoutines> utils(
            static_cast<ICursorRoutines *>(UtilsBoss::QueryUtils(ICursorRoutines::kDefaultIID)));
        if (utils)
            utils->SetCursor(spec);
        m_modalCursor->ChangeCursor(spec);
    }
    // Kept even without a modal cursor; RefreshTrackingCursor uses it to set the same cursor
    // again.
    m_gestureCursor = spec;
}

// The modal cursor is deleted before the default cursor is asked for, and a second call does
// nothing because the pointer is null by then.
void InListBoxDataProvider::EndTracking() {
    if (!m_modalCursor)
        return;
    delete m_modalCursor;
    m_modalCursor = nullptr;
    InterfacePtr<ICursorRoutines> utils(
        static_cast<ICursorRoutines *>(UtilsBoss::QueryUtils(ICursorRoutines::kDefaultIID)));
    if (utils)
        utils->SetDefaultCursor();
}

// Redraws during the gesture would leave the cursor to the host; it is set again.
void InListBoxDataProvider::RefreshTrackingCursor() {
    if (!m_modalCursor)
        return;
    InterfacePtr<ICursorRoutines> utils(
        static_cast<ICursorRoutines *>(UtilsBoss::QueryUtils(ICursorRoutines::kDefaultIID)));
    if (utils)
        utils->SetCursor(m_gestureCursor);
    m_modalCursor->ChangeCursor(m_gestureCursor);
}

// Returns the gesture state to idle, with -1 for no row or column. Callers must finish using the
// pressed and tracked positions first, as they are lost here. The full redraw comes last so that
// it paints without feedback.
void InListBoxDataProvider::EndGesture() {
    EndTracking();
    m_moved = 0;
    m_gesture = 0;
    m_feedbackKind = 0;
    m_pressedColumn = m_pressedRow = m_trackedColumn = m_trackedRow = -1;
    m_pressCoordinate = 0;
    m_feedbackX = 0;
    m_feedbackY = 0;
    InvalidateArea();
}

// Decides by part what a press means. Parts 4, 1 and 6 can start the gestures 4 (resize), 1 (row
// drag) and 3 (header), which OnMouseDrag follows and OnLButtonUp completes. Part 6 also handles
// editing and selection, and parts 7 and 2 deal with presses away from the cells.
int16_t InListBoxDataProvider::OnLButtonDown(IEvent *e, int32_t row, int32_t col, const PMRect &r, const PMPoint &p,
                                             int32_t part) {
    if (!m_model)
        return 0;
    MCDataBas2 &model = *m_model;
    const GestureKeys keys = GestureKeysOf(e);
    const int32_t multi = model.GetCellClickOption(), rowDrag = model.CanMoveRows(),
                  headerClicks = model.HeaderAcceptsClicks();
    // Drops whatever an earlier press left behind, so a press that starts no gesture makes the
    // next OnLButtonUp return at once.
    m_pressedColumn = m_trackedColumn = m_pressedRow = m_trackedRow = -1;
    m_gesture = 0;
    const auto flagsOf = [&](int32_t c) { return model.GetColumnFlags(model.GetColumnIdAt(c)); };

    if (part == 4) {
        // A border is named by the column to its right, and the column before it is resized:
        // pressing border 3 checks the flags of column 2, and OnLButtonUp changes the width of
        // column 2.
        if (col < GetColumnCount() && !(flagsOf(col - 1) & MCDataBas2::kColumnFixedWidth)) {
            m_pressedColumn = m_trackedColumn = col;
            m_gesture = 4;
            m_feedbackKind = 4;
            // The start position is kept apart from the moving feedback position, because the new
            // width is computed from the distance between press and release.
            m_pressCoordinate = p.X();
            m_feedbackX = p.X();
            m_feedbackY = p.Y();
            BeginTracking(kResizeCursor);
            InvalidateColumns(col, 1);
            return 1;
        }
        return 0;
    }
    if (part == 1) {
        // The header row is selected after a sort; it never moves, and Alt on it sets the second
        // sort key.
        if (keys.alt && rowDrag && IsRowSelected(row) && !(HasHeader() && row == 0)) {
            m_pressedRow = m_trackedRow = row;
            m_gesture = 1;
            m_feedbackKind = 1;
            m_pressCoordinate = p.Y();
            m_feedbackX = r.Left() - 1;
            m_feedbackY = r.Top() - 1;
            BeginTracking(kResizeCursor);
            InvalidateRows(row, 1);
            return 1;
        }
        return 0;
    }
    if (part == 6) {
        if (!keys.any()) {
            m_lastPressX = p.X();
            m_lastPressY = p.Y();
        }
        const bool header = HasHeader() && row == 0;
        if (header && headerClicks) {
            m_pressedColumn = col;
            m_gesture = 3;
            // A leading column can be clicked to sort but not moved, so it gets the fixed cursor
            // and no drag feedback.
            if (!(flagsOf(col) & MCDataBas2::kColumnLeading)) {
                m_trackedColumn = col;
                m_feedbackKind = 3;
                m_pressCoordinate = p.X();
                m_feedbackX = r.Left() - 1;
                m_feedbackY = r.Top() - 1;
                BeginTracking(kMoveCursor);
            } else {
                BeginTracking(kFixedCursor);
            }
            InvalidateColumns(col, 1);
            return 1;
        }
        InterfacePtr<IControlView> view(this, IControlView::kDefaultIID);
        if (!view || !view->IsEnabled())
            return 0;
        // The first plain press on a cell makes it current; only a further press on the current
        // cell opens the editor. The header and presses with a modifier never do.
        if (model.HasEditableCells() && !header && IsCurrentCell(row, col) && !keys.any()) {
            BeginCellEditing(e, row, col, m_model);
            // The editor covers the cell: the list's pending redraw would draw over it.
            view->Validate();
            return 1;
        }
        if (!header && multi && (keys.control || keys.shift)) {
            if (GetClickSelects()) {
                if (keys.control) {
                    // Control toggles this one row and leaves the rest of the selection alone.
                    SelectRow(row, 1, IsRowSelected(row) ? 0 : 1, 1);
                } else {
                    // Shift selects a range from an anchor. Row 0 is deselected first because a
                    // sort leaves the header row selected and it must not serve as the anchor.
                    SelectRow(0, 1, 0, 0);
                    while (m_selection.GetCount() >= 2)
                        SelectRow(m_selection.GetAt(1), 1, 0, 0);
                    // The loop above has cut the selection down to its first entry, which is the
                    // anchor. With anchor 6 and a press on row 3, the list is emptied and rows 3
                    // to 6 are added in ascending order; only row 6 passes 1 as the last argument.
                    if (m_selection.GetCount() == 1) {
                        const int32_t anchor = m_selection.GetAt(0);
                        m_selection.FreeBlock();
                        const int32_t low = std::min(anchor, row), high = std::max(anchor, row);
                        for (int32_t i = low; i <= high; ++i)
                            SelectRow(i, 1, 1, i == high ? 1 : 0);
                        InvalidateArea();
                    } else {
                        SelectRow(row, 1, 1, 1);
                    }
                }
            }
            return 1;
        }
        // A press on a selected row keeps the selection, so that the rows can be dragged together;
        // it only moves the current cell.
        if (!IsCurrentCell(row, col) && GetClickSelects()) {
            if (!IsRowSelected(row))
                ClearSelection(0);
            SelectCell(row, col, 1, 1, 1);
        }
        return 0;
    }
    // A press here arms the flag, so the next press on the empty area only disarms it, and the one
    // after that may clear the selection.
    if ((part == 7 && row != -1 && col != -1) || part == 2) {
        m_emptyClickArmed = 1;
        return 0;
    }
    if (part == 7 && row == -1 && col == -1 && !IsEditingCell()) {
        int16_t result = 0;
        if (!m_emptyClickArmed && GetEmptyClickClears()) {
            ClearSelection(1);
            result = 1;
        }
        m_emptyClickArmed = 0;
        return result;
    }
    return 0;
}

// Scrolls by 20 when the pointer is within 20 of an edge or beyond it: with a right edge of 300, X
// 285 scrolls right, while X 280 does not. Part 0 leads here from a resize or a column drag.
int16_t InListBoxDataProvider::AutoscrollHorizontally(const PMRect &r, const PMPoint &p) {
    double delta = 0;
    if (p.X() > r.Right() - 20 + kGestureTolerance)
        delta = 20;
    else if (p.X() < r.Left() + 20 - kGestureTolerance)
        delta = -20;
    if (delta != 0) {
        double moved = 0;
        ScrollHorizontallyBy(delta, moved);
        // The bar reports how far the content shifted, so the feedback moves with it: a scroll
        // from 40 to 60 gives -20 and the marker goes 20 to the left.
        m_feedbackX += moved;
        if (moved != 0)
            InvalidateArea();
    }
    m_moved = 1;
    return 1;
}

int16_t InListBoxDataProvider::AutoscrollVertically(const PMRect &r, const PMPoint &p) {
    double delta = 0;
    if (p.Y() > r.Bottom() - 20 + kGestureTolerance)
        delta = 1;
    else if (p.Y() < r.Top() + 20 - kGestureTolerance)
        delta = -1;
    if (delta != 0) {
        double moved = 0;
        ScrollVerticallyBy(delta, moved);
        // The vertical bar counts rows, so its movement is turned into a distance here: one row
        // down with a row height of 18 moves the marker by -18.
        m_feedbackY += moved * m_rowHeight;
        if (moved != 0)
            InvalidateArea();
    }
    m_moved = 1;
    return 1;
}

// Continues the gesture begun in OnLButtonDown and changes only feedback; the model stays as it is
// until OnLButtonUp. Part 0 scrolls in all three gestures.
int16_t InListBoxDataProvider::OnMouseDrag(IEvent *, int32_t row, int32_t col, const PMRect &r, const PMPoint &p,
                                           int32_t part) {
    if (!m_model)
        return 0;
    if (m_gesture == 4) {
        if (part == 3) {
            m_feedbackX = p.X();
            m_feedbackY = p.Y();
            // Must run before m_trackedColumn is replaced, since it needs the old column to wipe
            // the feedback there.
            RedrawRange(m_trackedColumn, col, 0);
            m_trackedColumn = col;
            m_moved = 1;
        } else if (part == 4) {
            return 1;
        } else if (part == 0) {
            return AutoscrollHorizontally(r, p);
        }
        return 0;
    }
    if (m_gesture == 3) {
        if (m_model->GetColumnFlags(m_model->GetColumnIdAt(m_pressedColumn)) & MCDataBas2::kColumnLeading)
            return 0;
        if (part == 3 && col != m_trackedColumn) {
            m_feedbackX = r.Left() - 1;
            m_feedbackY = r.Top() - 1;
            RedrawRange(m_trackedColumn, col, 0);
            m_trackedColumn = col;
            m_moved = 1;
        } else if (part == 4) {
            return 1;
        } else if (part == 0) {
            return AutoscrollHorizontally(r, p);
        }
        return 0;
    }
    if (m_gesture == 1) {
        // The header row is not a target, so the tracked row stays at the last data row the
        // pointer crossed.
        if (part == 1 && row != m_trackedRow && !(HasHeader() && row == 0)) {
            m_feedbackX = r.Left() - 1;
            m_feedbackY = r.Top() - 1;
            RedrawRange(m_trackedRow, row, 1);
            m_trackedRow = row;
            m_moved = 1;
        } else if (part == 2) {
            return 1;
        } else if (part == 0) {
            return AutoscrollVertically(r, p);
        }
    }
    return 0;
}

// Sorting renumbers the rows, so the selection is saved as row keys, the model is sorted, and the
// keys are turned back into positions. It assumes a header, which OnLButtonUp checks: control row
// n is model row n - 1, and the header's own entry 0 is skipped.
void InListBoxDataProvider::SortByHeader(int32_t col, int32_t alt) {
    MCDataBas2 &model = *m_model;
    ZTKeyArr keys;
    for (int32_t i = 0; i < m_selection.GetCount(); ++i)
        if (m_selection.GetAt(i) != 0)
            (void)keys.Add(model.GetRowKey(m_selection.GetAt(i) - 1));
    if (alt) {
        // A click on the column that already sorts reverses the direction and marks the layout as
        // changed; another column becomes the sort column.
        if (col == model.GetSecondarySortColumn()) {
            model.m_secondarySortDescending = !model.m_secondarySortDescending;
            model.m_layoutChanged = 1;
        } else {
            model.SetSecondarySortColumn(col);
        }
    } else if (col == model.GetSortColumn()) {
        model.m_sortDescending = !model.m_sortDescending;
        model.m_layoutChanged = 1;
    } else {
        model.SetSortColumn(col);
    }
    model.Resort();
    // Starts with 0, so the header row is selected after each sort. A selected control row 3 whose
    // key lands at index 0 comes back as control row 1, and a key the model no longer finds is
    // dropped.
    ZTKeyArr rebuilt;
    rebuilt.SetSorted(1);
    (void)rebuilt.Add(0);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t index = model.GetRowIndex(keys.GetAt(i));
        if (index >= 0)
            ZTDiscard(rebuilt.AddUnique(index + 1), "without memory a selected row is not kept");
    }
    ZTDiscard(m_selection.AssignKeys(rebuilt), "without memory the selection is empty");
    Notify(kSortChanged);
}

int16_t InListBoxDataProvider::OnLButtonUp(IEvent *e, int32_t row, int32_t col, const PMRect &, const PMPoint &p,
                                           int32_t part) {
    if (!m_model || m_gesture == 0)
        return 0;
    MCDataBas2 &model = *m_model;
    // A release on part 0 cancels the gesture. The test stands before the others so that nothing
    // is sorted, moved or resized.
    if (part == 0 && m_modalCursor) {
        EndGesture();
        return 1;
    }
    if (m_gesture == 3 && part == 3) {
        const int32_t flags = model.GetColumnFlags(model.GetColumnIdAt(m_pressedColumn));
        // Release on the pressed column is a click and sorts; release on another column is a drag
        // and moves it. Columns flagged as not sortable ignore the click but still end the
        // gesture.
        if (col == m_pressedColumn) {
            if (HasHeader() && !(flags & MCDataBas2::kColumnNotSortable))
                SortByHeader(col, GestureKeysOf(e).alt);
        } else if (!(flags & MCDataBas2::kColumnLeading)) {
            ZTDiscard(model.MoveColumn(m_pressedColumn, col),
                      "only memory can fail it; the redraw shows the columns as they are");
            Notify(kColumnMoved);
        }
        EndGesture();
        return 1;
    }
    if (m_gesture == 1 && (part == 1 || part == 2)) {
        if (row != m_pressedRow) {
            // With a header, control rows are one ahead of model rows, so dropping on control row
            // 5 gives target 4. The header itself maps to 0, the top of the list.
            const int32_t target = HasHeader() && row != 0 ? row - 1 : row;
            ZTKeyArr rows;
            for (int32_t i = 0; i < m_selection.GetCount(); ++i) {
                const int32_t selected = m_selection.GetAt(i);
                if (HasHeader() && selected == 0)
                    continue;
                (void)rows.Add(ModelRow(selected));
            }
            ZTDiscard(model.MoveRows(target, rows),
                      "a model that cannot move rows keeps them; the redraw shows them as they are");
            Notify(kRowsMoved);
        }
        EndGesture();
        return 1;
    }
    if (m_gesture == 4 && part != 0) {
        const int32_t id = model.GetColumnIdAt(m_pressedColumn - 1);
        // The distance is cut to whole units and the width is kept at 10 or more: 80 with a drag
        // of -75.6 gives 5, which becomes 10.
        int32_t width = model.GetColumnWidth(id) + int32_t(std::trunc(p.X() - m_pressCoordinate));
        if (width < 10)
            width = 10;
        model.SetColumnWidth(id, int16_t(width));
        EndGesture();
        return 1;
    }
    return 0;
}

int16_t InListBoxDataProvider::OnRButtonDown(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) {
    Notify(kContextClick);
    return 1;
}

int16_t InListBoxDataProvider::OnDoubleClick(IEvent *, int32_t row, int32_t col, const PMRect &, const PMPoint &,
                                             int32_t part) {
    // The double click takes over from the presses before it; with the gesture at 0 the release
    // that follows does nothing.
    m_pressedColumn = m_trackedColumn = m_pressedRow = m_trackedRow = -1;
    m_gesture = 0;
    InterfacePtr<IControlView> view(this, IControlView::kDefaultIID);
    if (!m_model || part != 6 || !view || !view->IsEnabled())
        return 0;
    int16_t result = 0;
    if (!IsCurrentCell(row, col)) {
        if (!IsRowSelected(row)) {
            ClearSelection(0);
            // The result is 1 only if the previous selection had to be cleared; a double click on
            // a selected row returns 0 even when the current cell moves.
            result = 1;
        }
        SelectCell(row, col, 1, 1, 1);
    }
    if (!(HasHeader() && row == 0))
        Notify(kDoubleClicked);
    return result;
}

int16_t InListBoxDataProvider::OnMouseWheel(IEvent *e, int32_t, int32_t, const PMRect &, const PMPoint &,
                                            int32_t part) {
    // The list does not scroll while a cell is edited, because the editor panel was placed over
    // the cell once and does not follow the content.
    if (!m_model || part != 7 || IsEditingCell() || !e)
        return 0;
    double motion = e->GetWheelDelta();
    if (std::fabs(motion) < 1e-8)
        return 0;
    // Unless the event forbids it, the motion is divided by 3. The sign is turned because a
    // positive motion goes towards the first row: 6 becomes 2 and lowers the bar by two rows.
    if (!e->GetDoNotDivide())
        motion /= 3;
    double moved = 0;
    ScrollVerticallyBy(-motion, moved);
    return 1;
}

// Shows where a drop would land. A repeated call with the same row and mode returns early, which
// avoids redrawing on each mouse move. Mode 0 removes the mark.
void InListBoxDataProvider::SetDropTarget(int32_t row, int16_t mode) {
    if (row == m_dropRow && mode == m_dropMode)
        return;
    if (mode == 0)
        row = -1;
    IControlView *area = FindChild(inid::kWidgetDrawingArea);
    if (!area)
        return;
    if (row != -1) {
        double top = 0, height = 0;
        ZTDiscard(GetRowExtent(row, 0, top, height), "it cannot fail; without an area the extent is empty");
        // The mark lies on the lower edge of the row: a row at 36 with height 18 in an area
        // starting at 0 gives 54.
        m_feedbackY = area->GetBBox().Top() + top + height;
        m_feedbackX = height;
        m_feedbackKind = 1;
    } else {
        m_feedbackKind = 0;
        m_feedbackY = 0;
        m_feedbackX = 0;
    }
    // The row that loses the mark is redrawn as well as the one that gains it; the old row must
    // therefore be used before it is overwritten below.
    if (m_dropRow != -1)
        InvalidateRows(m_dropRow, 1);
    m_dropRow = row;
    m_dropMode = mode;
    if (m_dropRow != -1)
        InvalidateRows(m_dropRow, 1);
}
