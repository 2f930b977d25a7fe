/*
 * Routes user-interface events to one of two handlers: the second event handler found on the same
 * boss or, when the boss has none, the inherited CEventHandler. One macro writes the event and
 * key-focus methods in the same shape, and SetView makes the same choice by hand because it
 * returns nothing. No handler is remembered between calls, so the methods need no set-up order
 * among themselves.
 */
#include "host/ui/custom/InCtrlEventHandler.h"

#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

InCtrlEventHandler::~InCtrlEventHandler() = default;

// Each operation asks the boss afresh: the second handler may come and go with the widget's class.
#define IN_CTRL_PASS(name, params, args)                                                                               \
    bool16 InCtrlEventHandler::name params {                                                                           \
        InterfacePtr<IEventHandler> second(this, inid::kInterfaceSecondEventHandler);                                  \
        return second ? second->name args : CEventHandler::name args;                                                  \
    }
// The parameter list and the argument list each bring their own parentheses, so one macro serves
// both Activate(e) and the focus queries that take nothing. The chosen handler's result is
// returned as it is: a 0 from the second handler does not make the default handling run as well.
IN_CTRL_PASS(Activate, (IEvent * e), (e))
IN_CTRL_PASS(Deactivate, (IEvent * e), (e))
IN_CTRL_PASS(Suspend, (IEvent * e), (e))
IN_CTRL_PASS(Resume, (IEvent * e), (e))
IN_CTRL_PASS(MouseMove, (IEvent * e), (e))
IN_CTRL_PASS(MouseDrag, (IEvent * e), (e))
IN_CTRL_PASS(LButtonDn, (IEvent * e), (e))
IN_CTRL_PASS(RButtonDn, (IEvent * e), (e))
IN_CTRL_PASS(MButtonDn, (IEvent * e), (e))
IN_CTRL_PASS(LButtonUp, (IEvent * e), (e))
IN_CTRL_PASS(RButtonUp, (IEvent * e), (e))
IN_CTRL_PASS(MButtonUp, (IEvent * e), (e))
IN_CTRL_PASS(ButtonDblClk, (IEvent * e), (e))
IN_CTRL_PASS(ButtonTrplClk, (IEvent * e), (e))
IN_CTRL_PASS(ButtonQuadClk, (IEvent * e), (e))
IN_CTRL_PASS(ButtonQuintClk, (IEvent * e), (e))
IN_CTRL_PASS(MouseWheel, (IEvent * e), (e))
IN_CTRL_PASS(ControlCmd, (IEvent * e), (e))
IN_CTRL_PASS(KeyDown, (IEvent * e), (e))
IN_CTRL_PASS(KeyCmd, (IEvent * e), (e))
IN_CTRL_PASS(KeyUp, (IEvent * e), (e))
IN_CTRL_PASS(Update, (IEvent * e), (e))
IN_CTRL_PASS(PlatformEvent, (IEvent * e), (e))
IN_CTRL_PASS(CallSysEventHandler, (IEvent * e), (e))
IN_CTRL_PASS(GetKeyFocus, (), ())
IN_CTRL_PASS(GiveUpKeyFocus, (), ())
IN_CTRL_PASS(WillingToGiveUpKeyFocus, (), ())
IN_CTRL_PASS(SuspendKeyFocus, (), ())
IN_CTRL_PASS(ResumeKeyFocus, (), ())
IN_CTRL_PASS(CanHaveKeyFocus, (), ())
IN_CTRL_PASS(WantsTabKeyFocus, (), ())
#undef IN_CTRL_PASS

void InCtrlEventHandler::SetView(IControlView *view) {
    InterfacePtr<IEventHandler> second(this, inid::kInterfaceSecondEventHandler);
    // The view reaches one handler only, the same one that would get an event at this moment.
    if (second)
        second->SetView(view);
    else
        CEventHandler::SetView(view);
}
