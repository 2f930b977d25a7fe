/*
 * Untyped pointer list; IxMenuManager casts its entries back to IxMenu.
 */
#pragma once

#include "base/core/container/ZTPtrArr.h"

class IxMenuArr : public ZTPtrArr {};
