/*
 * Turns keys and presses that reach an in-place editor into calls on the list box that is editing.
 * KeyDown picks the outcome by the editor's class and LButtonDn by the place of the press; both
 * end the edit through EndEditing, which looks the list box up again on each call. Other keys, and
 * presses inside the editor, go on to the base handler.
 */
#include "host/ui/listbox/InInlineEventHandler.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "host/ui/listbox/InInlineEditing.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/AcquireViewPort.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ViewPortAccess.h"
#include "platform/hostsim/sdk/VirtualKey.h"

namespace in_inline_event_handler {

// Editors that keep Up and Down, and editors that only take Return and Enter.

IPMUnknown *ParentOf(const IPMUnknown *object) {
    InterfacePtr<IWidgetParent> link(object, IWidgetParent::kDefaultIID);
    return link ? link->GetParent() : nullptr;
}

} // namespace in_inline_event_handler

InInlineEventHandler::~InInlineEventHandler() = default;

// The list box sits beside the editor panel: in the panel of the editor's grandparent.
void InInlineEventHandler::EndEditing(int32_t applyFirst, int32_t revert) {
    using namespace in_inline_event_handler;
    IInListBoxDataProvider *list = in_inline_editing::FindEditingListBox(ParentOf(ParentOf(this)));
    if (!list)
        return;
    // The value has to be taken while the cell is still in editing, so applying comes before
    // ending.
    if (applyFirst)
        ZTDiscard(list->ApplyCellEditor(), "a value the editor cannot apply stays as it was");
    ZTDiscard(list->EndCellEditing(revert), "an edit the model refuses leaves the old value");
}

bool16 InInlineEventHandler::KeyDown(IEvent *e) {
    using namespace in_inline_event_handler;
    const int32_t key = e ? e->GetVirtualKey().GetKeyCode() : 0;
    const bool arrow = key == kVirtualKeyUp || key == kVirtualKeyDown;
    const bool enter = key == kVirtualKeyReturn || key == kVirtualKeyEnter;
    const bool escape = key == kVirtualKeyEscape;
    if (!arrow && !enter && !escape && key != kVirtualKeyTab)
        return InCtrlEventHandler::KeyDown(e);
    // From here on the key counts as handled even where a class ignores it: a return-only editor
    // swallows Tab, Escape and the arrows without ending.
    switch (GetClass(GetBoss())) {
    case inid::kClassReturnOnlyEditor:
        if (enter)
            EndEditing(1, 0);
        break;
    case inid::kClassArrowKeepingEditor:
        if (!arrow)
            EndEditing(0, escape ? 1 : 0);
        break;
    default:
        // Here Up and Down end the edit too; Escape alone asks for the old value back.
        EndEditing(0, escape ? 1 : 0);
        break;
    }
    return 1;
}

bool16 InInlineEventHandler::LButtonDn(IEvent *e) {
    InterfacePtr<IControlView> view(this, IControlView::kDefaultIID);
    if (!view || !e)
        return 0;
    // While a drop-down's list is open the press belongs to the list.
    InterfacePtr<IListSelection> dropDown(this, IListSelection::kDefaultIID);
    if (dropDown && dropDown->IsListOpen())
        return 0;
    ViewPortAccess<IViewPort> viewPort(this, IViewPort::kDefaultIID, nullptr, 0x1607);
    if (!viewPort)
        return 0;
    PMPoint point;
    {
        // The inner block gives the view port back before the press is passed on or the edit is
        // closed.
        AcquireViewPort hold(viewPort.get());
        const SysPoint global = e->GlobalWhere();
        point = viewPort->GlobalToWindow(PMPoint(global.h, global.v));
    }
    if (view->GetBBox().PointIn(point))
        return InCtrlEventHandler::LButtonDn(e);
    EndEditing(0, 0);
    // The press is used up by closing the editor.
    return 1;
}
