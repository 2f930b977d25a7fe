// A lock a process holds under a name for as long as it lives: the system gives it up when the
// process ends, also when it crashes or is killed, so a live holder is told from a dead one.
#pragma once

#include <cstdint>
#include <string>

namespace psys {

class NamedProcessLock {
public:
    enum class Result {
        Taken, // this process holds the lock now (or held it already)
        Held,  // another live process holds it
        Failed // the lock file could not be made or locked
    };

    NamedProcessLock() = default;
    NamedProcessLock(const NamedProcessLock &) = delete;
    NamedProcessLock &operator=(const NamedProcessLock &) = delete;
    ~NamedProcessLock();

    // Takes the lock of `name` (any text; the file is named by its hash). `holder` receives the
    // process id of a live holder (0 when it wrote none), `path` the lock file.
    Result Take(const std::string &name, int64_t &holder, std::string &path);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

    // Whether a process of this computer holds the lock of `name`: Live while one does (holder:
    // its process id), Ended when one took it here and ended without giving it up (a crash or a
    // kill; holder: the id it had), Unknown when none took it here or the last one gave it up.
    enum class Presence { Live, Ended, Unknown };
    static Presence Probe(const std::string &name, int64_t &holder);

private:
    int m_fd = -1;
    std::string m_name;
};

// The folder of the named locks: setting LOCK_DIR, else the user's runtime folder, else a folder
// of the user's own in the temporary folder; made owner-only. False when it cannot be had.
bool ProcessLockFolder(std::string &folder);

} // namespace psys
