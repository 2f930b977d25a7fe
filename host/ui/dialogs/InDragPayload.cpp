#include "host/ui/dialogs/InDragPayload.h"

#include <random>

#include "base/core/stream/ZTBuffer.h"
#include "host/core/IxPluginImpl.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace in_drag_payload {

// The id of the payload in the buffer; 0 while there is none.
int64_t gCurrent = 0;

// Ids differ between processes (a random start) and between the drags of one.
int64_t NextId() {
    static int64_t next = [] {
        std::random_device device;
        const uint64_t high = (uint64_t(device()) << 32) | device();
        return int64_t(high & 0x7FFFFFFFFFF00000ull);
    }();
    ++next;
    return next == 0 ? ++next : next;
}

} // namespace in_drag_payload

void InDragPayload::Begin(IDragDataObject *drag) {
    in_drag_payload::gCurrent = in_drag_payload::NextId();
    if (drag)
        drag->SetItemTag(kFlavor, in_drag_payload::gCurrent);
}

int32_t InDragPayload::Matches(const IDragDataObject *drag) {
    return drag && in_drag_payload::gCurrent != 0 && drag->GetItemTag(kFlavor) == in_drag_payload::gCurrent ? 1 : 0;
}

void InDragPayload::End() {
    in_drag_payload::gCurrent = 0;
    if (ZTBuffer *buffer = GetBuffer())
        buffer->Release();
}

ZTBuffer *InDragPayload::GetBuffer() {
    return IxPluginImpl::GetSharedBuffer();
}
