#pragma once

#include "host/values/graphics/InValueArr.h"

class InStyleGroup;

// Owning list of style groups.
class InStyleGroupArr : public InValueArr<InStyleGroup> {};
