#pragma once

#include "base/core/container/ZTPtrArr.h"

class IxControlArr : public ZTPtrArr {};
