#include "ix/objects/IxLayoutPositionArr.h"

#include "ix/objects/IxLayoutPosition.h"

IxLayoutPositionArr::~IxLayoutPositionArr() {
    DeletePositions();
}

void IxLayoutPositionArr::SetSize(int32_t n) {
    DeletePositions();
    ZTPtrArr::SetSize(n);
}

void IxLayoutPositionArr::DeletePositions() {
    for (int32_t i = 0; i < m_count; ++i) {
        delete static_cast<IxLayoutPosition *>(m_items[i]);
        m_items[i] = nullptr;
    }
}
