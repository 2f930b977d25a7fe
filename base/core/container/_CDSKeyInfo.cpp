/*
 * Puts the compatible list into sorted mode while it is still empty.
 */
#include "base/core/container/_CDSKeyInfo.h"

_CDSKeyInfo::_CDSKeyInfo(int32_t value) : m_value(value) {
    m_compatible.SetSorted(1);
}

_CDSKeyInfo::~_CDSKeyInfo() = default;
