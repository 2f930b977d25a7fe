#include "app/core/AppErrHand.h"

#include "app/core/AppTxtHand.h"
#include "base/core/object/ZTErrors.h"

AppErrHand::AppErrHand(AppTxtHand *texts) : m_texts(texts) {}

AppErrHand::~AppErrHand() = default;

int32_t AppErrHand::LookupText(int32_t code, ZTString &out) {
    out = ZTString();
    if (!m_texts)
        return ZTErr::MS_NOTFOUND;
    return m_texts->GetTextA(code, out);
}

// The log file itself is written by the log writer; until it is there lines go nowhere, as they
// do before the log is opened.
int32_t AppErrHand::WriteLog(const ZTWString &) {
    return 0;
}

int32_t AppErrHand::WriteLogA(const ZTString &) {
    return 0;
}

void AppErrHand::OpenLogFile(const ZTWString &name, int32_t clear) {
    m_logName = name;
    m_clearOnOpen = clear;
}

int32_t AppErrHand::SetShowError(int32_t flag) {
    const int32_t previous = m_showError;
    m_showError = flag;
    return previous;
}
