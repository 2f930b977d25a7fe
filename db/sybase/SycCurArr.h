#pragma once

#include "base/core/container/ZTPtrArr.h"

// The attached cursors; the list does not own them.
class SycCurArr : public ZTPtrArr {};
