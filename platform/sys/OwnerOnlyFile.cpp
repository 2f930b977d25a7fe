/*
 * Restricts files and folders to their owner by mapping the path, opening the entry without
 * following a link at its name, and checking and changing it through the descriptor.
 * MakeOwnerOnlyFile also creates the file and first narrows its folder.
 */
#include "platform/sys/OwnerOnlyFile.h"

#include "platform/sys/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace psys {

uint32_t MakeOwnerOnlyFile(const std::u16string &text) {
    std::string local;
    if (const uint32_t err = MapToLocalPath(text, local))
        return err;
    const std::string::size_type slash = local.find_last_of('/');
    // For a file directly under the root the slash is at 0, and the folder is "/" rather than an
    // empty text.
    const std::string folder = slash == std::string::npos ? std::string(".") : local.substr(0, slash ? slash : 1);
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0)
        return FileErrorFromErrno(errno, true);
    if (!S_ISDIR(info.st_mode))
        return fserr::kPathNotFound;
    // A folder of another user is left as it is. The mask only removes bits: 0755 becomes 0700.
    if (info.st_uid == geteuid() && (info.st_mode & 077) != 0 && chmod(folder.c_str(), info.st_mode & 0700) != 0)
        return FileErrorFromErrno(errno);
    // O_NONBLOCK keeps a FIFO at this name from blocking the open; the type check below then
    // refuses it.
    const int fd = open(local.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == ELOOP ? fserr::kAccessDenied : FileErrorFromErrno(errno, errno == ENOENT);
    uint32_t err = 0;
    if (fstat(fd, &info) != 0)
        err = FileErrorFromErrno(errno);
    else if (!S_ISREG(info.st_mode))
        err = fserr::kAccessDenied;
    else if ((info.st_mode & 077) != 0 && fchmod(fd, info.st_mode & 0700) != 0)
        err = FileErrorFromErrno(errno);
    close(fd);
    return err;
}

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
    // Sets a fixed mode instead of masking, so a 0400 file becomes 0600.
    if (ok)
        ok = ::fchmod(fd, folder ? 0700 : 0600) == 0;
    ::close(fd);
    return ok;
}

} // namespace psys
