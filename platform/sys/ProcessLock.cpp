#include "platform/sys/ProcessLock.h"

#include "platform/sys/PrivateFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The computer's name: a lock folder on a shared disk holds the files of other computers too.
std::string ComputerName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return std::string();
    return name;
}

// The file's second line: the computer its holder ran on (empty in a file of an older form).
std::string ReadComputer(int fd) {
    char text[320] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0)
        return std::string();
    const char *line = std::strchr(text, '\n');
    if (!line)
        return std::string();
    std::string computer(line + 1);
    if (const size_t end = computer.find('\n'); end != std::string::npos)
        computer.resize(end);
    return computer;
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
    // Another automaton's look at the lock holds it for a moment only.
    int locked = -1, error = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
        error = errno;
        if (locked == 0 || error != EWOULDBLOCK)
            break;
        ::usleep(20000);
    }
    if (locked != 0) {
        holder = ReadHolder(fd);
        ::close(fd);
        return error == EWOULDBLOCK ? Result::Held : Result::Failed;
    }
    // The holder's process id, for the message of the one refused, and its computer, for the look
    // of another automaton; the lock itself is the flock.
    const std::string pid = std::to_string(::getpid()) + "\n" + ComputerName() + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        ::close(fd);
        return Result::Failed;
    }
    m_fd = fd;
    m_name = name;
    return Result::Taken;
}

NamedProcessLock::Presence NamedProcessLock::Probe(const std::string &name, int64_t &holder) {
    holder = 0;
    std::string folder;
    if (!ProcessLockFolder(folder))
        return Presence::Unknown;
    const std::string path = folder + "/" + HashedName(name) + ".lock";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Presence::Unknown;
    // A shared look: a holder's exclusive lock refuses it.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        const int error = errno;
        holder = ReadHolder(fd);
        ::close(fd);
        return error == EWOULDBLOCK ? Presence::Live : Presence::Unknown;
    }
    // A holder that gave the lock up emptied the file; one that ended without doing so left its id.
    holder = ReadHolder(fd);
    const std::string computer = ReadComputer(fd);
    ::close(fd);
    if (holder <= 0 || computer != ComputerName())
        return Presence::Unknown;
    return Presence::Ended;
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
