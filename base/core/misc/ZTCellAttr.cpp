#include "base/core/misc/ZTCellAttr.h"

void ZTCellAttr::Init() {
    m_text.Empty();
    m_value1 = 0;
    m_value2 = 0;
    m_value3 = 0;
}

void ZTCellAttr::Assign(const ZTCellAttr &other) {
    m_text = other.m_text;
    m_value1 = other.m_value1;
    m_value2 = other.m_value2;
    m_value3 = other.m_value3;
}

bool ZTCellAttr::IsEmpty() const {
    return m_text.IsEmpty() && m_value1 == 0 && m_value2 == 0 && m_value3 == 0;
}
