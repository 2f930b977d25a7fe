// Base of the receivers of plug-in data dragged onto a document page. Every operation is the
// module's: the payload is read through the reader, which starts at its beginning each time.
// The constructor registers the receiver with the session's manager, which owns it from then on;
// the destructor unregisters it.
#pragma once

#include <cstdint>

class IxStorageReader;
class ZTRealPoint;

class IxDocDragReceiver {
public:
    IxDocDragReceiver();
    // Slot 0.
    virtual ~IxDocDragReceiver();

    IxDocDragReceiver(const IxDocDragReceiver &) = delete;
    IxDocDragReceiver &operator=(const IxDocDragReceiver &) = delete;

    // Slot 1: non-zero when the receiver takes the payload.
    [[nodiscard]] virtual int32_t CanAccept(const ZTRealPoint &point, IxStorageReader &reader) = 0;
    // Slot 2: non-zero when the payload may be dropped at the point; may set the cursor id.
    [[nodiscard]] virtual int32_t CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) = 0;
    // Slot 3: the drop itself.
    [[nodiscard]] virtual int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &reader) = 0;
    // Slot 4: non-zero when the receiver reports the size the payload takes on the page.
    [[nodiscard]] virtual int32_t GetDropSize(IxStorageReader &reader, ZTRealPoint &size) = 0;
};
