// The application's error handler: the texts of result codes from the application's text
// handler, and the log file in the maker's folder.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class AppTxtHand;

class AppErrHand : public SubErrHand {
public:
    // The text handler is not owned.
    explicit AppErrHand(AppTxtHand *texts);
    ~AppErrHand() override;

    [[nodiscard]] int32_t LookupText(int32_t code, ZTString &out) override;
    [[nodiscard]] int32_t WriteLog(const ZTWString &text) override;
    [[nodiscard]] int32_t WriteLogA(const ZTString &text) override;

    // The log file's name (empty: the default one) and whether it is emptied when opened.
    void OpenLogFile(const ZTWString &name, int32_t clear);
    // Returns the previous switch.
    [[nodiscard]] int32_t SetShowError(int32_t flag);
    void SetMaxLineLength(int32_t length) { m_maxLineLength = length; }

    int32_t GetShowError() const { return m_showError; }
    int32_t GetMaxLineLength() const { return m_maxLineLength; }
    const ZTWString &GetLogName() const { return m_logName; }
    int32_t GetClearOnOpen() const { return m_clearOnOpen; }
    AppTxtHand *GetTextHandler() const { return m_texts; }

private:
    AppTxtHand *m_texts;
    ZTWString m_logName;
    int32_t m_clearOnOpen = 0;
    int32_t m_showError = 1;
    int32_t m_maxLineLength = -1;
};
