/*
 * Connects the editor widgets of a panel to the list box that is editing. AutoAttach and
 * AutoDetach run the same loop over one table, so a subscription is undone with the same widget,
 * protocol and observer id it was made with. Update sorts the incoming changes into those that
 * apply the value and the button press, which also ends the edit.
 */
#include "host/ui/listbox/InInlineObserver.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "host/ui/listbox/InInlineEditing.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_inline_observer {

// One table row: a child widget and the protocol its subject reports under.
struct Watched {
    WidgetID widget;
    PMIID protocol;
};

// Button, text field, drop-down, check box.
constexpr Watched kEditors[] = {{inid::kWidgetButton, 0x602},
                                {inid::kWidgetEditBox, 0x603},
                                {inid::kWidgetDropDown, 0x637},
                                {inid::kWidgetCheckBox, 0x62B}};

void Subscribe(InInlineObserver *self, bool attach) {
    InterfacePtr<IPanelControlData> panel(self, IPanelControlData::kDefaultIID);
    if (!panel)
        return;
    for (const Watched &w : kEditors) {
        InterfacePtr<ISubject> subject(panel->FindWidget(w.widget, 9999), ISubject::kDefaultIID);
        // A widget that cannot be observed is skipped, so the remaining ones are still handled.
        if (!subject)
            continue;
        if (attach)
            subject->AttachObserver(static_cast<IObserver *>(self), w.protocol, IObserver::kDefaultIID);
        else
            subject->DetachObserver(static_cast<IObserver *>(self), w.protocol, IObserver::kDefaultIID);
    }
}

} // namespace in_inline_observer

InInlineObserver::InInlineObserver(IPMUnknown *boss) : CObserver(boss, IObserver::kDefaultIID) {}

InInlineObserver::~InInlineObserver() = default;

void InInlineObserver::AutoAttach() {
    in_inline_observer::Subscribe(this, true);
}

void InInlineObserver::AutoDetach() {
    in_inline_observer::Subscribe(this, false);
}

void InInlineObserver::Update(ClassID change, ISubject *, PMIID protocol, void *) {
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    // This observer sits on the editor panel itself, so the list box is among the children of its
    // direct parent.
    IInListBoxDataProvider *list = in_inline_editing::FindEditingListBox(link ? link->GetParent() : nullptr);
    if (!list)
        return;
    // Button and check box share the change 0x768, and the protocol tells them apart: a tick
    // applies the value but leaves the editor open.
    const bool button = protocol == 0x602 && change == 0x768;
    const bool applies = button || (protocol == 0x603 && (change == 0x774 || change == 0x78B)) ||
                         (protocol == 0x637 && change == 0x775) || (protocol == 0x62B && change == 0x768);
    if (!applies)
        return;
    ZTDiscard(list->ApplyCellEditor(), "a value the editor cannot apply stays as it was");
    if (button)
        ZTDiscard(list->EndCellEditing(0), "an edit the model refuses leaves the old value");
}
