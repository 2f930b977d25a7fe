#include "base/io/file/ZTAtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace {

// ".<name>.part-<six characters>": hidden, and never the name of a file the system keeps.
constexpr std::string_view kMarker = ".part-";

std::string FolderOf(const std::string &path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string &path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The rename is only as lasting as the folder's entry for it.
void SyncFolder(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

ZTAtomicFileWriter::ZTAtomicFileWriter(std::string target) : m_target(std::move(target)) {}

ZTAtomicFileWriter::~ZTAtomicFileWriter() {
    Discard();
}

bool ZTAtomicFileWriter::Open() {
    Discard();
    m_failed = false;
    if (m_target.empty() || m_target.back() == '/')
        return false;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    const std::string stem = FolderOf(m_target) + "/." + NameOf(m_target) + std::string(kMarker);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = stem;
        for (int k = 0; k < 6; ++k)
            candidate += kLetters[random() % (sizeof kLetters - 1)];
        // O_EXCL with O_NOFOLLOW: a name planted in the folder is never written through.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temporary = std::move(candidate);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool ZTAtomicFileWriter::Write(const void *data, size_t size) {
    if (m_fd < 0 || m_failed)
        return false;
    const char *at = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, at, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_failed = true;
            return false;
        }
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ZTAtomicFileWriter::CommitAs(const std::string &target) {
    if (m_fd < 0)
        return false;
    bool ok = !m_failed && ::fsync(m_fd) == 0;
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    if (ok && FolderOf(target) != FolderOf(m_temporary))
        ok = false; // a rename to another folder could cross file systems and stop being atomic
    if (ok)
        ok = std::rename(m_temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
        return false;
    }
    m_temporary.clear();
    SyncFolder(FolderOf(target));
    return true;
}

void ZTAtomicFileWriter::Discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool ZTAtomicFileWriter::IsTemporaryName(std::string_view name) {
    const size_t at = name.rfind(kMarker);
    return !name.empty() && name[0] == '.' && at != std::string_view::npos && at > 0 &&
           name.size() == at + kMarker.size() + 6;
}

bool ZTAtomicFileWriter::WriteFile(const std::string &target, std::string_view bytes) {
    ZTAtomicFileWriter file(target);
    return file.Open() && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

bool ZTAtomicFileWriter::CopyFile(const std::string &source, const std::string &target) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    ZTAtomicFileWriter file(target);
    bool ok = file.Open();
    char block[65536];
    while (ok) {
        const ssize_t n = ::read(in, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        ok = file.Write(block, static_cast<size_t>(n));
    }
    ::close(in);
    return ok && file.Commit();
}
