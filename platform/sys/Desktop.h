// The desktop's foreground window. Windows keeps one for the whole session, whichever program
// asks; here it is a file in a folder of this user's own (setting DESKTOP_DIR, as PrivateFolder
// names it), so that every process of the user sees the same window in front. A window handle
// is a number; 0 is no window.
#pragma once

#include <cstdint>

namespace psys {

// The window in front now; 0 when none is.
uint64_t ForegroundWindow();

// Puts the window in front; false for window 0 or when the desktop cannot be written, and then
// the window in front stays as it was.
bool BringToForeground(uint64_t window);

// The main window of this process, as a program shown normally has one.
uint64_t OwnMainWindow();

} // namespace psys
