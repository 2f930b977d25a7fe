#pragma once

#include "host/values/graphics/InValueArr.h"
#include "host/values/text/InTextVariable.h"

// Owning list of the text variables of document defaults.
class InTextVariableArr : public InValueArr<InTextVariable> {};
