// The list box's children placed in its frame (list area, bars, row-count text), the scroll
// offsets the area view asks for, scrolling and the row-count text.
#include <cmath>

#include "base/core/list/MCDataBas2.h"
#include "host/core/InTextUtils.h"
#include "host/ui/listbox/InListBoxDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_list_box_layout {

constexpr double kLayoutTolerance = 1e-8;

// Compares with a tolerance because the edges come from floating-point arithmetic and could differ
// by rounding alone.
bool SameRect(const PMRect &a, const PMRect &b) {
    return std::fabs(a.Left() - b.Left()) <= kLayoutTolerance && std::fabs(a.Top() - b.Top()) <= kLayoutTolerance &&
           std::fabs(a.Right() - b.Right()) <= kLayoutTolerance &&
           std::fabs(a.Bottom() - b.Bottom()) <= kLayoutTolerance;
}

// True when the edges coincide or lie one unit apart in either direction: 200 and 201 match, 200
// and 200.5 do not.
bool NearEdge(double a, double b) {
    return std::fabs(a - b) <= kLayoutTolerance || std::fabs(std::fabs(a - b) - 1) <= kLayoutTolerance;
}

// Leaves a child that already has its rectangle alone, so repeated layouts do not set the same
// frame again.
void PlaceChild(IControlView *child, const PMRect &rect) {
    if (child && !SameRect(child->GetFrame(), rect))
        child->SetFrame(rect, 1);
}

// The bar's value limited to its range.
int32_t ClampToBar(ICounterControlData &bar, int32_t value) {
    // The maximum is applied first and the minimum last, so the minimum wins should the range be
    // reversed.
    if (value > bar.GetMaximum())
        value = bar.GetMaximum();
    if (value < bar.GetMinimum())
        value = bar.GetMinimum();
    return value;
}

} // namespace in_list_box_layout

using namespace in_list_box_layout;

// Height of the rows above the first scrolling one. If scrolling starts at row 1, this is the
// height of row 0; if it starts at row 0, there is no header and the result is 0.
double InListBoxDataProvider::HeaderHeight() {
    int32_t first = 0, bound = 0;
    (void)GetScrollRows(first, bound);
    return first > 0 ? GetRowsHeight(0, first - 1) : 0.0;
}

// Computes all rectangles from the frame and the bar size, sets the bar ranges, then moves the
// children. With a 300 by 200 frame and bars of 15, the list area is 285 by 185, the vertical bar
// stands to its right, and the horizontal bar runs from 100 to 285 below it, with the count text
// to its left.
void InListBoxDataProvider::Layout(const PMRect &frame) {
    const double s = GetScrollBarSize();
    const int32_t rows = GetRowCount();
    const double w = frame.Width(), h = frame.Height();
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    if (!panel)
        return;

    // The corner: the list box reaches the corner of its parent, where the frame mark is left off.
    bool corner = false;
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    IPMUnknown *parent = link ? link->GetParent() : nullptr;
    InterfacePtr<IPanelControlData> parentPanel(parent, IPanelControlData::kDefaultIID);
    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    // If the parent has a corner widget, the two frames decide. Otherwise the class of the
    // grandparent does.
    if (IControlView *mark = parentPanel ? parentPanel->FindWidget(hostid::kCornerWidget, 9999) : nullptr) {
        if (own) {
            const PMRect a = own->GetFrame(), b = mark->GetFrame();
            corner = NearEdge(a.Right(), b.Right()) && NearEdge(a.Bottom(), b.Bottom());
        }
    } else if (parent) {
        InterfacePtr<IWidgetParent> up(parent, IWidgetParent::kDefaultIID);
        IPMUnknown *grand = up ? up->GetParent() : nullptr;
        const ClassID cls = grand ? ::GetClass(grand) : kInvalidClass;
        corner = cls == 0x1645A || cls == 0x1645B;
    }
    InterfacePtr<IBooleanValue> frameMark(this, IBooleanValue::kDefaultIID);
    if (frameMark)
        frameMark->Set(corner ? 0 : 1);

    // Decides whether the row-count text has room. At 100 or less the horizontal bar takes the
    // full width from 0 and the count rectangle collapses to zero width.
    const bool wide = w - s - kLayoutTolerance > 100;
    IControlView *area = panel->FindWidget(inid::kWidgetDrawingArea, 9999);
    IControlView *vertical = panel->FindWidget(inid::kWidgetVerticalBar, 9999);
    IControlView *horizontal = panel->FindWidget(inid::kWidgetHorizontalBar, 9999);
    IControlView *count = panel->FindWidget(inid::kWidgetStatusText, 9999);
    const PMRect areaRect(0, 0, w - s, h - s);
    const PMRect countRect(4, h - s + 1, wide ? 96 : 4, h - 1);

    const double contentWidth = GetColumnsWidth(0, GetColumnCount());
    const int32_t fitting = CountFittingRows(areaRect);
    // The vertical bar counts rows and the horizontal one counts units of width, which is why
    // GetScrollY has to convert its value and GetScrollX does not.
    SetScrollBarRange(vertical, rows, fitting);
    SetScrollBarRange(horizontal, int32_t(contentWidth), int32_t(w - s));

    PlaceChild(area, areaRect);
    PlaceChild(vertical, PMRect(w - s, 0, w, h - s));
    PlaceChild(horizontal, PMRect(wide ? 100 : 0, h - s, w - s, h));
    if (count) {
        // A zero-width rectangle hides the text instead of being applied; once the list box is
        // wide enough the text is shown again and placed.
        const bool empty = countRect.Width() <= kLayoutTolerance;
        if (empty && count->IsVisible(0))
            count->Hide();
        else if (!empty && !count->IsVisible(0))
            count->Show(1);
        if (!empty)
            PlaceChild(count, countRect);
    }
}

void InListBoxDataProvider::Relayout() {
    if (!IsAttached())
        return;
    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    if (own)
        Layout(own->GetFrame());
    InvalidateArea();
}

double InListBoxDataProvider::GetScrollX() {
    InterfacePtr<ICounterControlData> bar(FindBar(inid::kWidgetHorizontalBar), ICounterControlData::kDefaultIID);
    return bar ? double(bar->GetValue()) : 0.0;
}

// Turns the number of rows scrolled away into a distance by adding up their heights, starting
// after the header. With scrolling from row 1 and a bar value of 3, these are rows 1 to 3.
double InListBoxDataProvider::GetScrollY() {
    InterfacePtr<ICounterControlData> bar(FindBar(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    if (!bar)
        return 0.0;
    const int32_t v = bar->GetValue();
    int32_t first = 0, bound = 0;
    (void)GetScrollRows(first, bound);
    return v > 0 ? GetRowsHeight(first, first + v - 1) : 0.0;
}

// Scrolls just far enough to show the range. With a bar value of 5 and 10 fitting rows, rows 6 to
// 15 are visible: asking for row 18 sets the bar to 8, and asking for row 4 sets it to 3. If the
// range is too tall for the view, the first row decides when it lies above.
void InListBoxDataProvider::ScrollRowsIntoView(int32_t fromIn, int32_t toIn, int32_t controlRows) {
    const int32_t from = ToControl(fromIn, controlRows), to = ToControl(toIn, controlRows);
    InterfacePtr<ICounterControlData> bar(FindBar(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    if (!bar || !own)
        return;
    const int32_t v = bar->GetValue();
    const double s = GetScrollBarSize();
    const PMRect frame = own->GetFrame();
    // The header does not scroll and takes space from the rows, so its height is taken off along
    // with the horizontal bar's.
    const int32_t k = CountFittingRows(PMRect(0, 0, frame.Width() - s, frame.Height() - s - HeaderHeight()));
    if (from < v + 1)
        SetVerticalScrollPosition(from - 1);
    else if (v + k < to)
        SetVerticalScrollPosition(to - k);
}

void InListBoxDataProvider::SetHorizontalScrollPosition(int32_t value) {
    InterfacePtr<ICounterControlData> bar(FindBar(inid::kWidgetHorizontalBar), ICounterControlData::kDefaultIID);
    if (!bar)
        return;
    value = ClampToBar(*bar, value);
    // Setting the bar only on a real change spares the updates that SetValue may set off.
    if (value != bar->GetValue())
        bar->SetValue(value, 1, 1);
}

void InListBoxDataProvider::SetVerticalScrollPosition(int32_t row) {
    InterfacePtr<ICounterControlData> bar(FindBar(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    if (!bar)
        return;
    row = ClampToBar(*bar, row);
    if (row != bar->GetValue())
        bar->SetValue(row, 1, 1);
}

namespace in_list_box_layout {

// Reports the shift of the content, which is opposite to the change of the bar, and only the part
// the range allowed. At value 40 with maximum 50, a delta of 20 moves the bar to 50 and gives -10.
// Fractions are cut off, so a delta of 0.6 moves nothing.
void ScrollBy(ICounterControlData *bar, double delta, double &moved) {
    moved = 0;
    if (!bar)
        return;
    const int32_t current = bar->GetValue();
    const int32_t next = ClampToBar(*bar, int32_t(std::trunc(delta)) + current);
    if (next != current) {
        bar->SetValue(next, 1, 1);
        moved = double(current - next);
    }
}

} // namespace in_list_box_layout

void InListBoxDataProvider::ScrollHorizontallyBy(double delta, double &moved) {
    InterfacePtr<ICounterControlData> bar(FindBar(inid::kWidgetHorizontalBar), ICounterControlData::kDefaultIID);
    ScrollBy(bar.get(), delta, moved);
}

void InListBoxDataProvider::ScrollVerticallyBy(double delta, double &moved) {
    InterfacePtr<ICounterControlData> bar(FindBar(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    ScrollBy(bar.get(), delta, moved);
}

void InListBoxDataProvider::UpdateRowCountText() {
    if (!m_model)
        return;
    InterfacePtr<ITextControlData> text(FindChild(inid::kWidgetStatusText), ITextControlData::kDefaultIID);
    if (!text)
        return;
    const int32_t n = m_model->GetRowCount();
    ZTWString shown;
    // Only a count of exactly 1 takes the singular text; 0 takes the other. The stored texts serve
    // as format strings for one 32-bit integer, so a placeholder in them has to match that.
    shown.Format((n == 1 ? m_oneRowText : m_rowsText).GetText(), n);
    PMString host = InTextUtils::ToPMString(shown);
    host.SetTranslatable(false);
    text->SetString(host, 1, 0, 1);
}

// Only stores the texts; the display changes at the next UpdateRowCountText.
void InListBoxDataProvider::SetRowCountTexts(const ZTWString &one, const ZTWString &several) {
    m_oneRowText = one;
    m_rowsText = several;
}
