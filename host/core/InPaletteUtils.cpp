#include "host/core/InPaletteUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_palette_utils {

HostInterfacePtr<IPMUnknown> QueryApplication() {
    HostInterfacePtr<ISessionAppAccess> session(
        QueryHostInterface(GetExecutionContextSession(), ISessionAppAccess::kDefaultIID));
    return HostInterfacePtr<IPMUnknown>(session ? session->QueryApplication() : nullptr);
}

} // namespace in_palette_utils

int32_t InPaletteUtils::TestActiveContext() {
    HostInterfacePtr<IPMUnknown> application = in_palette_utils::QueryApplication();
    HostInterfacePtr<IDialogMgr> dialogs(QueryHostInterface(application.Get(), IDialogMgr::kDefaultIID));
    HostInterfacePtr<IPMUnknown> context(dialogs ? dialogs->QueryCurrentContext() : nullptr);
    HostInterfacePtr<IWindow> window(QueryHostInterface(context.Get(), IWindow::kDefaultIID));
    if (!window || window->GetWindowType() == 2)
        return 0;
    HostInterfacePtr<IPMUnknown> view(window->QueryContextView());
    return view && GetClass(view.Get()) != hostid::kClass_13D ? 1 : 0;
}

int32_t InPaletteUtils::TestFrontObject() {
    HostInterfacePtr<IPMUnknown> application = in_palette_utils::QueryApplication();
    HostInterfacePtr<ICurrentObjectSource> current(
        QueryHostInterface(application.Get(), ICurrentObjectSource::kDefaultIID));
    HostInterfacePtr<IPMUnknown> object(current ? current->QueryCurrentObject() : nullptr);
    HostInterfacePtr<IFrontObjectMark> mark(QueryHostInterface(object.Get(), IFrontObjectMark::kDefaultIID));
    return mark ? 1 : 0;
}
