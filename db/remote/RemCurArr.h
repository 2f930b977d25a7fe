#pragma once

#include "base/core/container/ZTPtrArr.h"

// The cursors handed out; the list does not own them.
class RemCurArr : public ZTPtrArr {};
