/*
 * Gives a buffered stream over a POSIX descriptor, opened by Windows path text, with line-end
 * conversion in text mode. Open maps the path, turns the mode string into open flags and resets
 * the state. Read then draws from an input buffer, while Write fills an output buffer that goes to
 * the descriptor in blocks. Both directions share one file offset, so each settles the other's
 * buffer before it starts. An error is kept in m_error and makes later reads and writes return 0
 * until the file is closed.
 */
#include "platform/sys/FileStream.h"

#include "platform/sys/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace psys {

namespace {
constexpr std::size_t kBlock = 1 << 16;
// Writes are buffered like the original run-time library's streams, so that a failing write
// shows up while writing and not only when the file is closed.
constexpr std::size_t kWriteBlock = 4096;
} // namespace

LocalFile::~LocalFile() {
    Close();
}

int LocalFile::Open(const std::u16string &path, const char *mode) {
    Close();
    if (!mode || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a'))
        return EINVAL;
    bool plus = false;
    bool binary = false;
    bool privateFile = false;
    for (const char *p = mode + 1; *p && *p != ','; ++p) {
        if (*p == '+')
            plus = true;
        else if (*p == 'b')
            binary = true;
        else if (*p == 'P')
            privateFile = true;
        else if (*p != 't')
            return EINVAL;
    }
    const bool reads = mode[0] == 'r' || plus;
    const bool writes = mode[0] != 'r' || plus;
    int flags = O_CLOEXEC | (plus ? O_RDWR : (writes ? O_WRONLY : O_RDONLY));
    if (mode[0] == 'w')
        flags |= O_CREAT | O_TRUNC;
    else if (mode[0] == 'a')
        flags |= O_CREAT | O_APPEND;

    std::string local;
    if (uint32_t rc = MapToLocalPath(path, local))
        return rc == fserr::kInvalidName ? EINVAL : ENOENT;
    struct stat st;
    // A failed look-up is no error here: "w" and "a" may create the file, and for "r" the open
    // below reports the reason.
    if ((privateFile ? lstat(local.c_str(), &st) : stat(local.c_str(), &st)) == 0) {
        if (privateFile && S_ISLNK(st.st_mode))
            return ELOOP;
        if (privateFile && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            return EACCES;
        // As on the original platform: folders cannot be opened, read-only files not written.
        if (S_ISDIR(st.st_mode) || (writes && (st.st_mode & S_IWUSR) == 0))
            return EACCES;
    }
    // The look-up above and open are separate steps; with O_NOFOLLOW open itself refuses a link
    // that appears between them.
    if (privateFile)
        flags |= O_NOFOLLOW;
    int fd = open(local.c_str(), flags, privateFile ? 0600 : 0666);
    if (fd < 0)
        return errno == EISDIR ? EACCES : errno;
    m_fd = fd;
    m_text = !binary;
    m_canRead = reads;
    m_canWrite = writes;
    m_append = mode[0] == 'a';
    m_error = 0;
    m_atEnd = false;
    m_in.clear();
    m_inPos = 0;
    m_out.clear();
    return 0;
}

bool LocalFile::FillBuffer() {
    // Drops the delivered bytes but keeps the rest at the front, because Read calls this while a
    // CR is still undelivered. With 65536 bytes held and m_inPos 65535, that CR moves to index 0
    // and new bytes follow it.
    if (m_inPos > 0) {
        m_in.erase(m_in.begin(), m_in.begin() + static_cast<std::ptrdiff_t>(m_inPos));
        m_inPos = 0;
    }
    const std::size_t had = m_in.size();
    m_in.resize(had + kBlock);
    ssize_t r;
    do {
        r = read(m_fd, m_in.data() + had, kBlock);
    } while (r < 0 && errno == EINTR);
    if (r < 0) {
        m_error = errno;
        r = 0;
    }
    m_in.resize(had + static_cast<std::size_t>(r));
    return r > 0;
}

int LocalFile::SwitchToReading() {
    return m_out.empty() ? 0 : Flush();
}

int LocalFile::SwitchToWriting() {
    // The descriptor is ahead of the caller by the unread bytes. After 65536 bytes were read and
    // 100 delivered, it moves back 65436, so that the write lands where reading stopped. With
    // O_APPEND each write goes to the end anyway.
    const std::size_t unread = m_in.size() - m_inPos;
    if (unread > 0 && !m_append && lseek(m_fd, -static_cast<off_t>(unread), SEEK_CUR) < 0)
        return errno;
    m_in.clear();
    m_inPos = 0;
    return 0;
}

std::size_t LocalFile::Read(void *data, std::size_t count) {
    if (m_fd < 0 || !m_canRead) {
        if (m_fd >= 0 && m_error == 0)
            m_error = EBADF;
        return 0;
    }
    if (m_error != 0)
        return 0;
    if (int e = SwitchToReading()) {
        m_error = e;
        return 0;
    }
    char *out = static_cast<char *>(data);
    std::size_t done = 0;
    while (done < count) {
        if (m_inPos >= m_in.size() && !FillBuffer())
            break;
        if (!m_text) {
            const std::size_t n = std::min(count - done, m_in.size() - m_inPos);
            std::memcpy(out + done, m_in.data() + m_inPos, n);
            m_inPos += n;
            done += n;
            continue;
        }
        char c = m_in[m_inPos];
        // CR LF is delivered as one LF and counts as one byte; a CR followed by anything else, or
        // by the end of the file, stays a CR.
        if (c == '\r') {
            // A CR at the end of the buffer needs the next byte to decide.
            if (m_inPos + 1 >= m_in.size())
                FillBuffer();
            if (m_inPos + 1 < m_in.size() && m_in[m_inPos + 1] == '\n') {
                ++m_inPos;
                c = '\n';
            }
        }
        out[done++] = c;
        ++m_inPos;
    }
    // Reading exactly the bytes that remain does not set the end state; the next Read, which comes
    // up short, does.
    if (done < count && m_error == 0)
        m_atEnd = true;
    return done;
}

bool LocalFile::WriteRaw(const char *data, std::size_t count) {
    while (count > 0) {
        ssize_t w = write(m_fd, data, count);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            m_error = errno;
            return false;
        }
        data += w;
        count -= static_cast<std::size_t>(w);
    }
    return true;
}

std::size_t LocalFile::Write(const void *data, std::size_t count) {
    if (m_fd < 0 || !m_canWrite) {
        if (m_fd >= 0 && m_error == 0)
            m_error = EBADF;
        return 0;
    }
    if (m_error != 0)
        return 0;
    if (int e = SwitchToWriting()) {
        m_error = e;
        return 0;
    }
    const char *in = static_cast<const char *>(data);
    for (std::size_t i = 0; i < count; ++i) {
        // The added CR is not counted in the result, which tells how many bytes of the caller's
        // data were taken.
        if (m_text && in[i] == '\n')
            m_out.push_back('\r');
        m_out.push_back(in[i]);
        if (m_out.size() >= kWriteBlock && Flush() != 0)
            return i; // fewer than asked: the buffered block was lost
    }
    return count;
}

int LocalFile::Flush() {
    if (m_fd < 0 || m_out.empty())
        return 0;
    // The buffer is emptied even on failure, so that a later Flush or Close does not repeat bytes
    // that may have partly reached the file.
    const bool ok = WriteRaw(m_out.data(), m_out.size());
    m_out.clear();
    return ok ? 0 : m_error;
}

int LocalFile::Close() {
    if (m_fd < 0)
        return 0;
    int result = Flush();
    if (close(m_fd) != 0 && result == 0)
        result = errno;
    m_fd = -1;
    m_error = 0;
    m_atEnd = false;
    m_in.clear();
    m_inPos = 0;
    m_out.clear();
    return result;
}

} // namespace psys
