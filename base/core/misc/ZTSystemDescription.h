// One line naming the operating system and its version, for the login dialog's information.
#pragma once

#include <cstdint>

class ZTWString;

// Fills the text, for example "Windows 7 x64, Vers. 6.1 Build 7601 Service Pack 1"; returns 0.
int32_t ZTGetSystemDescription(ZTWString &text);
