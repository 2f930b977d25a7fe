/*
 * Untyped pointer list; IxMenuManager casts its entries back to IxMenuItem.
 */
#pragma once

#include "base/core/container/ZTPtrArr.h"

class IxMenuItemArr : public ZTPtrArr {};
