#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

bool PlainAscii(const char *text) {
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) >= 0x80)
            return false;
    return true;
}

// The RAM-backed folder only where it has room: a container's default one is 64 MB, which the
// tests' databases outgrow.
bool RoomyShm() {
    std::error_code error;
    if (access("/dev/shm", W_OK | X_OK) != 0 || !fs::is_directory("/dev/shm", error))
        return false;
    struct statvfs info {};
    if (statvfs("/dev/shm", &info) != 0)
        return false;
    return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize >= (1ull << 30);
}

// A folder given in TMPDIR; else the RAM-backed one where the machine has it, since tests write
// and remove many small files and databases; else the system's. Many tests hand folder names to
// the system as Windows text byte by byte, so a TMPDIR that is not plain ASCII is passed over,
// with a word saying so.
fs::path BaseFolder() {
    std::error_code error;
    const char *given = getenv("TMPDIR");
    if (given && *given && !PlainAscii(given)) {
        static const bool told = [given] {
            fprintf(stderr, "note: TMPDIR \"%s\" is not plain ASCII; the tests write to /dev/shm or /tmp instead\n",
                    given);
            return true;
        }();
        static_cast<void>(told);
        given = nullptr;
    }
    if ((!given || !*given) && RoomyShm())
        return "/dev/shm";
    if (given && *given)
        return given;
    return "/tmp";
}

} // namespace

TempFolder::TempFolder(const std::string &prefix) {
    const fs::path base = BaseFolder();
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()))
        m_path = pattern;
    else
        ADD_FAILURE() << "cannot make a temporary folder like " << pattern;
}

TempFolder::~TempFolder() {
    if (m_path.empty())
        return;
    // Tests leave read-only files and folders behind on purpose; the owner may always write.
    std::error_code ignored;
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(m_path, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        if (!it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        if (ignored)
            break;
    }
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::Write(const std::string &rel, const std::string &bytes) const {
    const std::string path = Local(rel);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string TempFolder::Read(const std::string &rel) const {
    std::ifstream in(Local(rel), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace testsupport
