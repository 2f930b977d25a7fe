// Cuts every file this process writes off at a size, for the scope of the object: a write past
// the limit fails (SIGXFSZ ignored), as when a disk fills up or the process dies while writing.
// Sockets and pipes are not affected.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_set = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_previous = std::signal(SIGXFSZ, SIG_IGN);
        if (m_set) {
            rlimit limit = m_old;
            limit.rlim_cur = bytes;
            m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~FileSizeLimit() {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_previous);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool Ok() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
    void (*m_previous)(int) = SIG_DFL;
};

} // namespace testsupport
