/*
 * Deletes the owned buffers before the base array resizes; DeleteBuffers leaves the count alone
 * but nulls each slot, so no deleted pointer is left for a second delete.
 */
#include "base/core/stream/ZTBufPtrArr2.h"

ZTBufPtrArr2::~ZTBufPtrArr2() {
    DeleteBuffers();
}

void ZTBufPtrArr2::DeleteAt(int32_t i) {
    delete static_cast<ZTBuffer *>(RemoveAt(i));
}

void ZTBufPtrArr2::SetSize(int32_t n) {
    DeleteBuffers();
    ZTPtrArr::SetSize(n);
}

void ZTBufPtrArr2::DeleteBuffers() {
    for (int32_t i = 0; i < m_count; ++i) {
        delete static_cast<ZTBuffer *>(m_items[i]);
        m_items[i] = nullptr;
    }
}
