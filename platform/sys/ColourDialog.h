// The system's colour picker. There is no window here: a test hook answers, or else the
// setting COLOUR_DIALOG_CHOICE ("red,green,blue", each 0 to 255); without either the user
// is taken to have cancelled.
#pragma once

#include <cstdint>
#include <functional>

namespace psys {

// colour: 0x00BBGGRR in and out; customColours: 16 entries the picker may read and change.
// True when the user confirmed a colour.
using ColourDialogHook = std::function<bool(uint32_t &colour, uint32_t *customColours, uint32_t flags)>;

bool ShowColourDialog(uint32_t &colour, uint32_t *customColours, uint32_t flags);

// An empty hook removes it (tests).
void SetColourDialogHook(ColourDialogHook hook);

} // namespace psys
