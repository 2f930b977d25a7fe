// The colour picker for settings colours, and the local time with its milliseconds for log
// stamps.
#pragma once

#include <cstdint>

class ZTDatum;

// Shows the picker on the colour red, green, blue (low byte of each counts); the outputs get
// the inputs, and the chosen colour's components when the user confirms (result 1, else 0).
// Custom colours picked are offered again at the next call.
int32_t ChooseRgbColour(int32_t red, int32_t green, int32_t blue, int16_t &outRed, int16_t &outGreen, int16_t &outBlue);

// Sets the date to the current local time (whole seconds) and returns the milliseconds.
int32_t GetLocalTimeMs(ZTDatum &date);
