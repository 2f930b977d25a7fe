// A fresh folder for one test, below TMPDIR when set, else in memory (/dev/shm) where there is
// such a folder, else below the system's temporary folder; removed with everything in it
// (read-only entries too) when the test is done.
#pragma once

#include <string>

namespace testsupport {

class TempFolder {
public:
    // The folder's name starts with `prefix` (random characters follow); a folder that cannot be
    // made fails the running test and leaves Path() empty.
    explicit TempFolder(const std::string &prefix = "vesk-test");
    ~TempFolder();

    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    bool Ok() const { return !m_path.empty(); }
    // The folder, without a trailing slash.
    const std::string &Path() const { return m_path; }
    // A path inside the folder ("" gives the folder itself).
    std::string Local(const std::string &rel) const { return rel.empty() ? m_path : m_path + "/" + rel; }

    // Writes a file inside the folder (tests check failures themselves); its path.
    std::string Write(const std::string &rel, const std::string &bytes) const;
    // The content of a file inside the folder, "" when it cannot be read.
    std::string Read(const std::string &rel) const;

private:
    std::string m_path;
};

} // namespace testsupport
