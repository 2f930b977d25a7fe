/*
 * Deletes the owned buffers before SetSize(0) drops their slots, so no deleted pointer stays in
 * the array.
 */
#include "base/core/stream/ZTBufPtrArr.h"

ZTBufPtrArr::~ZTBufPtrArr() {
    DeleteBuffers();
}

void ZTBufPtrArr::DeleteBuffers() {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete static_cast<ZTBuffer *>(GetAt(i));
    SetSize(0);
}
