/*
 * Deletes the row lists it holds before the block is resized or destroyed, so no list survives a
 * SetSize.
 */
#include "db/ZTObjArrPtrArr.h"

#include "base/core/container/ZTObjArr.h"
#include "platform/sys/Memory.h"

ZTObjArrPtrArr::~ZTObjArrPtrArr() {
    DeleteLists();
}

void ZTObjArrPtrArr::SetSize(int32_t n) {
    DeleteLists();
    ZTPtrArr::SetSize(n);
}

void ZTObjArrPtrArr::DeleteLists() {
    for (int32_t i = 0; i < m_count; ++i) {
        psys::Delete(static_cast<ZTObjArr *>(m_items[i]));
        m_items[i] = nullptr;
    }
    m_count = 0;
}
