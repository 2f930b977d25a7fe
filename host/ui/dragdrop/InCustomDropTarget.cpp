/*
 * Offers a drag over a palette or dialog to the Ix window behind it. CouldAcceptTypes decides
 * whether the drag is taken, DoDragWithin keeps the cursor in step with the window's answer, and
 * ProcessDragDropCommand delivers the drop and ends the payload. The data does not come through
 * the host: each step opens a new reader on the shared InDragPayload buffer, which is why the
 * payload's id is matched before the window is asked to accept.
 */
#include "host/ui/dragdrop/InCustomDropTarget.h"

#include "host/core/IxWindowImpl.h"
#include "host/ui/common/IInWindowDataProvider.h"
#include "host/ui/dialogs/InDragPayload.h"
#include "host/ui/dragdrop/InDragPoint.h"
#include "ix/core/IxStorageReader.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_custom_drop_target {

constexpr int32_t kTargetEnterCursor = 370;
constexpr int32_t kTargetNeutralCursor = 372;

CursorSpec DragCursor(int32_t id) {
    CursorSpec cursor;
    cursor.cursorId = id;
    return cursor;
}

void ShowDragCursor(int32_t id) {
    InterfacePtr<ISessionCursorSetter> cursors(GetExecutionContextSession(), ISessionCursorSetter::kDefaultIID);
    if (cursors)
        cursors->SetCursor(DragCursor(id));
}

} // namespace in_custom_drop_target

using namespace in_custom_drop_target;

InCustomDropTarget::~InCustomDropTarget() = default;

IxWindow *InCustomDropTarget::Window() const {
    InterfacePtr<IControlView> view(this, IControlView::kDefaultIID);
    InterfacePtr<IInWindowDataProvider> provider(this, IInWindowDataProvider::kDefaultIID);
    // The view is only tested for presence; the window comes from the provider on the same object.
    return view && provider ? provider->GetIxWindow() : nullptr;
}

DragDrop::TargetResponse InCustomDropTarget::CouldAcceptTypes(IDataObjectIterator *iterator, IDragDropSource *,
                                                              IDragDropController *controller) {
    if (!iterator)
        return DragDrop::kWontAcceptTargetResponse;
    const DataExchangeResponse response = InDragPayload::FlavorResponse(iterator);
    InterfacePtr<IInWindowDataProvider> provider(this, IInWindowDataProvider::kDefaultIID);
    IxWindow *window = Window();
    IxWindowImpl *impl = window ? window->GetImpl() : nullptr;
    if (!impl)
        return DragDrop::kWontAcceptTargetResponse;
    const ZTRealPoint point = in_drag_point::MousePoint(controller, this);
    IxStorageReader reader(InDragPayload::GetBuffer());
    // The buffer is this drag's only when the drag carries its id.
    if (response.CanDo() && InDragPayload::Matches(iterator->GetDragData()) && impl->CanAcceptDrag(point, reader))
        return DragDrop::TargetResponse(response, 1, 0, 1, 0);
    // The provider is present here, since the window above could only come from it. A refusal
    // leaves the neutral cursor with it.
    provider->SetDragCursor(DragCursor(kTargetNeutralCursor));
    return DragDrop::kWontAcceptTargetResponse;
}

void InCustomDropTarget::DoDragEnter() {
    ShowDragCursor(kTargetEnterCursor);
}

void InCustomDropTarget::DoDragWithin(const PMPoint &point) {
    IxWindow *window = Window();
    IxWindowImpl *impl = window ? window->GetImpl() : nullptr;
    if (!impl)
        return;
    int32_t cursor = kTargetNeutralCursor;
    IxStorageReader reader(InDragPayload::GetBuffer());
    // DragOver may change the cursor even when it refuses, so its value counts only with a yes: if
    // it writes 400 and answers 0, cursor 372 is shown.
    ShowDragCursor(impl->DragOver(ZTRealPoint(point.X(), point.Y()), reader, cursor) ? cursor : kTargetNeutralCursor);
}

void InCustomDropTarget::DoDragLeave() {
    if (IxWindow *window = Window()) {
        IxStorageReader reader(InDragPayload::GetBuffer());
        window->DragLeave(reader);
    }
}

ErrorCode InCustomDropTarget::ProcessDragDropCommand(IDragDropController *controller, int32_t) {
    IxWindow *window = Window();
    IxWindowImpl *impl = window ? window->GetImpl() : nullptr;
    if (!impl)
        return 0;
    const ZTRealPoint point = in_drag_point::MousePoint(controller, this);
    int32_t cursor = 0;
    {
        IxStorageReader reader(InDragPayload::GetBuffer());
        // The window is asked again at the drop point, because the last DoDragWithin may have seen
        // another position. The cursor it returns is not used.
        if (impl->DragOver(point, reader, cursor))
            impl->Drop(point, reader);
    }
    // The block above has ended the reader's life before the payload it reads is ended.
    InDragPayload::End();
    return 0;
}
