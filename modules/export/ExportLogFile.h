// The log of an export run, "logfile.txt" in the run's folder: the start and the settings, one
// block per document, the end. UTF-8 with a byte-order mark and CR LF; every line goes through
// the library's 8-bit code page first, and each is on disk once written.
#pragma once

#include "app/ui/ZTUTF8TextFile.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ExportSettings;
class ZTString;
class ZTWPath;

class ExportLogFile {
public:
    static constexpr int32_t kSeparatorWidth = 60;

    // Closes a log still open, then replaces "logfile.txt" in the folder and writes its start
    // (an empty line, "Export: " and the date and time). The open's error, with the log-file
    // explanation as the error handler's context; the log stays closed then.
    [[nodiscard]] int32_t Open(const ZTWPath &folder);
    // The settings block; the image types only with picture logging.
    void WriteSettings(const ExportSettings &settings, int32_t visibleBoxes, int32_t pictureLogging);
    // flag: an error or message line, after which the run is no longer clean.
    void WriteLine(const ZTString &line, int32_t flag);
    void WriteText(const ZTWString &text, int32_t flag);
    void WriteSeparator();
    // The closing separator, an empty line and "Export: " with the end; nothing when closed.
    void Close();

    bool IsOpen() const { return m_file.IsOpen(); }
    // The full path of the open log; empty while closed.
    const ZTWString &GetPathText() const { return m_pathText; }
    bool IsClean() const { return m_clean != 0; }
    void SetClean(int32_t clean) { m_clean = clean; }

    // The texts of the settings block; "???" for a value without one.
    static ZTWString ModeText(int32_t mode);
    static ZTWString VisibleText(int32_t visibleBoxes);
    // Empty for a mode without text.
    static ZTWString ImageModeText(int32_t mode);
    // The local date and time in the short forms.
    static ZTWString Now();

private:
    ZTUTF8TextFile m_file;
    ZTWString m_pathText;
    int32_t m_clean = 1;
};
