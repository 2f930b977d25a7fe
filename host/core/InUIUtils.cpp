#include "host/core/InUIUtils.h"

#include "base/core/container/LBArray2.h"
#include "host/core/IxWindowImpl.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/PopupMenu.h"

#include <vector>

int32_t InUIUtils::ShowPopupMenu(IxControl *control, const LBArray2 &entries) {
    int32_t result = -1;
    IxWindow *owner = control ? control->GetWindow() : nullptr;
    IxWindowManager *windows = IxWindowManager::Get();
    IxWindow *window = windows && owner ? windows->FindWindow(owner->GetWindowId()) : nullptr;
    IxWindowImpl *impl = window ? window->GetImpl() : nullptr;
    InterfacePtr<IPanelControlData> panel(impl ? impl->GetHostObject() : nullptr, IPanelControlData::kDefaultIID);
    IControlView *widget = panel ? panel->FindWidget(control->GetWidgetId(), 9999) : nullptr;
    InterfacePtr<IWidgetParent> link(widget, IWidgetParent::kDefaultIID);
    void *nativeWindow = link ? link->GetSysWindow() : nullptr;
    if (!nativeWindow)
        return result;
    std::vector<psys::PopupMenuItem> items;
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        psys::PopupMenuItem item;
        if (const ZTWString *text = entries.GetTextAt(i))
            item.text.assign(text->GetText(), static_cast<size_t>(text->GetLength()));
        item.command = static_cast<uint32_t>(i + 1);
        item.disabled = (entries.GetKeyAt(i) & 1) != 0;
        item.separator = (entries.GetKeyAt(i) & 2) != 0;
        items.push_back(item);
    }
    if (const uint32_t chosen = psys::ShowPopupMenu(nativeWindow, items))
        result = static_cast<int32_t>(chosen) - 1;
    return result;
}
