// Host panels of the windows that live inside a dialog or palette of their own.
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InPaletteUtils.h"
#include "host/ui/dialogs/InPaletteUIUtils.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/common/IInWindowDataProvider.h"
#include "host/ui/custom/IInCreateData.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/RsrcSpec.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"

// Scans the windows for those naming this one as parent; only direct children match, not their own
// children. A failure does not stop the scan, and the first non-zero code is kept.
int32_t InPaletteUIUtils::CreateChildPanels(int32_t windowId) {
    IxWindowManager *windows = IxWindowManager::Get();
    if (!windows)
        return 0;
    int32_t first = 0;
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        IxWindow *child = windows->GetAt(i);
        // A window that names itself as parent is passed over, so it is not put inside its own
        // panel.
        if (child && child->GetParentWindowId() == windowId && child->GetWindowId() != windowId) {
            const int32_t rc = CreateWindowPanel(child->GetWindowId());
            if (first == 0)
                first = rc;
        }
    }
    return first;
}

// The owner must already have its host object, so nested windows have to be made from the outside
// in.
int32_t InPaletteUIUtils::CreateWindowPanel(int32_t windowId) {
    IxWindowManager *windows = IxWindowManager::Get();
    IxWindow *child = windows ? windows->FindWindow(windowId) : nullptr;
    // Each step yields null when the one before it did, so a single test of the owner's panel
    // below covers a missing window, implementation, owner or host object.
    IxWindowImpl *impl = child ? child->GetImpl() : nullptr;
    IxWindow *owner = impl ? windows->FindWindow(child->GetParentWindowId()) : nullptr;
    IxWindowImpl *ownerImpl = owner && owner != child ? owner->GetImpl() : nullptr;
    IPMUnknown *ownerData = ownerImpl ? ownerImpl->GetHostObject() : nullptr;
    InterfacePtr<IPanelControlData> ownerPanel(ownerData, IPanelControlData::kDefaultIID);
    if (!ownerPanel)
        return 0;
    // The widgets of this host live in no database; the new panel goes where its owner's is.
    IDataBase *db = ::GetDataBase(ownerData);
    const RsrcSpec spec(WLocaleSetting::GetLocale(), static_cast<PluginID>(IxPlugin::GetPluginId()), kViewRsrcType,
                        child->GetResourceId(), 1, 0);
    InterfacePtr<IControlView> panel(static_cast<IControlView *>(::CreateObject(db, spec, IControlView::kDefaultIID)));
    if (!panel)
        return 0;
    // Without this interface there is nothing to bind, and the function leaves before the owner
    // has taken the panel in.
    InterfacePtr<IPMUnknown> windowData(panel.get(), IInWindowDataProvider::kDefaultIID);
    if (!windowData)
        return 0;
    // The owner's panel keeps the new one alive as long as the window data is bound to it.
    ownerPanel->AddWidget(panel.get(), -1, 0);
    // From here the window can itself be the owner in a later call, since its host object is what
    // that call asks for the panel.
    impl->SetHostObject(windowData.get());
    InterfacePtr<IPanelControlData> children(panel.get(), IPanelControlData::kDefaultIID);
    for (int32_t i = 0; children && i < children->Length(); ++i) {
        // Direct children without this interface are skipped; the rest build after the window is
        // bound.
        InterfacePtr<IInCreateData> create(children->GetWidget(i), IInCreateData::kDefaultIID);
        if (create)
            ZTDiscard(create->CreateWidgets(),
                      "a panel without its widgets still shows; the host has nothing to do with the code");
    }
    return 0;
}
