// The base tracker's host services: the modal cursor of a drag and the selection it clears.
#include "platform/hostsim/sdk/CTracker.h"

#include "platform/hostsim/sdk/AcquireModalCursor.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/ui/HostSelection.h"

CTracker::CTracker() = default;

CTracker::~CTracker() = default;

void CTracker::ChangeModalCursor(const CursorSpec &cursor) {
    // The previous cursor goes before the service is looked up, so a session without the service
    // leaves the tracker holding no cursor instead of the old one.
    fCursor.reset();
    InterfacePtr<ICursorDisplay> service(GetExecutionContextSession(), ICursorDisplay::kDefaultIID);
    if (!service)
        return;
    fCursor = std::make_unique<AcquireModalCursor>(service.get(), 3);
    fCursor->ChangeCursor(cursor);
}

void CTracker::ReleaseModalCursor() {
    fCursor.reset();
}

void CTracker::DeactivatePageItem() {
    fCalls.push_back("deactivate");
    hostsim::ui::EndTextFocus();
}

void CTracker::DeselectAllItems() {
    InterfacePtr<ISelectionRoutines> utility(
        static_cast<ISelectionRoutines *>(UtilsBoss::QueryUtils(ISelectionRoutines::kDefaultIID)));
    // Each step passes on a null from the one before: no utility gives no selection, no selection
    // gives no manager, and then nothing is deselected. The manager is an interface of the active
    // selection, so it has to be asked for last.
    InterfacePtr<IPMUnknown> selection(utility ? utility->QueryActiveSelection() : nullptr);
    InterfacePtr<ISelectionManager> manager(selection.get(), ISelectionManager::kDefaultIID);
    if (manager)
        manager->DeselectAll();
}
