#include "modules/templates/ModVgbDocDragReceiver.h"

int32_t ModVgbDocDragReceiver::CanAccept(const ZTRealPoint &point, IxStorageReader &reader) {
    (void)point;
    (void)reader;
    return 0;
}

int32_t ModVgbDocDragReceiver::CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) {
    (void)point;
    (void)reader;
    (void)cursor;
    return 0;
}

int32_t ModVgbDocDragReceiver::OnDrop(const ZTRealPoint &point, IxStorageReader &reader) {
    (void)point;
    (void)reader;
    return 0;
}

int32_t ModVgbDocDragReceiver::GetDropSize(IxStorageReader &reader, ZTRealPoint &size) {
    (void)reader;
    (void)size;
    return 0;
}
