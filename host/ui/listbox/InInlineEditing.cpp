/*
 * Looks through the direct children of a panel for a list box whose provider reports a cell in
 * editing, and hands back that provider as a borrowed pointer.
 */
#include "host/ui/listbox/InInlineEditing.h"

#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_inline_editing {

IInListBoxDataProvider *FindEditingListBox(const IPMUnknown *panel) {
    InterfacePtr<IPanelControlData> children(panel, IPanelControlData::kDefaultIID);
    if (!children)
        return nullptr;
    for (int32_t i = 0; i < children->Length(); ++i) {
        IControlView *child = children->GetWidget(i);
        // Every widget view is the host's control view implementation, which knows its object.
        const auto *view = dynamic_cast<const CPMUnknown<IControlView> *>(child);
        // The cast also yields null for a null child, so this test guards the class lookup after
        // it.
        if (!view || GetClass(view->GetBoss()) != inid::kClassListBox)
            continue;
        InterfacePtr<IInListBoxDataProvider> list(child, IInListBoxDataProvider::kDefaultIID);
        // The reference held here ends with the loop pass, so the caller may use the pointer only
        // while the widget lives.
        if (list && list->IsEditingCell())
            return list.get();
    }
    return nullptr;
}

} // namespace in_inline_editing
