#include "platform/sys/OwnerOnly.h"

#include "platform/sys/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace psys {

bool MakeOwnerOnly(const std::u16string &windowsPath, bool folder) {
    std::string local;
    if (MapToLocalPath(windowsPath, local) != 0)
        return false;
    // Opened without following a link, so that the mode lands on the entry checked.
    const int fd = ::open(local.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode));
    if (ok)
        ok = ::fchmod(fd, folder ? 0700 : 0600) == 0;
    ::close(fd);
    return ok;
}

} // namespace psys
