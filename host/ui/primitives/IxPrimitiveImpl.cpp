/*
 * Gives the base its virtual destructor, so deleting through it reaches the subclass.
 */
#include "host/ui/primitives/IxPrimitiveImpl.h"

IxPrimitiveImpl::~IxPrimitiveImpl() = default;
