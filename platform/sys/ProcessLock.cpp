#include "platform/sys/ProcessLock.h"

#include "platform/sys/PrivateFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace psys {

namespace {

// FNV-1a: a file name of fixed form whatever the name holds.
std::string HashedName(const std::string &name) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

int64_t ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0)
        return 0;
    return std::strtoll(text, nullptr, 10);
}

} // namespace

bool ProcessLockFolder(std::string &folder) {
    return PrivateFolder("LOCK_DIR", "vesk-locks", folder);
}

NamedProcessLock::~NamedProcessLock() {
    Release();
}

NamedProcessLock::Result NamedProcessLock::Take(const std::string &name, int64_t &holder, std::string &path) {
    holder = 0;
    path.clear();
    std::string folder;
    if (!ProcessLockFolder(folder))
        return Result::Failed;
    path = folder + "/" + HashedName(name) + ".lock";
    if (m_fd >= 0) {
        if (m_name == name)
            return Result::Taken;
        Release();
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Result::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        holder = ReadHolder(fd);
        ::close(fd);
        return error == EWOULDBLOCK ? Result::Held : Result::Failed;
    }
    // The holder's process id, for the message of the one refused; the lock itself is the flock.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        ::close(fd);
        return Result::Failed;
    }
    m_fd = fd;
    m_name = name;
    return Result::Taken;
}

void NamedProcessLock::Release() {
    if (m_fd < 0)
        return;
    // Emptied before the unlock: a later reader finds no stale process id.
    if (::ftruncate(m_fd, 0) != 0) {
        // The flock goes with the close whatever the file holds.
    }
    ::close(m_fd);
    m_fd = -1;
    m_name.clear();
}

} // namespace psys
