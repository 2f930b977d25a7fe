/*
 * Defines the destructor out of line; value handling comes from IxAttributeScalar.
 */
#include "ix/objects/IxAttributeShort.h"

IxAttributeShort::~IxAttributeShort() = default;
