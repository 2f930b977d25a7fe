#include "host/ui/custom/InSplitterEventHandler.h"

#include <cmath>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_splitter_event_handler {

constexpr double kTolerance = 1e-8;

// The new leading coordinate of the bar along its moving axis, stopped at the margins.
double Slide(double at, double size, double d, double parentSize, double leading, double trailing) {
    if (at + size + d > parentSize - trailing + kTolerance)
        return parentSize - trailing - size;
    if (at + d < leading - kTolerance)
        return leading;
    return at + d;
}

} // namespace in_splitter_event_handler

InSplitterEventHandler::~InSplitterEventHandler() = default;

bool16 InSplitterEventHandler::LButtonDn(IEvent *e) {
    if (e) {
        m_lastX = e->GlobalWhere().h;
        m_lastY = e->GlobalWhere().v;
    }
    InterfacePtr<IEventHandlerStack> stack(GetExecutionContextSession(), IEventHandlerStack::kDefaultIID);
    if (stack) {
        stack->Remove(this);
        stack->Push(this, 0);
    }
    return InCtrlEventHandler::LButtonDn(e);
}

bool16 InSplitterEventHandler::MouseDrag(IEvent *e) {
    MoveBar(e);
    return InCtrlEventHandler::MouseDrag(e);
}

bool16 InSplitterEventHandler::LButtonUp(IEvent *e) {
    InterfacePtr<IEventHandlerStack> stack(GetExecutionContextSession(), IEventHandlerStack::kDefaultIID);
    if (stack)
        stack->Remove(this);
    InterfacePtr<ISplitterNotify> notify(this, ISplitterNotify::kDefaultIID);
    if (notify)
        notify->Notify();
    MoveBar(e);
    return InCtrlEventHandler::LButtonUp(e);
}

void InSplitterEventHandler::MoveBar(IEvent *e) {
    using namespace in_splitter_event_handler;
    InterfacePtr<IControlView> bar(this, IControlView::kDefaultIID);
    InterfacePtr<ISplitterData> margins(this, ISplitterData::kDefaultIID);
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    InterfacePtr<IPanelControlData> parentPanel(link ? link->GetParent() : nullptr, IPanelControlData::kDefaultIID);
    InterfacePtr<IControlView> parent(parentPanel.get(), IControlView::kDefaultIID);
    if (!e || !bar || !margins || !parent)
        return;
    const PMPoint m = margins->GetPoint();
    const PMRect p = parent->GetFrame();
    const int32_t mx = e->GlobalWhere().h, my = e->GlobalWhere().v;
    const PMRect b = bar->GetFrame();
    double x = b.Left(), y = b.Top();
    // A bar taller than wide stands between left and right areas and moves sideways.
    if (b.Width() + kTolerance < b.Height())
        x = Slide(x, b.Width(), mx - m_lastX, p.Width(), m.X(), m.Y());
    else
        y = Slide(y, b.Height(), my - m_lastY, p.Height(), m.X(), m.Y());
    if (std::fabs(x - b.Left()) < kTolerance && std::fabs(y - b.Top()) < kTolerance)
        return; // what the margins swallowed still counts on the next move
    bar->Hide();
    bar->MoveTo(PMPoint(x, y), 1);
    bar->Show(1);
    InterfacePtr<ISubject> subject(this, ISubject::kDefaultIID);
    if (subject)
        subject->Change(hostid::kValueChange, hostid::kCounterProtocol, nullptr);
    m_lastX = mx;
    m_lastY = my;
}
