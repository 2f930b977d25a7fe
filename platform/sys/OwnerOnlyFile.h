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

} // namespace psys
