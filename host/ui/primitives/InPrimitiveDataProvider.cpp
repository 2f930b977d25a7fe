/*
 * Keeps clones of the caller's primitives in three parallel lists (key, clone, placement) and
 * draws them scaled into a single cell. AttachToArea links the drawing-area child to this
 * interface. Layout sizes that child and takes the cell size from it, so the cell getters answer 0
 * until it has run with an area present. AddPrimitive grows m_bounds, the rectangle DrawCell maps
 * onto the cell; DrawCell then moves each clone to its mapped frame and lets the clone's
 * implementation paint.
 */
#include "host/ui/primitives/InPrimitiveDataProvider.h"

#include "base/core/object/ZTErrors.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/primitives/IxPrimitiveImpl.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPrimitive.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/HostIds.h"

// File-local names in a named namespace: the library builds in unity batches.
namespace in_primitive_data_provider {

constexpr int32_t kDepth = 9999;

// A bar without a range hides, one with a range shows; its counter follows the range.
void FitBar(IControlView *bar, int32_t total, int32_t visible) {
    if (!bar)
        return;
    // The part that does not fit, never negative: total 300 with 285 visible gives 15, total 200
    // with 285 visible gives 0.
    const int32_t range = total - visible > 0 ? total - visible : 0;
    if (range == 0 && bar->IsVisible(0))
        bar->Hide();
    else if (range > 0 && !bar->IsVisible(0))
        bar->Show(1);
    InterfacePtr<ICounterControlData> counter(bar, ICounterControlData::kDefaultIID);
    if (!counter)
        return;
    if (counter->GetMaximum() != range)
        counter->SetMaximum(range);
    // A value beyond the new maximum is pulled back to it, so a shrinking range cannot leave the
    // counter past its end.
    if (counter->GetValue() > range)
        counter->SetValue(range, 1, 0);
}

} // namespace in_primitive_data_provider

InPrimitiveDataProvider::InPrimitiveDataProvider(IPMUnknown *boss) : CPMUnknown<IInPrimitiveDataProvider>(boss) {}

InPrimitiveDataProvider::~InPrimitiveDataProvider() {
    // The clones belong to the provider, so they go with it.
    RemoveAllPrimitives();
}

IControlView *InPrimitiveDataProvider::FindChild(WidgetID id) {
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    return panel ? panel->FindWidget(id, in_primitive_data_provider::kDepth) : nullptr;
}

// Hands over an interface id, not a pointer. The drawing area must already be a child of the
// panel; otherwise nothing is linked.
void InPrimitiveDataProvider::AttachToArea() {
    InterfacePtr<IInCustomCtrlDataProvider> link(FindChild(inid::kWidgetDrawingArea),
                                                 IInCustomCtrlDataProvider::kDefaultIID);
    if (link)
        link->SetProviderLink(IInPrimitiveDataProvider::kDefaultIID);
}

// Stores a clone, so the caller keeps its own primitive. Returns 0 or an error code. A null
// primitive or a failed clone is reported before the entry already under the key is touched.
int32_t InPrimitiveDataProvider::AddPrimitive(int32_t key, const IxPrimitive *primitive) {
    IxPrimitive *copy = primitive ? primitive->Clone() : nullptr;
    if (!copy)
        return ZTErr::ALLOCERR;
    // A key has at most one entry. A replacement goes to the end of the lists and is therefore
    // drawn after the others.
    RemovePrimitive(key);
    ZTRealRect placed;
    // The placement is read now, before DrawCell starts moving the clone's frame.
    copy->GetFrame(placed);
    if (const int32_t err = m_primitives.Add(copy)) {
        delete copy;
        return err;
    }
    if (const int32_t err = m_placements.Add(placed)) {
        delete static_cast<IxPrimitive *>(m_primitives.RemoveAt(m_primitives.GetCount() - 1));
        return err;
    }
    // The first primitive sets the bounds outright, because a union would keep the extent of an
    // earlier set. Later ones widen it: (0,0,10,10) and (20,0,30,10) give (0,0,30,10).
    if (m_primitives.GetCount() == 1)
        m_bounds = placed;
    else
        m_bounds.Union(placed);
    if (const int32_t err = m_keys.Add(key)) {
        // The lists stay parallel: without its key the primitive goes again.
        delete static_cast<IxPrimitive *>(m_primitives.RemoveAt(m_primitives.GetCount() - 1));
        m_placements.RemoveAt(m_placements.GetCount() - 1);
        return err;
    }
    return 0;
}

// Removes the entry at one index from all three lists, since DrawCell pairs clones and placements
// by index. An unknown key changes nothing.
void InPrimitiveDataProvider::RemovePrimitive(int32_t key) {
    const int32_t i = m_keys.Find(key);
    if (i < 0 || i >= m_primitives.GetCount())
        return;
    // The cast back to IxPrimitive is needed for the delete to run the primitive's destructor.
    delete static_cast<IxPrimitive *>(m_primitives.RemoveAt(i));
    m_placements.RemoveAt(i);
    m_keys.RemoveAt(i);
}

// Deletes the clones while the list still holds them, then empties all three lists together.
// m_bounds stays as it is until the next AddPrimitive starts it anew.
void InPrimitiveDataProvider::RemoveAllPrimitives() {
    for (int32_t i = 0; i < m_primitives.GetCount(); ++i)
        delete PrimitiveAt(i);
    m_primitives.SetSize(0);
    m_placements.SetSize(0);
    m_keys.FreeBlock();
}

int32_t InPrimitiveDataProvider::GetScrollRows(int32_t &first, int32_t &bound) {
    first = 0;
    bound = 0;
    return 0;
}

int32_t InPrimitiveDataProvider::GetScrollColumns(int32_t &first, int32_t &bound) {
    first = 0;
    bound = 0;
    return 0;
}

int32_t InPrimitiveDataProvider::GetAreaState() {
    InterfacePtr<IInCustomCtrlDataProvider> area(FindChild(inid::kWidgetDrawingArea),
                                                 IInCustomCtrlDataProvider::kDefaultIID);
    return area ? area->GetAreaState() : 1;
}

// Without a drawing area the state is dropped, and GetAreaState goes on answering 1.
void InPrimitiveDataProvider::SetAreaState(int32_t state) {
    InterfacePtr<IInCustomCtrlDataProvider> area(FindChild(inid::kWidgetDrawingArea),
                                                 IInCustomCtrlDataProvider::kDefaultIID);
    if (area)
        area->SetAreaState(state);
}

void InPrimitiveDataProvider::DrawCell(InCustomGraphicsPort &port, int32_t, int32_t, const PMRect &cell,
                                       const PMRect &) {
    const PMRect target(cell.Left() + kInset, cell.Top() + kInset, cell.Right() - kInset, cell.Bottom() - kInset);
    const double bw = m_bounds.Width(), bh = m_bounds.Height();
    // Bounds without width or height would divide by zero in the scales below, so nothing is
    // drawn.
    if (bw == 0.0 || bh == 0.0)
        return;
    const double tw = target.Width(), th = target.Height();
    // Scaled to the target keeping the proportions, by the longer side first.
    double sw = bw, sh = bh;
    // Fitting the longer side can still leave the other one too large. Bounds of 200 x 100 in a
    // target of 100 x 40 first become 100 x 50; the height then exceeds 40, and the second scale
    // of 0.8 gives 80 x 40.
    double scale = bh > bw ? th / bh : tw / bw;
    sw *= scale;
    sh *= scale;
    if (sw > tw) {
        scale = tw / sw;
        sw *= scale;
        sh *= scale;
    } else if (sh > th) {
        scale = th / sh;
        sw *= scale;
        sh *= scale;
    }
    // Centred on the target.
    const double left = target.Left() + (tw - sw) / 2, top = target.Top() + (th - sh) / 2;
    const ZTRealRect fitted(left, top, left + sw, top + sh);

    // The fitted frame is set on a local port, which leaves the frame of the caller's port alone.
    InCustomGraphicsPort copy(port);
    copy.m_frame = PMRect(fitted.left, fitted.top, fitted.right, fitted.bottom);
    copy.m_frameCopy = copy.m_frame;
    const double fx = (fitted.right - fitted.left) / (m_bounds.right - m_bounds.left);
    const double fy = (fitted.bottom - fitted.top) / (m_bounds.bottom - m_bounds.top);
    for (int32_t i = 0; i < m_primitives.GetCount(); ++i) {
        IxPrimitive *primitive = PrimitiveAt(i);
        const ZTRealRect &placed = m_placements[i];
        // Maps the placement from bounds to fitted coordinates. With bounds starting at 0,
        // fitted.left 15 and fx 0.4, a placement from 50 to 100 is drawn from 35 to 55.
        const ZTRealRect drawn(
            fitted.left + fx * (placed.left - m_bounds.left), fitted.top + fy * (placed.top - m_bounds.top),
            fitted.left + fx * (placed.right - m_bounds.left), fitted.top + fy * (placed.bottom - m_bounds.top));
        // The frame has to be set before Draw, because the implementations read it back from their
        // primitive.
        primitive->SetFrame(drawn);
        if (IxPrimitiveImpl *impl = primitive->GetImpl())
            (void)impl->Draw(copy);
    }
}

// Lays the children out again from the view's current frame; without a view it only invalidates.
void InPrimitiveDataProvider::Relayout() {
    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    if (own)
        Layout(own->GetFrame());
    InvalidateArea();
}

// Uses only the size of the frame, not its origin. With both bars and the corner mark, 300 x 200
// gives an area of 285 x 185, a vertical bar from x 285 to 300 and a horizontal one from y 185 to
// 200. Without the mark the area takes the full 300 x 200.
void InPrimitiveDataProvider::Layout(const PMRect &frame) {
    // The same thickness GetScrollBarSize answers; the two have to change together.
    constexpr double t = 15.0;
    const double w = frame.Width(), h = frame.Height();
    IControlView *area = FindChild(inid::kWidgetDrawingArea);
    IControlView *vertical = FindChild(inid::kWidgetVerticalBar);
    IControlView *horizontal = FindChild(inid::kWidgetHorizontalBar);
    // The bars take room only where the parent panel carries the corner mark.
    bool marked = false;
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    InterfacePtr<IPanelControlData> parentPanel(link ? link->GetParent() : nullptr, IPanelControlData::kDefaultIID);
    if (parentPanel && parentPanel->FindWidget(hostid::kCornerWidget, in_primitive_data_provider::kDepth))
        marked = true;
    const double right = vertical && marked ? w - t : w;
    const double bottom = horizontal && marked ? h - t : h;
    if (area) {
        area->SetFrame(PMRect(0, 0, right, bottom), 1);
        // The cell size is read back from the area, so it follows the frame the area really has
        // after SetFrame.
        const PMRect placed = area->GetFrame();
        m_cellHeight = placed.Height();
        m_cellWidth = placed.Width();
    }
    if (vertical)
        vertical->SetFrame(PMRect(w - t, 0, w, bottom), 1);
    if (horizontal)
        horizontal->SetFrame(PMRect(0, h - t, right, h), 1);
    // One cell always fits: both ranges are 0 and both bars hide.
    in_primitive_data_provider::FitBar(vertical, 1, 1);
    in_primitive_data_provider::FitBar(horizontal, static_cast<int32_t>(m_cellWidth), static_cast<int32_t>(right));
}
