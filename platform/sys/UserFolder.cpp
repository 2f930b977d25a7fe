/*
 * Builds the path of a per-user directory in the temporary area, creates it when absent, checks
 * what stands there and returns it as Windows text.
 */
#include "platform/sys/UserFolder.h"

#include "platform/sys/FileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace psys {

bool GetUserTempFolder(const std::string &name, std::u16string &text) {
    text.clear();
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
        name == "..")
        return false;
    const char *tmp = std::getenv("TMPDIR");
    std::string local = tmp && tmp[0] == '/' ? std::string(tmp) : std::string("/tmp");
    while (local.size() > 1 && local.back() == '/')
        local.pop_back();
    local += "/" + name + "-" + std::to_string(static_cast<unsigned long>(geteuid()));
    if (mkdir(local.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    // lstat looks at the entry itself, so a symbolic link fails S_ISDIR; the mask 077 refuses
    // group or other permissions, for example mode 0750.
    if (lstat(local.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 077) != 0)
        return false;
    return MapToWindowsPath(local, text);
}

} // namespace psys
