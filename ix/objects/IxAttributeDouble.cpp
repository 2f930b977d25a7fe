/*
 * Defines the destructor out of line; value handling comes from IxAttributeScalar.
 */
#include "ix/objects/IxAttributeDouble.h"

IxAttributeDouble::~IxAttributeDouble() = default;
