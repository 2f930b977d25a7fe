// The file of the loaded module (shared object or program) that holds this code, for code
// that derives settings paths from the module's own name.
#pragma once

#include <string>

namespace psys {

// The module's file as Windows path text (through the drive map); false when it cannot be
// determined or no drive covers it.
bool GetOwnModuleFile(std::u16string &text);

} // namespace psys
