// The provider's data, its grid answers, the binding to a model and the drawing of cells, column
// backgrounds and gesture feedback.
#include "host/ui/listbox/InListBoxDataProvider.h"

#include <cmath>

#include "base/core/list/MCDataBas2.h"
#include "base/core/list/ZTCellRenderer2.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/listbox/InListBox.h"
#include "host/ui/listbox/IxWStringRenderImpl.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/AcquireModalCursor.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace {

constexpr int32_t kDepth = 9999;

// The tolerance absorbs rounding in channels that come from divisions by 255.
bool IsWhite(const InRGBColor &c) {
    return std::fabs(c.red - 1) <= 1e-8 && std::fabs(c.green - 1) <= 1e-8 && std::fabs(c.blue - 1) <= 1e-8;
}

// The text before the first line feed, then before the first carriage return.
ZTWString FirstLine(const ZTWString &text) {
    // Both cuts run in turn: a text "a\r\nb" becomes "a\r" at the line feed and then "a" at the
    // carriage return.
    ZTWString out = text;
    const int32_t lf = out.FindChar(u'\n');
    if (lf >= 0)
        out = out.Mid(0, lf);
    const int32_t cr = out.FindChar(u'\r');
    if (cr >= 0)
        out = out.Mid(0, cr);
    return out;
}

// One line of a cell in the current colour, placed by the column's whole flag word, its baseline
// a line below the top, cut with an ellipsis when too wide.
void DrawString(InCustomGraphicsPort &port, const ZTWString &text, int32_t flags, double x, double y, double w,
                double h) {
    IxWStringRenderImpl renderer(text, static_cast<int16_t>(flags), 0, 3, 0);
    renderer.Draw(static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(w), static_cast<int32_t>(h),
                  port);
}

} // namespace

// The list control is created along with the provider and lent to whichever model is bound later;
// it reaches back through the pointer passed here.
InListBoxDataProvider::InListBoxDataProvider(IPMUnknown *boss)
    : CPMUnknown<IInListBoxDataProvider>(boss), m_listControl(new InListBox(this)) {
    m_selection.SetSorted(1);
    m_gestureCursor.cursorId = -2;
}

InListBoxDataProvider::~InListBoxDataProvider() {
    // The model still points at the list control, so that link is cut before the control is
    // deleted. This calls into the model, which therefore has to be alive when the provider goes.
    if (m_listControl && m_model)
        m_model->SetListControl(nullptr);
    delete m_listControl;
    delete m_modalCursor;
}

int32_t InListBoxDataProvider::HasHeader() {
    return m_model && m_model->HasHeaderRow() ? 1 : 0;
}

// The header row has no record and gives 0, as does a missing model. With a header, control row 3
// asks for the key of model row 2.
int32_t InListBoxDataProvider::KeyOfRow(int32_t row) {
    if (!m_model || (HasHeader() && row == 0))
        return 0;
    return m_model->GetRowKey(ModelRow(row));
}

// Counts control rows: 5 model rows under a header give 6. A model without columns gives 0, with
// no header row either.
int32_t InListBoxDataProvider::GetRowCount() {
    if (!m_model || m_model->GetColumnCount() <= 0)
        return 0;
    return m_model->GetRowCount() + HasHeader();
}

int32_t InListBoxDataProvider::GetColumnCount() {
    return m_model ? m_model->GetColumnCount() : 0;
}

// Both ends are included, and a last beyond the final column is cut off there. Hidden columns add
// 0.
double InListBoxDataProvider::GetColumnsWidth(int32_t first, int32_t last) {
    double sum = 0;
    const int32_t n = GetColumnCount();
    for (int32_t i = first; i < n && i <= last; ++i)
        sum += GetColumnWidth(i);
    return sum;
}

double InListBoxDataProvider::GetRowsHeight(int32_t first, int32_t last) {
    double sum = 0;
    const int32_t n = GetRowCount();
    // Without a filter every model row has the one height: the sum is a product, so that the long
    // lists (the logs) do not pay a pass over all rows for each row they add, select or drop.
    if (first >= 0 && (!m_model || !m_model->m_anyFilter)) {
        // Has to give the same sum as adding up GetRowHeight. With 10 control rows, a header and
        // the default height, rows 0 to 3 give end 3 and 4 rows; the header takes 20 and the other
        // three 60, so 80.
        const int32_t end = last < n - 1 ? last : n - 1;
        if (end < first)
            return 0.0;
        int32_t rows = end - first + 1;
        if (first == 0 && HasHeader()) {
            sum = kHeaderHeight;
            --rows;
        }
        return sum + rows * m_rowHeight;
    }
    // With a filter the heights differ, since filtered rows count 0, so each row has to be asked.
    for (int32_t i = first; i < n && i <= last; ++i)
        sum += GetRowHeight(i);
    return sum;
}

// A filtered row keeps its index and merely gets height 0, so a filter does not shift row numbers
// in the selection or the current cell.
double InListBoxDataProvider::GetRowHeight(int32_t row) {
    if (HasHeader() && row == 0)
        return kHeaderHeight;
    return IsRowVisible(row) ? m_rowHeight : 0.0;
}

// The model keeps widths by column id, not by position, so the position is translated first. A
// hidden column keeps its position with width 0.
double InListBoxDataProvider::GetColumnWidth(int32_t column) {
    if (!m_model || !IsColumnVisible(column))
        return 0.0;
    return m_model->GetColumnWidth(m_model->GetColumnIdAt(column));
}

// The header row is exempt from filtering. Testing m_anyFilter first spares the key lookup in
// unfiltered lists.
int32_t InListBoxDataProvider::IsRowVisible(int32_t row) {
    if (!m_model || (HasHeader() && row == 0) || !m_model->m_anyFilter)
        return 1;
    return m_model->RowPassesFilter(KeyOfRow(row)) ? 1 : 0;
}

int32_t InListBoxDataProvider::IsColumnVisible(int32_t column) {
    if (!m_model)
        return 1;
    return (m_model->GetColumnFlags(m_model->GetColumnIdAt(column)) & MCDataBas2::kColumnHidden) == 0 ? 1 : 0;
}

// The header row stays fixed. The hit tests scan rows below the bound, so the bound is the number
// of control rows: every data row, the last one too, can be hit, with or without a header.
int32_t InListBoxDataProvider::GetScrollRows(int32_t &first, int32_t &bound) {
    first = 0;
    bound = 0;
    if (!m_model || m_model->GetColumnCount() <= 0)
        return 0;
    // With a header and 4 model rows, first is 1 and bound is 5. The return value repeats first,
    // so it is 0 without a header even when there are rows to scroll.
    first = HasHeader();
    bound = GetRowCount();
    return first;
}

int32_t InListBoxDataProvider::GetScrollColumns(int32_t &first, int32_t &bound) {
    first = 0;
    bound = 0;
    if (!m_model)
        return 0;
    // No column is fixed, so first stays 0 and the bound is the full column count, hidden columns
    // included.
    bound = m_model->GetColumnCount();
    return 1;
}

IControlView *InListBoxDataProvider::FindChild(WidgetID id) {
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    return panel ? panel->FindWidget(id, kDepth) : nullptr;
}

// The change carries no data, so an observer has to ask the provider for the selection or the cell
// it concerns.
void InListBoxDataProvider::Notify(ClassID change) {
    InterfacePtr<ISubject> subject(this, ISubject::kDefaultIID);
    if (subject)
        subject->Change(change, IInListBoxDataProvider::kDefaultIID, nullptr);
}

void InListBoxDataProvider::SetListData(MCDataBas2 *model) {
    // Rows and columns of the old model mean nothing in the new one. Binding the same model again
    // keeps the selection and the current cell.
    if (model != m_model) {
        m_selection.FreeBlock();
        m_currentRow = -1;
        m_currentColumn = -1;
    }
    // The old model must let go of the list control, or its later requests would act on the new
    // model's rows.
    if (m_model && m_model != model)
        m_model->SetListControl(nullptr);
    m_model = model;
    if (m_model)
        m_model->SetListControl(m_listControl);
    // The model stays bound even if the drawing area or its link is not found; only linking,
    // attaching and layout are left out then.
    IControlView *area = FindChild(inid::kWidgetDrawingArea);
    InterfacePtr<IInCustomCtrlDataProvider> link(area, IInCustomCtrlDataProvider::kDefaultIID);
    if (!area || !link)
        return;
    // The drawing area finds its provider through this interface id; without a model it gets the
    // invalid id.
    link->SetProviderLink(model ? IInListBoxDataProvider::kDefaultIID : kInvalidInterfaceID);
    // Until this flag is set, Reload and Redraw of the list control do no layout.
    SetAttached(1);
    Relayout();
}

void InListBoxDataProvider::DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cellIn,
                                     const PMRect &visibleIn) {
    // The cell in editing is not painted here. The edited indexes are -1 while there is none,
    // which matches no real cell.
    if ((row == m_editedRow && column == m_editedColumn) || !m_model)
        return;
    PMRect cell = cellIn, visible = visibleIn;
    MCDataBas2 &model = *m_model;
    const int32_t id = model.GetColumnIdAt(column);
    const int32_t flags = model.GetColumnFlags(id);
    const bool header = HasHeader() && row == 0;
    // The header must not reach ModelRow, which would turn row 0 into -1.
    const int32_t key = header ? 0 : model.GetRowKey(ModelRow(row));
    const bool selected = IsRowSelected(row) != 0;
    const bool current = IsCurrentCell(row, column) != 0;

    // Trailing hidden columns do not count: with columns 0 to 3 and 3 hidden, column 2 is the
    // last. Its cell is stretched to the right edge of the port's frame, so that its fill leaves
    // no gap there.
    bool last = true;
    for (int32_t c = column + 1; c < GetColumnCount(); ++c)
        if (IsColumnVisible(c))
            last = false;
    if (last)
        cell = PMRect(cell.Left(), cell.Top(), port.m_frame.Right(), cell.Bottom());

    // In drop mode 1 the target row itself is marked: its green replaces the cell colour below and
    // also keeps the selection fill away further down.
    const bool dropRow = m_feedbackKind == 1 && m_dropMode == 1 && row == m_dropRow + 1;
    if (!header) {
        InRGBColor fill{1, 1, 1};
        if (dropRow) {
            fill = selected ? InRGBColor{0, 0.6, 0} : InRGBColor{0, 0.9, 0};
        } else {
            // Codes 1 to 3 are fixed colours; -1, 4 and 5 take the column's colour, scaled from 0
            // to 255 down to 0 to 1. Other codes leave the cell white.
            switch (model.GetCellColor(id, key)) {
            case 1:
                fill = {1, 0, 0};
                break;
            case 2:
                fill = {1, 1, 0};
                break;
            case 3:
                fill = {0, 1, 0};
                break;
            case -1:
            case 4:
            case 5: {
                int16_t r = 0, g = 0, b = 0;
                model.GetColumnColor(id, r, g, b);
                fill = {r / 255.0, g / 255.0, b / 255.0};
                break;
            }
            default:
                break;
            }
        }
        // White is not painted, so whatever is already on the port stays visible.
        if (!IsWhite(fill))
            port.FillRect(fill, cell);
    }
    PMRect content(cell.Left() + kInset, cell.Top() + kInset, cell.Right() - kInset, cell.Bottom() - kInset);

    bool grey = false;
    // A cell goes grey only if the model has editable cells at all, a header is shown, the column
    // asks for it and the model names no editor for this cell. The two out values are not used.
    if (model.HasEditableCells() && HasHeader() && !header && (flags & MCDataBas2::kColumnGreyReadOnly)) {
        int32_t editFlags = 0, limit = 0;
        grey = model.GetCellEditor(id, key, editFlags, limit) == 0;
    }
    InRGBColor colour15{0, 0, 0};
    InterfacePtr<IInterfaceColors> colours(GetExecutionContextSession(), IInterfaceColors::kDefaultIID);
    if (colours)
        colours->GetRGBColor(15, colour15.red, colour15.green, colour15.blue);
    InRGBColor text{1, 1, 1};
    if (colours && HasHeader() && row == 0 && column == model.GetSortColumn())
        port.DrawSortMarker(colour15, content, model.m_sortDescending == 0 ? 1 : 0);
    // Without the colour interface a selected cell is drawn like an unselected one.
    if (colours && selected) {
        if (!header) {
            if (last)
                visible = PMRect(visible.Left(), visible.Top(), port.m_frame.Right(), visible.Bottom());
            InRGBColor selection;
            InCustomGraphicsPort::GetUIColor(2, selection);
            // The fill is skipped on the drop row, where the green must stay visible, but the text
            // still takes its selected colour.
            if (!dropRow)
                port.FillRect(selection, visible);
            if (grey)
                text = colour15;
            else
                InCustomGraphicsPort::GetUIColor(4, text);
        } else {
            InCustomGraphicsPort::GetUIColor(3, text);
        }
        // The frame is drawn only within the selected branch, so a current cell whose row is not
        // selected shows none.
        if (current)
            port.FrameRect(text, content, 0, 0);
    } else if (grey) {
        text = colour15;
    } else {
        InCustomGraphicsPort::GetUIColor(3, text);
    }

    const double x = std::trunc(content.Left()), y = std::trunc(content.Top());
    double w = std::trunc(content.Width());
    const double h = std::trunc(content.Height());
    if (!header) {
        // A cell graphic takes over the content entirely: the text of such a cell is not even
        // asked for.
        if (ZTCellRenderer2 *renderer = model.GetCellGraphic(id, key)) {
            renderer->Draw(int32_t(x), int32_t(y), int32_t(w), int32_t(h), port);
            return;
        }
        const ZTWString shown = FirstLine(model.GetCellText(id, key));
        if (!shown.IsEmpty()) {
            port.SetColor(text);
            DrawString(port, shown, flags, x, y, w, h);
        }
        return;
    }
    // Leaves room for the sort marker, so that a title 96 wide is cut at 86 or 90.
    if (column == model.GetSortColumn())
        w -= flags == 2 ? 10 : 6;
    const ZTWString title = model.GetColumnTitle(id);
    if (!title.IsEmpty()) {
        port.SetColor(text);
        DrawString(port, title, flags, x, y, w, h);
    }
}

void InListBoxDataProvider::DrawColumnBackground(InCustomGraphicsPort &port, int32_t column, const PMRect &rect) {
    if (!m_model)
        return;
    int16_t r = 0, g = 0, b = 0;
    m_model->GetColumnColor(m_model->GetColumnIdAt(column), r, g, b);
    // A white column is left unpainted; the test is on the whole numbers, before scaling, so it
    // needs no tolerance.
    if (r != 255 || g != 255 || b != 255)
        port.FillRect(InRGBColor{r / 255.0, g / 255.0, b / 255.0}, rect);
}

void InListBoxDataProvider::DrawFeedback(InCustomGraphicsPort &port, const PMRect &frame) {
    const InRGBColor black{0, 0, 0};
    if (m_feedbackKind == 4 || m_feedbackKind == 3) {
        // Kinds 3 and 4 look alike: a vertical bar 4 wide, centred on m_feedbackX, over the full
        // height of the frame.
        port.FillRect(black, PMRect(m_feedbackX - 2, frame.Top(), m_feedbackX + 2, frame.Bottom()));
        RefreshTrackingCursor();
    } else if (m_feedbackKind == 1) {
        RefreshTrackingCursor();
        if (m_dropMode == 1) {
            // The -1 test has to come first, since -1 + 1 would ask about control row 0.
            const bool selected = m_dropRow != -1 && IsRowSelected(m_dropRow + 1);
            // Here m_feedbackX holds a height, not a position: with m_feedbackY 40 and m_feedbackX
            // 20 the band runs from 42 to 58.
            port.FillRect(selected ? InRGBColor{0, 0.6, 0} : InRGBColor{0, 0.9, 0},
                          PMRect(frame.Left() + 2, m_feedbackY + 2, frame.Right() - 2, m_feedbackY + m_feedbackX - 2));
        } else {
            port.FillRect(black, PMRect(frame.Left(), m_feedbackY - 2, frame.Right(), m_feedbackY + 2));
        }
    }
}
