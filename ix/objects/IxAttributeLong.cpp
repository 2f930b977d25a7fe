/*
 * Defines the destructor out of line; value handling comes from IxAttributeScalar.
 */
#include "ix/objects/IxAttributeLong.h"

IxAttributeLong::~IxAttributeLong() = default;
