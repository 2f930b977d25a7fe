/*
 * Sets the group's hash key; the inner table starts default-constructed.
 */
#include "base/core/container/_HashedHash.h"

_HashedHash::_HashedHash(int32_t value) : m_value(value) {}

_HashedHash::~_HashedHash() = default;
