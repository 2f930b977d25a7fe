// Files only their owner may read: settings that hold credentials, even scrambled.
#pragma once

#include <cstdint>
#include <string>

namespace psys {

// Creates the file (Windows path text) when it is missing, readable and writable by the owner
// only; a file that is there keeps its content and loses every permission of group and others.
// The folder it lies in keeps only the owner's permissions too. A symbolic link at the name is
// never followed (refused as access denied). 0 or a file error number (fserr).
uint32_t MakeOwnerOnlyFile(const std::u16string &text);

// Gives the file (0600) or folder (0700) at the Windows path text owner-only permissions. A
// link is never followed: false for a link, a missing entry or an entry of the other kind.
bool MakeOwnerOnly(const std::u16string &windowsPath, bool folder);

} // namespace psys
