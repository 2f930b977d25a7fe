/*
 * Keeps the children of a custom control in step with its panel. Once the widgets are made, Resize
 * and Draw hand the panel's box to the data provider for layout, and m_size lets Draw skip that
 * while the size stays the same. Show and Hide repeat the call on the children after the base
 * class. Draw adds the optional status frame, the status text and the editor panel over what the
 * base class has drawn.
 */
#include "host/ui/custom/InCustomCtrlView.h"

#include <cmath>

#include "base/core/misc/ZTDiscard.h"
#include "host/ui/custom/IInCreateData.h"
#include "host/ui/custom/IInCustomCtrlDataProvider.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_custom_ctrl_view {

constexpr WidgetID kChildren[] = {inid::kWidgetDrawingArea, inid::kWidgetHorizontalBar, inid::kWidgetVerticalBar,
                                  inid::kWidgetStatusText};
constexpr int32_t kDepth = 9999;

// The tolerance keeps rounding in the computed width and height from causing a new layout at each
// Draw.
bool SameSize(const PMPoint &a, const PMPoint &b) {
    return std::fabs(a.X() - b.X()) < 1e-8 && std::fabs(a.Y() - b.Y()) < 1e-8;
}

} // namespace in_custom_ctrl_view

InCustomCtrlView::~InCustomCtrlView() = default;

void InCustomCtrlView::DoPostCreate() {
    // Forgetting the size makes the first Draw with a real frame do the layout if no Resize has
    // done it before.
    m_size = PMPoint();
    InterfacePtr<IInCreateData> create(this, IInCreateData::kDefaultIID);
    if (create)
        ZTDiscard(create->CreateWidgets(),
                  "a view without its widgets still shows; the host has nothing to do with the code");
    PanelView::DoPostCreate();
}

void InCustomCtrlView::UpdateFrame() {
    InterfacePtr<IPanelControlData> children(this, IPanelControlData::kDefaultIID);
    IControlView *area =
        children ? children->FindWidget(inid::kWidgetDrawingArea, in_custom_ctrl_view::kDepth) : nullptr;
    // Without the area m_size stays as it was, so the next Draw tries again. Without a provider
    // the size is stored all the same.
    if (!area)
        return;
    const PMRect frame = GetBBox();
    InterfacePtr<IInCustomCtrlDataProvider> provider(area, IInCustomCtrlDataProvider::kDefaultIID);
    if (provider)
        provider->Layout(frame);
    m_size = PMPoint(frame.Width(), frame.Height());
}

void InCustomCtrlView::Resize(const PMPoint &dimensions, bool16 invalidate) {
    // The base class goes first because UpdateFrame reads the box back through GetBBox and needs
    // the new dimensions.
    PanelView::Resize(dimensions, invalidate);
    UpdateFrame();
}

void InCustomCtrlView::Show(bool16 doShow) {
    PanelView::Show(doShow);
    InterfacePtr<IPanelControlData> children(this, IPanelControlData::kDefaultIID);
    if (!children)
        return;
    // Each child is looked up on its own, so a control without a scroll bar or status text still
    // shows the rest.
    for (WidgetID id : in_custom_ctrl_view::kChildren) {
        if (IControlView *child = children->FindWidget(id, in_custom_ctrl_view::kDepth))
            child->Show(doShow);
    }
}

void InCustomCtrlView::Hide() {
    PanelView::Hide();
    InterfacePtr<IPanelControlData> children(this, IPanelControlData::kDefaultIID);
    if (!children)
        return;
    for (WidgetID id : in_custom_ctrl_view::kChildren) {
        if (IControlView *child = children->FindWidget(id, in_custom_ctrl_view::kDepth))
            child->Hide();
    }
}

void InCustomCtrlView::Draw(IViewPort *viewPort, SysRgn updateRgn) {
    using namespace in_custom_ctrl_view;
    PanelView::Draw(viewPort, updateRgn);
    if (!IsVisible(0))
        return;
    InterfacePtr<IPanelControlData> children(this, IPanelControlData::kDefaultIID);
    if (!children)
        return;

    const PMRect frame = GetBBox();
    // Catches a size that changed without passing through Resize. Only width and height count: a
    // panel that has moved but kept its size is not laid out again here.
    if (!SameSize(PMPoint(frame.Width(), frame.Height()), m_size)) {
        IControlView *area = children->FindWidget(inid::kWidgetDrawingArea, kDepth);
        if (!area)
            return;
        InterfacePtr<IInCustomCtrlDataProvider> provider(area, IInCustomCtrlDataProvider::kDefaultIID);
        if (provider)
            provider->Layout(frame);
        m_size = PMPoint(frame.Width(), frame.Height());
    }

    InterfacePtr<IBooleanValue> statusFrame(this, IBooleanValue::kDefaultIID);
    if (statusFrame && statusFrame->Get()) {
        AGMGraphicsContextWith context(viewPort, this, updateRgn);
        const PMMatrix identity;
        InterfacePtr<IViewPortAttributes> attributes(context.GetViewPort(), IViewPortAttributes::kDefaultIID);
        InterfacePtr<IGraphicsPort> port(attributes.get(), IGraphicsPort::kDefaultIID);
        if (!attributes || !port)
            return;
        // Transform and colour are changed below; saving the state here and restoring it at the
        // end keeps them from reaching later drawing.
        port->gsave();
        // The lines use the coordinates of GetBBox as they are, so no other transform may apply.
        attributes->SetTransform(identity);
        port->stroke();
        // The host's interface colour 10, asked for directly.
        InterfacePtr<IInterfaceColors> colors(GetExecutionContextSession(), IInterfaceColors::kDefaultIID);
        InRGBColor color;
        if (colors)
            colors->GetRGBColor(10, color.red, color.green, color.blue);
        port->setrgbcolor(color.red, color.green, color.blue);
        const double l = frame.Left(), r = frame.Right() - 1, b = frame.Bottom();
        // Three sides, open at the top: a frame from 0 to 200 with its bottom at 100 is drawn from
        // (0, 84) down to (0, 100), across to (199, 100) and up to (199, 84).
        port->moveto(l, b - 16);
        port->lineto(l, b);
        port->lineto(r, b);
        port->lineto(r, b - 16);
        port->stroke();
        port->grestore();
    }

    if (IControlView *status = children->FindWidget(inid::kWidgetStatusText, kDepth)) {
        if (status->IsVisible(0))
            status->Draw(viewPort, updateRgn);
    }
    // The editor panel is found through this panel's parent, not among its own children, and is
    // drawn last so that it lies on top.
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    InterfacePtr<IPanelControlData> siblings(link ? link->GetParent() : nullptr, IPanelControlData::kDefaultIID);
    if (IControlView *editor = siblings ? siblings->FindWidget(inid::kWidgetEditorPanel, kDepth) : nullptr) {
        if (editor->IsVisible(0))
            editor->Draw(viewPort, updateRgn);
    }
}
