// Files opened by Windows path text with the C run-time library's modes. Text mode (the
// default, or "t") turns CR LF into LF when reading and LF into CR LF when writing, as the
// original run-time library does; "b" reads and writes the bytes as they are. Errors are C
// run-time error numbers (errno), and an error state stays set until the file is closed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace psys {

class LocalFile {
public:
    LocalFile() = default;
    ~LocalFile();
    LocalFile(const LocalFile &) = delete;
    LocalFile &operator=(const LocalFile &) = delete;

    // mode: "r", "w" (create or truncate) or "a" (append), optionally "+" (read and write), and
    // "b" or "t". Returns 0 or an error number; a folder, or a read-only file opened for
    // writing, gives EACCES. A "P" (private) keeps to a regular file of the name itself: a
    // symbolic link there is not followed (ELOOP) and a file it creates is owner-only (0600).
    // An open file is closed first.
    int Open(const std::u16string &path, const char *mode);
    bool IsOpen() const { return m_fd >= 0; }

    // Bytes delivered; fewer than asked at the end of the file or on an error.
    std::size_t Read(void *data, std::size_t count);
    // Bytes of `data` taken; fewer than `count` on an error.
    std::size_t Write(const void *data, std::size_t count);
    // Writes what is buffered; 0 or an error number.
    int Flush();
    // Flushes and closes; 0, or the error of that last write or of closing. Clears the error
    // and end states.
    int Close();

    bool HasError() const { return m_error != 0; }
    int GetErrorNumber() const { return m_error; }
    bool AtEnd() const { return m_atEnd; }

private:
    bool FillBuffer();
    bool WriteRaw(const char *data, std::size_t count);
    int SwitchToReading();
    int SwitchToWriting();

    int m_fd = -1;
    bool m_text = true;
    bool m_canRead = false;
    bool m_canWrite = false;
    bool m_append = false;
    int m_error = 0;
    bool m_atEnd = false;
    std::vector<char> m_in; // bytes read from the file and not yet delivered
    std::size_t m_inPos = 0;
    std::vector<char> m_out; // bytes waiting to be written
};

} // namespace psys
