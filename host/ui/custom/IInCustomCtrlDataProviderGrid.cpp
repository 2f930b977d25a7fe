// The provider interface's hit tests and the geometry and redrawing that every concrete provider
// shares: rows and columns are placed from 0 at the content's top left and cut to the area's frame.
#include <cstddef>

#include "base/core/misc/ZTDiscard.h"
#include "host/ui/custom/IInCustomCtrlDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace iin_custom_ctrl_data_provider_grid {

constexpr int32_t kDepth = 9999;
constexpr double kTolerance = 1e-8;

// The drawing area of the provider's own panel; null without panel or area. Not counted.
IControlView *FindArea(const IPMUnknown *self) {
    InterfacePtr<IPanelControlData> panel(self, IPanelControlData::kDefaultIID);
    return panel ? panel->FindWidget(inid::kWidgetDrawingArea, kDepth) : nullptr;
}

struct Span {
    double from = 0;
    double to = 0;
};

// One axis of a hit test: fixed items from 0, scrolling ones from first, up to the bound; the
// shown test is skipped for rows.
struct AxisScan {
    int32_t first = 0;
    int32_t bound = 0;
    double start = 0;
    double end = 0;
    double at = 0;
};

template <class Size, class Shown> int32_t Scan(const AxisScan &axis, Size size, Shown shown, Span &span) {
    int32_t hit = -1;
    double m = axis.start, t = axis.start;
    auto test = [&](int32_t i) {
        t += size(i);
        if (m <= axis.at + kTolerance && axis.at <= t + kTolerance) {
            hit = i;
            span = {m, t};
        }
    };
    for (int32_t r = 0; hit == -1 && t < axis.end - kTolerance && r < axis.first; ++r) {
        if (!shown(r))
            continue;
        test(r);
        if (r < axis.bound - 1)
            m = t;
    }
    for (int32_t r = axis.first; hit == -1 && t < axis.end - kTolerance && r < axis.bound; ++r) {
        if (!shown(r))
            continue;
        test(r);
        if (r < axis.bound)
            m = t;
    }
    if (hit == -1 && axis.bound != -1) {
        hit = axis.bound;
        span = {m, t};
    }
    return hit;
}

} // namespace iin_custom_ctrl_data_provider_grid

int32_t IInCustomCtrlDataProvider::RowFromPoint(const PMPoint &point, int32_t &row, PMRect &rect) {
    row = -1;
    rect = PMRect();
    using namespace iin_custom_ctrl_data_provider_grid;
    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    IControlView *area = FindArea(this);
    if (!own || !area)
        return 0;
    const PMRect frame = own->GetFrame(), areaFrame = area->GetFrame();
    const double top = areaFrame.Top() + frame.Top() - GetScrollY();
    AxisScan rows;
    (void)GetScrollRows(rows.first, rows.bound);
    rows.start = top;
    rows.end = areaFrame.Bottom() + frame.Top() - GetScrollY();
    rows.at = point.Y();
    Span span;
    row = Scan(
        rows, [this](int32_t r) { return GetRowHeight(r); }, [](int32_t) { return true; }, span);
    if (row != -1)
        rect = PMRect(0, span.from, 0, span.to);
    return row != -1 ? 1 : 0;
}

int32_t IInCustomCtrlDataProvider::CellFromPoint(const PMPoint &point, int32_t &row, int32_t &column, PMRect &rect) {
    row = -1;
    column = -1;
    rect = PMRect();
    using namespace iin_custom_ctrl_data_provider_grid;
    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    IControlView *area = FindArea(this);
    if (!own || !area)
        return 0;
    const PMRect frame = own->GetFrame(), areaFrame = area->GetFrame();
    const double dx = frame.Left() - GetScrollX(), dy = frame.Top() - GetScrollY();
    AxisScan rows;
    (void)GetScrollRows(rows.first, rows.bound);
    rows.start = areaFrame.Top() + dy;
    rows.end = areaFrame.Bottom() + dy;
    rows.at = point.Y();
    Span vertical;
    row = Scan(
        rows, [this](int32_t r) { return GetRowHeight(r); }, [](int32_t) { return true; }, vertical);
    AxisScan columns;
    (void)GetScrollColumns(columns.first, columns.bound);
    columns.start = areaFrame.Left() + dx;
    columns.end = areaFrame.Right() + dx;
    columns.at = point.X();
    Span horizontal;
    column = Scan(
        columns, [this](int32_t c) { return GetColumnWidth(c); }, [this](int32_t c) { return IsColumnVisible(c) != 0; },
        horizontal);
    rect = PMRect(column != -1 ? horizontal.from : 0, row != -1 ? vertical.from : 0, column != -1 ? horizontal.to : 0,
                  row != -1 ? vertical.to : 0);
    return row != -1 && column != -1 ? 1 : 0;
}

int32_t IInCustomCtrlDataProvider::GetRowExtent(int32_t row, int32_t, double &top, double &height) {
    using namespace iin_custom_ctrl_data_provider_grid;
    double t = 0, bottom = 0;
    if (IControlView *area = FindArea(this)) {
        const PMRect f = area->GetFrame();
        int32_t first = 0, bound = 0;
        (void)GetScrollRows(first, bound);
        bottom = GetRowsHeight(0, row) - (row >= first ? GetScrollY() : 0.0);
        t = bottom - GetRowHeight(row);
        if (f.Top() - kTolerance > t)
            t = f.Top();
        if (f.Bottom() + kTolerance < bottom)
            bottom = f.Bottom();
    }
    top = t;
    height = bottom - t;
    return 0;
}

int32_t IInCustomCtrlDataProvider::GetCellRect(int32_t row, int32_t column, int32_t, int32_t, PMRect &rect) {
    using namespace iin_custom_ctrl_data_provider_grid;
    rect = PMRect();
    IControlView *area = FindArea(this);
    if (!area)
        return 0;
    const PMRect f = area->GetFrame();
    int32_t firstRow = 0, firstColumn = 0, bound = 0;
    (void)GetScrollRows(firstRow, bound);
    (void)GetScrollColumns(firstColumn, bound);
    double bottom = GetRowsHeight(0, row) - (row >= firstRow ? GetScrollY() : 0.0);
    double top = bottom - GetRowHeight(row);
    double right = GetColumnsWidth(0, column) - (column >= firstColumn ? GetScrollX() : 0.0);
    double left = right - GetColumnWidth(column);
    if (f.Left() - kTolerance > left)
        left = f.Left();
    if (f.Top() - kTolerance > top)
        top = f.Top();
    if (f.Right() + kTolerance < right)
        right = f.Right();
    if (f.Bottom() + kTolerance < bottom)
        bottom = f.Bottom();
    rect = PMRect(left, top, right, bottom);
    return 0;
}

void IInCustomCtrlDataProvider::InvalidateRows(int32_t first, int32_t count) {
    using namespace iin_custom_ctrl_data_provider_grid;
    IControlView *area = FindArea(this);
    if (!area || !IsAttached())
        return;
    const PMRect f = area->GetFrame();
    int32_t firstRow = 0, bound = 0;
    (void)GetScrollRows(firstRow, bound);
    double top = GetRowsHeight(0, first) - (first >= firstRow ? GetScrollY() : 0.0) - GetRowHeight(first);
    double bottom = top + GetRowsHeight(first, first + count - 1);
    if (top - kTolerance > f.Bottom())
        top = f.Bottom();
    if (bottom - kTolerance > f.Bottom())
        bottom = f.Bottom();
    if (bottom - kTolerance > top)
        area->Invalidate(PMRect(f.Left(), top, f.Right(), bottom));
}

void IInCustomCtrlDataProvider::InvalidateRowList(const std::vector<int32_t> &rows) {
    int32_t start = 0, length = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (length > 0 && rows[i] != rows[i - 1] + 1) {
            InvalidateRows(start, length);
            length = 0;
        }
        if (length == 0)
            start = rows[i];
        ++length;
    }
    if (length > 0)
        InvalidateRows(start, length);
}

void IInCustomCtrlDataProvider::InvalidateColumns(int32_t first, int32_t count) {
    using namespace iin_custom_ctrl_data_provider_grid;
    IControlView *area = FindArea(this);
    if (!area || !IsAttached())
        return;
    const PMRect f = area->GetFrame();
    // Fixed columns are placed as scrolling ones here.
    double left = GetColumnsWidth(0, first) - GetColumnWidth(first) - GetScrollX();
    double right = first + count == GetColumnCount() ? f.Right() : left + GetColumnsWidth(first, first + count - 1);
    if (left - kTolerance > f.Right())
        left = f.Right();
    if (right - kTolerance > f.Right())
        right = f.Right();
    if (right - kTolerance > left)
        area->Invalidate(PMRect(left, f.Top(), right, f.Bottom()));
}

void IInCustomCtrlDataProvider::InvalidateCell(int32_t row, int32_t column, int32_t, int32_t span) {
    IControlView *area = iin_custom_ctrl_data_provider_grid::FindArea(this);
    if (!area || !IsAttached())
        return;
    PMRect cell;
    ZTDiscard(GetCellRect(row, column, 0, 0, cell), "it cannot fail; without an area the rect is empty");
    if (column + span == GetColumnCount())
        cell = PMRect(cell.Left(), cell.Top(), area->GetFrame().Right(), cell.Bottom());
    area->Invalidate(cell);
}

void IInCustomCtrlDataProvider::InvalidateArea() {
    IControlView *area = iin_custom_ctrl_data_provider_grid::FindArea(this);
    if (area && IsAttached())
        area->Invalidate();
}

void IInCustomCtrlDataProvider::SetScrollBarRange(IControlView *bar, int32_t total, int32_t visible) {
    if (!bar)
        return;
    const int32_t range = total - visible > 0 ? total - visible : 0;
    if (range > 0 && !bar->IsEnabled())
        bar->Enable(1, 1);
    else if (range == 0 && bar->IsEnabled())
        bar->Disable(1);
    InterfacePtr<ICounterControlData> counter(bar, ICounterControlData::kDefaultIID);
    if (counter && counter->GetMaximum() != range)
        counter->SetMaximum(range);
}

int32_t IInCustomCtrlDataProvider::CountFittingRows(const PMRect &rect) {
    double h = rect.Height();
    int32_t first = 0, bound = 0;
    (void)GetScrollRows(first, bound);
    int32_t count = 0;
    for (int32_t row = GetRowCount() - 1; row >= first; --row) {
        h -= GetRowHeight(row);
        if (h < -1e-8)
            break;
        ++count;
    }
    return count;
}
