/*
 * Gives the inline interface's virtual destructor its single out-of-line definition.
 */
#include "ix/objects/IIxInlineObj.h"

IIxInlineObj::~IIxInlineObj() = default;
