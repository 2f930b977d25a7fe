/*
 * A separate type for the menu's ZTPtrArr, with no members or clean-up of its own.
 */
#pragma once

#include "base/core/container/ZTPtrArr.h"

class IxContextMenuItemArr : public ZTPtrArr {};
