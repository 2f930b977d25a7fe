// Files and folders that hold a user's secrets (the settings with the remembered database
// login): readable and writable by their owner alone.
#pragma once

#include <string>

namespace psys {

// Gives the file (0600) or folder (0700) at the Windows path text owner-only permissions. A
// link is never followed: false for a link, a missing entry or an entry of the other kind.
bool MakeOwnerOnly(const std::u16string &windowsPath, bool folder);

} // namespace psys
