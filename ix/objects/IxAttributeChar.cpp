/*
 * Defines the destructor out of line; value handling comes from IxAttributeScalar.
 */
#include "ix/objects/IxAttributeChar.h"

IxAttributeChar::~IxAttributeChar() = default;
