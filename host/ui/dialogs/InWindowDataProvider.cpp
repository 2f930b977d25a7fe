#include "host/ui/dialogs/InWindowDataProvider.h"

#include "base/core/stream/ZTBuffer.h"
#include "host/core/IxPluginImpl.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/dialogs/InDragPayload.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

InWindowDataProvider::InWindowDataProvider(IPMUnknown *boss) : CPMUnknown<IInWindowDataProvider>(boss) {
    m_dragCursor.cursorId = 372;
}

InWindowDataProvider::~InWindowDataProvider() {
    // A palette outlives its panel when the host goes first: it must not reach the widgets
    // through a panel that is gone.
    IxWindowManager *windows = IxWindowManager::Get();
    const IPMUnknown *self = this;
    for (int32_t i = 0; windows && i < windows->GetCount(); ++i) {
        IxWindow *window = windows->GetAt(i);
        if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr; impl && impl->GetHostObject() == self)
            impl->SetHostObject(nullptr);
    }
}

IxWindow *InWindowDataProvider::GetIxWindow() const {
    IxWindowManager *windows = IxWindowManager::Get();
    if (!windows)
        return nullptr;
    InterfacePtr<IControlView> view(this, IControlView::kDefaultIID);
    if (!view)
        return nullptr;
    return windows->FindWindow(static_cast<int32_t>(view->GetWidgetID()));
}

int32_t InWindowDataProvider::CanStartDrag(int32_t controlId) {
    IxWindow *window = GetIxWindow();
    IxWindowImpl *impl = window ? window->GetImpl() : nullptr;
    if (!impl)
        return 0;
    // The window answers by writing its payload; a scratch buffer keeps the transfer buffer as it is.
    ZTBuffer scratch;
    IxStorageWriter writer(&scratch);
    return impl->GetDragData(controlId, writer) ? 1 : 0;
}

int32_t InWindowDataProvider::WriteDragData(int32_t controlId, IDragDataObject *dragData) {
    IxStorageWriter writer(IxPluginImpl::GetSharedBuffer());
    if (IxWindow *window = GetIxWindow()) {
        if (IxWindowImpl *impl = window->GetImpl())
            (void)impl->GetDragData(controlId, writer);
    }
    // The payload is in the transfer buffer whatever the drag data takes; the flavour is announced
    // only with an item that carries it.
    InterfacePtr<IPMUnknown> item(dragData ? dragData->NewItem(kDragFlavor) : nullptr);
    if (item && dragData->AddItem(item.get())) {
        InDragPayload::Begin(dragData);
        if (IDragFlavorList *flavors = dragData->GetFlavorList(1))
            flavors->AddFlavor(kDragFlavor, 0);
    }
    return 1;
}

void InWindowDataProvider::SetDragCursor(const CursorSpec &cursor) {
    if (&cursor != &m_dragCursor)
        m_dragCursor = cursor;
}
