// A folder of the temporary area that belongs to the current user alone, for files that must
// not land under a predictable name in a folder shared by every user.
#pragma once

#include <string>

namespace psys {

// The folder "<temporary folder>/<name>-<user id>" as Windows text, made owner-only (0700) when
// missing. False when the name is empty or holds a separator, or when what is there is not a
// folder of the user's own that only the user may enter (a planted link or folder is refused,
// never followed or taken over).
bool GetUserTempFolder(const std::string &name, std::u16string &text);

} // namespace psys
