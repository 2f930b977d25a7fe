// Before a component is made from a layout: its placeholders bound to the chosen keys, and the
// user asked whether to go on when a selection the placeholders need is missing.
#pragma once

#include <cstdint>

class IxLayObj;
class PlaceholderKeySet;

// The layout's placeholders take the keys. While the template module works from the current
// article selection a missing article or price is named in the question, a missing asset always;
// 0 to go on (also when nothing is missing), 0x70001 when the user cancels, else the binding's
// code.
[[nodiscard]] int32_t CheckPlaceholderSelection(PlaceholderKeySet &keys, IxLayObj &layout);
