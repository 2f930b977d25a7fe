// Turns the platform's error numbers into the library's block-7 codes, so that callers
// report file and system failures with texts the user can read.
#pragma once

#include <cstdint>

// A run-time library error number (errno); 0 gives 0. An unknown number gives 0x70005 and
// leaves the number as detail text with the error handler.
int32_t ZTMapErrno(int32_t err);

// A Windows error code; 0 and the end-of-listing codes give 0. An unknown code gives 0x70005
// and leaves the code as detail text with the error handler.
int32_t ZTMapWinError(uint32_t code);
