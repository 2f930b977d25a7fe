// Pointers to list data models, not owned.
#pragma once

#include "base/core/container/ZTPtrArr.h"

class MCDataBas2Arr : public ZTPtrArr {};
