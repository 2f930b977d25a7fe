#include "base/core/container/ZTKeyArrPtrArr.h"

#include "base/core/container/ZTKeyArr.h"
#include "platform/sys/Memory.h"

ZTKeyArrPtrArr::~ZTKeyArrPtrArr() {
    DeleteSets();
}

void ZTKeyArrPtrArr::SetSize(int32_t n) {
    DeleteSets();
    ZTPtrArr::SetSize(n);
}

void ZTKeyArrPtrArr::DeleteSets() {
    for (int32_t i = 0; i < m_count; ++i) {
        psys::Delete(static_cast<ZTKeyArr *>(m_items[i]));
        m_items[i] = nullptr;
    }
    m_count = 0;
}
