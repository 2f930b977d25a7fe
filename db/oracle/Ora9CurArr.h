#pragma once

#include "base/core/container/ZTPtrArr.h"

// The connection's cursors in creation order; the list does not own them.
class Ora9CurArr : public ZTPtrArr {};
