#pragma once

#include "base/core/container/ZTPtrArr.h"

class IxWindowArr : public ZTPtrArr {};
