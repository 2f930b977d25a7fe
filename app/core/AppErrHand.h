// The application's error handler: the process's one SubErrHand. It builds the full message of a
// result code (context, the code's text, detail) from the text handler's texts, and appends
// time-stamped lines to the UTF-8 log file in the maker's folder of the user's application data.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class AppTxtHand;
class ZTString;

class AppErrHand : public SubErrHand {
public:
    // The texts come from `texts` (not owned; may be null, then no code has a text). The log
    // path stays empty, and lines go nowhere, until OpenLogFile. Lines are not broken until
    // SetMaxLineLength says otherwise (the INI's default).
    explicit AppErrHand(AppTxtHand *texts);
    ~AppErrHand() override;

    // Slot 1: the text of the code in the current language; the text handler's result.
    [[nodiscard]] int32_t LookupText(int32_t code, ZTString &out) override;
    // Slot 2: "<context>: <message>", and " : <detail>" unless the detail goes to `detail`.
    // The message of 0x70002 is the one the reporter stored; a code without a text gets the
    // numbered fallback. Always 0.
    [[nodiscard]] int32_t GetMessage(int32_t code, ZTString &out, ZTString *detail) override;
    // Slot 3: appends the text to the log as one or more lines; 0 (a log that cannot be opened
    // drops the line: the logger cannot report its own failure).
    [[nodiscard]] int32_t WriteLog(const ZTWString &text) override;
    // Slot 4: the 8-bit text read with the system code page, then slot 3.
    [[nodiscard]] int32_t WriteLogA(const ZTString &text) override;

    // A name holding a path separator is the log's full path. Otherwise the file goes into
    // "zentavia\CS" below the roaming application data (made when missing): "ZI6.log" for an
    // empty name, else the name with ".log" added when it has no point; such a path is taken
    // only while the log path is still empty. When that folder cannot be used, the user's own
    // folder of the temporary area stands in. With `clear` the file is emptied.
    void OpenLogFile(const ZTWString &name, int32_t clear);
    // Empties the log file.
    void ClearLog();

    // Stores the switch and returns the previous value.
    [[nodiscard]] int32_t SetShowError(int32_t flag);
    int32_t GetShowError() const { return m_showError; }
    // Lines are broken only for a maximum above 20.
    void SetMaxLineLength(int32_t length) { m_maxLineLength = length; }
    int32_t GetMaxLineLength() const { return m_maxLineLength; }

    const ZTWString &GetLogPath() const { return m_logPath; }

private:
    AppTxtHand *m_texts;
    ZTWString m_logPath;
    int32_t m_showError = 1;
    int32_t m_maxLineLength = -1;
};

// The full message of the code from the process's error handler; when building it fails, the
// message of that failure's code instead. Empty without an error handler. Returns `out`.
ZTWString &GetErrorMessage(ZTWString &out, int32_t code);
