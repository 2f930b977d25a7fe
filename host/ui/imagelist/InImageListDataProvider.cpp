/*
 * Lays a model's items out as a wrapping grid, keeps the selection as a list of item indices and
 * turns mouse input into selection changes. The grid is derived, not stored: columns come from the
 * drawing area's width and rows from the item count, so a new width moves items to other cells.
 * The vertical bar counts rows, not pixels. The provider reaches its model through an InImageList
 * that it owns. Selection changes invalidate the cells concerned and, if asked, notify observers
 * through the subject.
 */
#include "host/ui/imagelist/InImageListDataProvider.h"

#include <cmath>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTDrawPrimitive.h"
#include "base/core/misc/ZTImageListData.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/imagelist/InImageList.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_image_list_data_provider {

constexpr double kImageTolerance = 1e-8;

bool ImageSameRect(const PMRect &a, const PMRect &b) {
    return std::fabs(a.Left() - b.Left()) <= kImageTolerance && std::fabs(a.Top() - b.Top()) <= kImageTolerance &&
           std::fabs(a.Right() - b.Right()) <= kImageTolerance && std::fabs(a.Bottom() - b.Bottom()) <= kImageTolerance;
}

// The minimum is applied last, so it wins if the maximum lies below it: with a range of 0 to -1
// the result is 0.
int32_t ImageClampToBar(ICounterControlData &bar, int32_t value) {
    if (value > bar.GetMaximum())
        value = bar.GetMaximum();
    if (value < bar.GetMinimum())
        value = bar.GetMinimum();
    return value;
}

} // namespace in_image_list_data_provider

using namespace in_image_list_data_provider;

InImageListDataProvider::InImageListDataProvider(IPMUnknown *boss)
    : CPMUnknown<IInImageListDataProvider>(boss), m_list(new InImageList(this)) {}

// The model is detached first, since it may outlive this provider and would keep a pointer to the
// deleted list. A model that already points at another view keeps it.
InImageListDataProvider::~InImageListDataProvider() {
    if (ZTImageListData *model = m_list->GetData(); model && model->GetView() == m_list)
        model->SetView(nullptr);
    m_list->SetData(nullptr);
    delete m_list;
}

ZTImageListData *InImageListDataProvider::GetImageListData() {
    return m_list->GetData();
}

int32_t InImageListDataProvider::Count() {
    ZTImageListData *model = GetImageListData();
    return model ? model->GetCount() : 0;
}

double InImageListDataProvider::ItemWidth() {
    ZTImageListData *model = GetImageListData();
    return model ? double(model->GetCellWidth()) : 0.0;
}

double InImageListDataProvider::ItemHeight() {
    ZTImageListData *model = GetImageListData();
    return model ? double(model->GetCellHeight()) : 0.0;
}

IControlView *InImageListDataProvider::FindChild(WidgetID id) {
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    return panel ? panel->FindWidget(id, 9999) : nullptr;
}

double InImageListDataProvider::ContentWidth() {
    IControlView *area = FindChild(inid::kWidgetDrawingArea);
    return area ? area->GetFrame().Width() : 0.0;
}

void InImageListDataProvider::Notify(ClassID change) {
    InterfacePtr<ISubject> subject(this, ISubject::kDefaultIID);
    if (subject)
        subject->Change(change, IInImageListDataProvider::kDefaultIID, nullptr);
}

// Only whole columns count: an area 250 wide with items 80 wide gives 3. The result is 0 without a
// model, without an area or when one item is wider than the area; there are then no rows either,
// and GetItemIndex answers -1.
int32_t InImageListDataProvider::GetColumnCount() {
    const double w = ItemWidth();
    if (w <= 0)
        return 0;
    return int32_t(std::floor(ContentWidth() / w));
}

// Rounds up so that a partly filled last row counts: 7 items in 3 columns give 2 full rows, and
// since 3 * 2 < 7 the result is 3.
int32_t InImageListDataProvider::GetRowCount() {
    const int32_t columns = GetColumnCount();
    if (columns <= 0)
        return 0;
    const int32_t count = Count();
    return count / columns + (columns * (count / columns) < count ? 1 : 0);
}

double InImageListDataProvider::GetColumnsWidth(int32_t first, int32_t last) {
    double sum = 0;
    for (int32_t c = std::max(first, 0); c <= last && c < GetColumnCount(); ++c)
        sum += ItemWidth();
    return sum;
}

// Both ends are inclusive and cut to the grid: with 3 rows of 40, rows -1 to 1 give 80 and rows 2
// to 9 give 40.
double InImageListDataProvider::GetRowsHeight(int32_t first, int32_t last) {
    double sum = 0;
    for (int32_t r = std::max(first, 0); r <= last && r < GetRowCount(); ++r)
        sum += ItemHeight();
    return sum;
}

int32_t InImageListDataProvider::GetScrollRows(int32_t &first, int32_t &bound) {
    const int32_t rows = GetRowCount();
    first = 0;
    bound = rows > 0 ? rows - 1 : 0;
    return rows > 0 ? 1 : 0;
}

int32_t InImageListDataProvider::GetScrollColumns(int32_t &first, int32_t &bound) {
    const int32_t columns = GetColumnCount();
    first = 0;
    bound = columns;
    return columns > 0 ? 1 : 0;
}

// The bar's value is the number of rows above the visible part, so at 2 with rows of 40 the offset
// is 80. A missing bar counts as 0.
double InImageListDataProvider::GetScrollY() {
    InterfacePtr<ICounterControlData> bar(FindChild(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    const int32_t v = bar ? bar->GetValue() : 0;
    return v > 0 ? GetRowsHeight(0, v - 1) : 0.0;
}

// Cells after the last item lie in the grid but have no index: with 7 items in 3 columns, row 2
// column 0 is item 6, while column 1 would be 7 and gives -1.
int32_t InImageListDataProvider::GetItemIndex(int32_t row, int32_t column) {
    const int32_t columns = GetColumnCount();
    if (row < 0 || column < 0 || row >= GetRowCount() || column >= columns)
        return -1;
    const int32_t index = row * columns + column;
    return index > Count() - 1 ? -1 : index;
}

// The inverse of GetItemIndex: with 3 columns, item 5 is row 1, column 2. Zero columns give cell
// 0, 0 instead of a division by zero.
void InImageListDataProvider::GetItemCell(int32_t index, int32_t &row, int32_t &column) {
    const int32_t columns = GetColumnCount();
    row = columns > 0 ? index / columns : 0;
    column = columns > 0 ? index % columns : 0;
}

// Callers walk 0 .. GetSelectedItemCount() - 1; beyond that the answer is 0.
int32_t InImageListDataProvider::GetSelectedItem(int32_t i) {
    return i >= 0 && i < m_selection.GetCount() ? m_selection.GetAt(i) : 0;
}

void InImageListDataProvider::InvalidateItem(int32_t index) {
    int32_t row = 0, column = 0;
    GetItemCell(index, row, column);
    InvalidateCell(row, column, 0, 1);
}

void InImageListDataProvider::ClearItemSelection(int32_t notify) {
    // The copy is needed because the cells to repaint are known only from the former selection.
    // Observers are told once the list is empty, so they read the new state.
    ZTKeyArr former(m_selection);
    m_selection.FreeBlock();
    if (notify && former.GetCount() > 0)
        Notify(kSelectionChanged);
    for (int32_t i = 0; i < former.GetCount(); ++i)
        InvalidateItem(former.GetAt(i));
}

// Answers true only if the selection really changed, which lets callers skip the notification and
// the repaint. An index already present is not added again, and Add has succeeded when it returns
// 0.
bool InImageListDataProvider::ChangeItem(int32_t index, int32_t select) {
    const int32_t at = m_selection.Find(index);
    if (select && at < 0)
        return m_selection.Add(index) == 0;
    if (!select && at >= 0) {
        m_selection.RemoveAt(at);
        return true;
    }
    return false;
}

void InImageListDataProvider::SetItemSelected(int32_t index, int32_t select, int32_t notify) {
    if (!ChangeItem(index, select))
        return;
    if (notify)
        Notify(kSelectionChanged);
    InvalidateItem(index);
}

// Sends one notification for the whole range, after the last change, and none if nothing changed.
// Both ends are included; a first above last does nothing.
void InImageListDataProvider::SetItemRangeSelected(int32_t first, int32_t last, int32_t select, int32_t notify) {
    bool changed = false;
    for (int32_t i = first; i <= last; ++i) {
        if (ChangeItem(i, select)) {
            changed = true;
            InvalidateItem(i);
        }
    }
    if (changed && notify)
        Notify(kSelectionChanged);
}

void InImageListDataProvider::SetVerticalScrollPosition(int32_t row) {
    InterfacePtr<ICounterControlData> bar(FindChild(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    if (!bar)
        return;
    row = ImageClampToBar(*bar, row);
    if (row != bar->GetValue())
        bar->SetValue(row, 1, 1);
}

// The delta is in rows and is cut toward zero. The result is the old position minus the new one,
// so its sign is opposite to the movement: from 5 by 2.7 the bar goes to 7 and the answer is -2,
// or 0 if the bar was already at its end.
int32_t InImageListDataProvider::ScrollVerticallyBy(double delta) {
    InterfacePtr<ICounterControlData> bar(FindChild(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    if (!bar)
        return 0;
    const int32_t current = bar->GetValue();
    const int32_t next = ImageClampToBar(*bar, current + int32_t(std::trunc(delta)));
    if (next != current)
        bar->SetValue(next, 1, 1);
    return current - next;
}

void InImageListDataProvider::ScrollToItem(int32_t index) {
    InterfacePtr<ICounterControlData> bar(FindChild(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    if (!bar)
        return;
    // The target counts back from the bar's maximum: with a maximum of 6 and 10 rows, row 7 gives
    // 6 - 10 + 7 = 3. Row 0, and a row whose result is not positive, go to 0.
    int32_t r = 0, column = 0;
    GetItemCell(index, r, column);
    const int32_t n = GetRowCount(), m = bar->GetMaximum();
    if (r == 0)
        SetVerticalScrollPosition(0);
    else if (m - n + r > 0)
        SetVerticalScrollPosition(m - n + r);
    else if (bar->GetValue() != 0)
        SetVerticalScrollPosition(0);
}

void InImageListDataProvider::SetImageListData(ZTImageListData *model) {
    // The indices refer to the old model's items, so the selection is dropped, without a
    // notification.
    m_selection.FreeBlock();
    // The model that leaves must not keep pointing at this view, which may go before it.
    ZTImageListData *old = m_list->GetData();
    if (old && old != model && old->GetView() == m_list)
        old->SetView(nullptr);
    m_list->SetData(model);
    InterfacePtr<IInCustomCtrlDataProvider> link(FindChild(inid::kWidgetDrawingArea),
                                                 IInCustomCtrlDataProvider::kDefaultIID);
    // The drawing area is linked to this provider's interface only while there is a model; a null
    // model cuts the link.
    if (link)
        link->SetProviderLink(model ? IInImageListDataProvider::kDefaultIID : kInvalidInterfaceID);
}

// The flag holds back presses on items only; calls that set the selection directly do not look at
// it.
void InImageListDataProvider::SetListSelectable(int32_t flag) {
    m_list->SetSelectable(flag);
}

int32_t InImageListDataProvider::IsListSelectable() {
    return m_list->IsSelectable();
}

void InImageListDataProvider::SetHighlightItem(int32_t index, int16_t flag) {
    if (index == m_highlightItem && flag == m_highlightFlag)
        return;
    // Flag 0 means no highlight whatever the index, so -1 is stored and the state below is reset.
    if (flag == 0)
        index = -1;
    IControlView *area = FindChild(inid::kWidgetDrawingArea);
    if (index != -1 && area) {
        int32_t row = 0, column = 0;
        GetItemCell(index, row, column);
        double top = 0, height = 0;
        ZTDiscard(GetRowExtent(row, 0, top, height), "it cannot fail; without an area the extent is empty");
        const PMRect frame = area->GetBBox();
        m_highlightY = frame.Top() + top;
        m_highlightX = frame.Left() + ItemWidth() * column;
        // DrawFeedback draws only in this state, from the corner stored just above.
        m_highlightState = 6;
    } else {
        m_highlightX = 0;
        m_highlightY = 0;
        m_highlightState = 0;
    }
    m_highlightItem = index;
    m_highlightFlag = flag;
    InvalidateArea();
}

// Only flag 1 gives a frame, set 4 inside the item on each side: an 80 by 60 item at 0, 0 is
// framed from 4, 4 to 76, 56.
void InImageListDataProvider::DrawFeedback(InCustomGraphicsPort &port, const PMRect &) {
    if (m_highlightState != 6 || !port.m_port)
        return;
    port.m_port->setlinewidth(3.0);
    if (m_highlightFlag == 1)
        port.FrameRect(
            InRGBColor{0, 0, 0},
            PMRect(m_highlightX + 4, m_highlightY + 4, m_highlightX + ItemWidth() - 4, m_highlightY + ItemHeight() - 4),
            3.0, 0);
}

void InImageListDataProvider::Relayout() {
    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    if (own)
        Layout(own->GetFrame());
    InvalidateArea();
}

void InImageListDataProvider::Layout(const PMRect &frame) {
    const double t = GetScrollBarSize(), w = frame.Width(), h = frame.Height();
    IControlView *area = FindChild(inid::kWidgetDrawingArea);
    IControlView *vertical = FindChild(inid::kWidgetVerticalBar);
    IControlView *horizontal = FindChild(inid::kWidgetHorizontalBar);
    const PMRect areaRect(0, 0, w - t, h - t);
    // The columns follow the content width: the area first, then the rows that fit.
    if (area && !ImageSameRect(area->GetFrame(), areaRect))
        area->SetFrame(areaRect, 1);
    // Counts the rows that fit from the last one up. A row that uses up the height exactly is not
    // counted: a height of 100 with rows of 25 leaves 75, 50, 25 and then 0, so 3 fit.
    int32_t fitting = 0;
    double left = h - t;
    for (int32_t r = GetRowCount() - 1; r >= 0; --r) {
        left -= GetRowHeight(r);
        if (left <= kImageTolerance)
            break;
        ++fitting;
    }
    SetScrollBarRange(vertical, GetRowCount(), fitting);
    SetScrollBarRange(horizontal, int32_t(w - t), int32_t(w - t));
    if (vertical)
        vertical->SetFrame(PMRect(w - t, 0, w, h - t), 1);
    if (horizontal)
        horizontal->SetFrame(PMRect(0, h - t, w - t, h), 1);
}

void InImageListDataProvider::DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                                       const PMRect &) {
    const int32_t index = GetItemIndex(row, column);
    ZTImageListData *model = GetImageListData();
    if (index == -1 || index >= Count() || !model)
        return;
    ZTDrawPrimitive *item = model->GetItem(index);
    if (!item)
        return;
    // The frame is set on a copy of the port, so the caller's port keeps its own for the next
    // cell.
    InCustomGraphicsPort cellPort(port);
    cellPort.m_frame = PMRect(cell.Left(), cell.Top(), cell.Right(), cell.Top() + GetRowHeight(row));
    item->Draw(cellPort);
}

// Part 1 or 3 arms the list, and a press on part 7 outside the cells clears the selection only
// while it is armed. After a press on part 6, m_armed equals the returned result: 1 for a miss, a
// toggle or an extension, 0 for a plain press on an item. Toggle is tested before extend and wins
// if both are held.
int16_t InImageListDataProvider::OnLButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &r,
                                               const PMPoint &p, int32_t part) {
    if (part == 1 || part == 3) {
        m_armed = 1;
        return 0;
    }
    if (part == 7 && row == -1 && column == -1) {
        if (m_armed && m_selection.GetCount() > 0) {
            ClearItemSelection(1);
            return 1;
        }
        return 0;
    }
    if (part != 6 || !GetImageListData())
        return 0;
    const int32_t m = e ? e->GetModifiers() : 0;
    const bool extend = (m & (0x01 | 0x10)) != 0, toggle = (m & (0x08 | 0x20)) != 0;
    // The hit square is one item wide and one item high from the cell's corner.
    const PMRect square(r.Left(), r.Top(), r.Left() + ItemWidth(), r.Top() + ItemHeight());
    const int32_t index = GetItemIndex(row, column);
    const bool hit = square.PointIn(p) && index != -1 && index < Count();
    int16_t result = 0;
    if (!hit) {
        // A miss clears the selection even if the list is not selectable, because that flag is
        // tested only after a hit.
        if (m_selection.GetCount() > 0)
            ClearItemSelection(1);
        result = 1;
    } else if (!IsListSelectable()) {
        result = 0;
    } else if (toggle) {
        SetItemSelected(index, IsItemSelected(index) ? 0 : 1, 1);
        result = 1;
    } else if (extend) {
        if (m_selection.GetCount() == 0) {
            SetItemSelected(index, 1, 1);
        } else {
            // The anchor must be read before the selection is cleared. With anchor 5 and a press
            // on 2, items 2 to 5 are selected and only the step for 5 notifies, so observers hear
            // of one change.
            const int32_t anchor = m_selection.GetAt(0);
            const int32_t low = std::min(anchor, index), high = std::max(anchor, index);
            ClearItemSelection(0);
            for (int32_t i = low; i <= high; ++i)
                SetItemSelected(i, 1, i == high ? 1 : 0);
        }
        result = 1;
    } else if (!IsItemSelected(index)) {
        // Reached only for an unselected item, so a plain press on a selected one keeps a multiple
        // selection. The clearing is silent because the next call notifies.
        ClearItemSelection(0);
        SetItemSelected(index, 1, 1);
    }
    m_armed = result;
    return result;
}

int16_t InImageListDataProvider::OnLButtonUp(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) {
    // The area is repainted only if a highlight was showing; other releases cost nothing.
    if (m_highlightState != 0) {
        m_highlightState = 0;
        m_highlightX = 0;
        m_highlightY = 0;
        InvalidateArea();
    }
    return 0;
}

int16_t InImageListDataProvider::OnDoubleClick(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &,
                                               int32_t part) {
    if (part == 6)
        Notify(kActivated);
    return 0;
}

int16_t InImageListDataProvider::OnMouseWheel(IEvent *e, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) {
    if (!e)
        return 0;
    // A positive wheel delta moves toward row 0. Unless the event forbids the division, three
    // units make one row: 3 becomes 1 and takes the bar from 5 to 4, while 1 becomes a third,
    // which is cut to no movement.
    double d = e->GetWheelDelta();
    if (std::fabs(d) < 1e-8)
        return 0;
    if (!e->GetDoNotDivide())
        d /= 3;
    (void)ScrollVerticallyBy(-d);
    return 1;
}
