// A path that opens as a UTF-8 text file: lines appended (optionally stamped with the local date
// and time) and flushed one by one, so that a log of a long batch run is complete on disk at any
// moment, or every line read into a key-and-text list. The file carries a byte-order mark and
// CR LF line ends; the mark is written when a file is created or truncated, never when appending
// to text already there.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileStream.h"

#include <cstdint>

class LBArray2;
class ZTString;

class ZTUTF8TextFile : public ZTWPath {
public:
    // A line read comes in pieces of at most this many UTF-16 units, each numbered as a line.
    static constexpr int32_t kPieceUnits = 254;

    // An empty path of the platform's type, no open file.
    ZTUTF8TextFile();
    // Closes the file.
    ~ZTUTF8TextFile() override;
    ZTUTF8TextFile(const ZTUTF8TextFile &) = delete;
    ZTUTF8TextFile &operator=(const ZTUTF8TextFile &) = delete;

    // Closes an open file, then opens the path for appending (truncate 0) or as an empty file.
    // 0x70015 without touching anything when the path's folder is not there; an error of the
    // file system leaves the path as its detail text. On success the path becomes this one.
    [[nodiscard]] int32_t OpenForWriting(const ZTWPath &path, int32_t truncate);
    [[nodiscard]] int32_t OpenForReading(const ZTWPath &path);
    // The stamp (when set), a blank, the text and a line end, flushed; nothing without an open file.
    void WriteLine(const ZTWString &text, int32_t stamp);
    // The 8-bit text in the library's default code page, as WriteLine.
    void WriteLineA(const ZTString &text, int32_t stamp);
    // The lines from the read position on, numbered from 1 (pieces of kPieceUnits count as
    // lines); those numbered from first to last (-1: no bound) with two characters or more go
    // into the list under their number. 0, the list's first error, or 0 without an open file.
    [[nodiscard]] int32_t ReadLines(LBArray2 &lines, int32_t first, int32_t last);
    void Close();
    // Without an open file: deletes the file (an error keeps the path); with one nothing is
    // deleted. Either way, unless it failed, the path is emptied and 0 returned.
    [[nodiscard]] int32_t Delete();

    bool IsOpen() const { return m_file.IsOpen(); }

private:
    [[nodiscard]] int32_t Open(const ZTWPath &path, const char *mode, bool markFirst);

    psys::LocalFile m_file;
    // Between the stamp and the text.
    ZTWString m_separator;
};
