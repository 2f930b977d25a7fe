// A folder of this user's own for files other processes of the user meet in (sockets, locks): the
// setting's folder when it names one, else <runtime folder>/<name>, else <temporary
// folder>/<name>-<uid>; made owner-only when missing. False when it cannot be made, or when it
// belongs to another user or others may write into it, since then it could hand us their files.
#pragma once

#include <string>

namespace psys {

bool PrivateFolder(const std::string &setting, const std::string &name, std::string &folder);

} // namespace psys
