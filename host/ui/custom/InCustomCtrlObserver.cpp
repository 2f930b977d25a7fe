/*
 * Ties the control's two scroll bars to its drawing area. AutoAttach subscribes to both bars and
 * marks the data provider attached; AutoDetach undoes both and also takes the area's event handler
 * off the session's stack. In between, Update compares the bars with the values kept from the last
 * change and invalidates the area when one differs. Widgets are looked up through the panel at
 * each use, so no pointer to them is kept.
 */
#include "host/ui/custom/InCustomCtrlObserver.h"

#include "host/ui/custom/IInCustomCtrlDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_custom_ctrl_observer {

constexpr int32_t kDepth = 9999;

// A missing bar reads as 0, which is also the starting value of the kept positions, so a control
// without one of the bars sees no change from it.
int32_t ValueOf(const IPanelControlData &panel, WidgetID bar) {
    InterfacePtr<ICounterControlData> counter(panel.FindWidget(bar, kDepth), ICounterControlData::kDefaultIID);
    return counter ? counter->GetValue() : 0;
}

} // namespace in_custom_ctrl_observer

InCustomCtrlObserver::InCustomCtrlObserver(IPMUnknown *boss) : CObserver(boss, IObserver::kDefaultIID) {}

InCustomCtrlObserver::~InCustomCtrlObserver() = default;

void InCustomCtrlObserver::AutoAttach() {
    using namespace in_custom_ctrl_observer;
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    if (!panel)
        return;
    for (WidgetID bar : {inid::kWidgetHorizontalBar, inid::kWidgetVerticalBar}) {
        InterfacePtr<ISubject> subject(panel->FindWidget(bar, kDepth), ISubject::kDefaultIID);
        // The observer pointer, protocol and interface id must match those in AutoDetach, or the
        // subscription made here would not be the one cancelled there.
        if (subject)
            subject->AttachObserver(static_cast<IObserver *>(this), hostid::kCounterProtocol, IObserver::kDefaultIID);
    }
    InterfacePtr<IInCustomCtrlDataProvider> provider(panel->FindWidget(inid::kWidgetDrawingArea, kDepth),
                                                     IInCustomCtrlDataProvider::kDefaultIID);
    if (provider)
        provider->SetAttached(1);
}

void InCustomCtrlObserver::AutoDetach() {
    using namespace in_custom_ctrl_observer;
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    if (!panel)
        return;
    if (IControlView *area = panel->FindWidget(inid::kWidgetDrawingArea, kDepth)) {
        // A press being tracked must not reach a control that is gone from its window.
        InterfacePtr<IEventHandler> handler(area, IEventHandler::kDefaultIID);
        if (handler) {
            InterfacePtr<IEventHandlerStack> stack(GetExecutionContextSession(), IEventHandlerStack::kDefaultIID);
            if (stack)
                stack->Remove(handler.get());
        }
        InterfacePtr<IInCustomCtrlDataProvider> provider(area, IInCustomCtrlDataProvider::kDefaultIID);
        if (provider)
            provider->SetAttached(0);
    }
    for (WidgetID bar : {inid::kWidgetHorizontalBar, inid::kWidgetVerticalBar}) {
        InterfacePtr<ISubject> subject(panel->FindWidget(bar, kDepth), ISubject::kDefaultIID);
        if (subject)
            subject->DetachObserver(static_cast<IObserver *>(this), hostid::kCounterProtocol, IObserver::kDefaultIID);
    }
}

void InCustomCtrlObserver::Update(ClassID change, ISubject *, PMIID, void *) {
    using namespace in_custom_ctrl_observer;
    if (change != hostid::kValueChange)
        return;
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    if (!panel)
        return;
    const int32_t h = ValueOf(*panel, inid::kWidgetHorizontalBar);
    const int32_t v = ValueOf(*panel, inid::kWidgetVerticalBar);
    // Both bars are read whichever one reported, and an equal pair means there is nothing to
    // repaint. A first report with both bars at 0 therefore causes no redraw.
    if (v == m_lastVertical && h == m_lastHorizontal)
        return;
    // Without the area nothing is redrawn; the values are still taken, so the next change that
    // leaves them alone redraws nothing either.
    if (IControlView *area = panel->FindWidget(inid::kWidgetDrawingArea, kDepth))
        area->Invalidate(area->GetFrame());
    m_lastVertical = v;
    m_lastHorizontal = h;
}
