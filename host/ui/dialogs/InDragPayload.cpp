#include "host/ui/dialogs/InDragPayload.h"

#include <random>

#include "base/core/stream/ZTBuffer.h"
#include "host/core/IxPluginImpl.h"
#include "ix/objects/IxSessionSettings.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace in_drag_payload {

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
    IxSettings().dragPayload = in_drag_payload::NextId();
    if (drag)
        drag->SetItemTag(kFlavor, IxSettings().dragPayload);
}

int32_t InDragPayload::Matches(const IDragDataObject *drag) {
    return drag && IxSettings().dragPayload != 0 && drag->GetItemTag(kFlavor) == IxSettings().dragPayload ? 1 : 0;
}

void InDragPayload::End() {
    IxSettings().dragPayload = 0;
    if (ZTBuffer *buffer = GetBuffer())
        buffer->Release();
}

ZTBuffer *InDragPayload::GetBuffer() {
    return IxPluginImpl::GetSharedBuffer();
}
