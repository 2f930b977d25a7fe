/*
 * Lets the window that owns a custom control act as the source of its drags. CanStartDrag and
 * WriteDragData find the window's data provider two parents up and pass it the control's id.
 * GetDragCursor needs no id and asks for the nearest parent that has a provider.
 */
#include "host/ui/dragdrop/InCustomCtrlDragSource.h"

#include "host/ui/common/IInWindowDataProvider.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

InCustomCtrlDragSource::~InCustomCtrlDragSource() = default;

// The drawing area's parent is the control's panel (its id is the control's); the panel's parent
// carries the window data provider.
InterfacePtr<IInWindowDataProvider> InCustomCtrlDragSource::FindWindowSide(int32_t &controlId) const {
    controlId = 0;
    InterfacePtr<IWidgetParent> own(this, IWidgetParent::kDefaultIID);
    IPMUnknown *control = own ? own->GetParent() : nullptr;
    InterfacePtr<IWidgetParent> up(control, IWidgetParent::kDefaultIID);
    InterfacePtr<IControlView> view(control, IControlView::kDefaultIID);
    IPMUnknown *window = up ? up->GetParent() : nullptr;
    // The id stays 0 unless both view and window are found. The provider can still be null
    // afterwards, so callers test it and not the id.
    if (!view || !window)
        return InterfacePtr<IInWindowDataProvider>();
    controlId = static_cast<int32_t>(view->GetWidgetID());
    return InterfacePtr<IInWindowDataProvider>(window, IInWindowDataProvider::kDefaultIID);
}

bool16 InCustomCtrlDragSource::CanStartDrag(IEvent *) {
    int32_t controlId = 0;
    InterfacePtr<IInWindowDataProvider> provider = FindWindowSide(controlId);
    return provider && provider->CanStartDrag(controlId) ? 1 : 0;
}

bool16 InCustomCtrlDragSource::WriteDragData(IDragDataObject *data) {
    int32_t controlId = 0;
    InterfacePtr<IInWindowDataProvider> provider = FindWindowSide(controlId);
    return provider && provider->WriteDragData(controlId, data) ? 1 : 0;
}

CursorSpec InCustomCtrlDragSource::GetDragCursor(const DragDrop::TargetResponse &, bool16) {
    CursorSpec cursor;
    InterfacePtr<IWidgetParent> own(this, IWidgetParent::kDefaultIID);
    // QueryParentFor searches up the parents and its counted result is taken over here; without a
    // provider the default cursor is returned.
    InterfacePtr<IInWindowDataProvider> provider(
        own ? static_cast<IInWindowDataProvider *>(own->QueryParentFor(IInWindowDataProvider::kDefaultIID)) : nullptr);
    if (provider)
        cursor = provider->GetDragCursor();
    return cursor;
}
