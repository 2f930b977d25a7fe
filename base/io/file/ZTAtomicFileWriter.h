// A file that is written whole or not at all. The bytes go to a new temporary file beside the
// target (the same folder, so the same file system), which is forced to disk and renamed over
// the target only by Commit: a crash, a failed write or a writer dropped without Commit leaves
// the target as it was, and never half a file under its name. Paths are local file-system paths.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ZTAtomicFileWriter {
public:
    explicit ZTAtomicFileWriter(std::string target);
    // Removes the temporary file unless it was committed.
    ~ZTAtomicFileWriter();
    ZTAtomicFileWriter(const ZTAtomicFileWriter &) = delete;
    ZTAtomicFileWriter &operator=(const ZTAtomicFileWriter &) = delete;

    // Creates the temporary file (a new name, never an existing entry followed); false when the
    // folder cannot take it.
    bool Open();
    bool IsOpen() const { return m_fd >= 0; }
    // The temporary file, for writers that need a path of their own (a database, a copy).
    const std::string &TemporaryPath() const { return m_temporary; }
    const std::string &Target() const { return m_target; }
    // Appends bytes; after a failure every later write and the commit fail too.
    bool Write(const void *data, size_t size);
    // Puts the complete file in place under the target's name.
    bool Commit() { return CommitAs(m_target); }
    // The same under another name in the same folder (a name completed once the content is known).
    bool CommitAs(const std::string &target);
    // Gives up: the temporary file goes, the target stays as it was.
    void Discard();

    // Whether a file name is one of the temporary names this writer makes (left by a crash).
    static bool IsTemporaryName(std::string_view name);
    // The whole of `bytes` as the file `target`.
    static bool WriteFile(const std::string &target, std::string_view bytes);
    // A copy of `source` as the file `target`.
    static bool CopyFile(const std::string &source, const std::string &target);

private:
    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    bool m_failed = false;
};
