/*
 * Holds the process-wide record of the last failure: a detail text, a context text, the code both
 * belong to and one stored message. Setters tag a text with a code, and getters hand it out for
 * that same code alone, so an old text is not paired with a new error. GetMessage chooses between
 * the stored message and the derived class's LookupText. SetMessage clears the details at its end,
 * so details meant to accompany a new message have to be set after it.
 */
#include "base/core/string/SubErrHand.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Format.h"

#include <cstring>

namespace {
SubErrHand *g_instance = nullptr;

// The one message buffer of the process.
char g_messageBuffer[1024];
} // namespace

SubErrHand::SubErrHand() {
    g_instance = this;
}

SubErrHand::~SubErrHand() {
    if (g_instance == this)
        g_instance = nullptr;
}

SubErrHand *SubErrHand::GetInstance() {
    return g_instance;
}

int32_t SubErrHand::GetMessage(int32_t code, ZTString &out, ZTString *detail) {
    int32_t result = 0;
    if (code == ZTErr::ERR_SUBSYS)
        out = m_message;
    else
        result = LookupText(code, out);
    if (detail)
        detail->Empty();
    return result;
}

void SubErrHand::Reserved1(int32_t) {}
void SubErrHand::Reserved2(int32_t) {}

void SubErrHand::SetErrorText(const char *text, int32_t code) {
    // Compared before m_lastCode is overwritten; a context left from another code would otherwise
    // be read as belonging to this one.
    if (code != m_lastCode)
        m_context.Empty();
    m_detail = text;
    m_lastCode = code;
}

void SubErrHand::SetErrorText(const ZTString &text, int32_t code) {
    if (code != m_lastCode)
        m_context.Empty();
    m_detail = text;
    m_lastCode = code;
}

void SubErrHand::SetErrorNumber(int32_t number, int32_t code) {
    char buffer[16];
    psys::FormatNarrow(buffer, sizeof buffer, "%ld", number);
    SetErrorText(buffer, code);
}

void SubErrHand::SetErrorContext(const char *text, int32_t code) {
    if (code != m_lastCode)
        m_detail.Empty();
    m_context = text;
    m_lastCode = code;
}

void SubErrHand::SetErrorContext(const ZTString &text, int32_t code) {
    if (code != m_lastCode)
        m_detail.Empty();
    m_context = text;
    m_lastCode = code;
}

int32_t SubErrHand::GetErrorText(int32_t code, ZTString &out) {
    if (code == m_lastCode) {
        out = m_detail;
    } else {
        // Just this text is discarded: m_lastCode and the context stay, so asking again with the
        // stored code still finds the context.
        out.Empty();
        m_detail.Empty();
    }
    return out.IsEmpty() ? 0 : 1;
}

int32_t SubErrHand::GetErrorContext(int32_t code, ZTString &out) {
    if (code == m_lastCode) {
        out = m_context;
    } else {
        out.Empty();
        m_context.Empty();
    }
    return out.IsEmpty() ? 0 : 1;
}

void SubErrHand::ClearDetails() {
    m_detail.Empty();
    m_context.Empty();
    m_lastCode = 0;
}

void SubErrHand::SetMessage(const char *format, ...) {
    if (!format)
        format = "";
    const std::size_t length = std::strlen(format);
    // The margin of 100 bytes is room for expanded arguments: a format of 923 characters is still
    // formatted, one of 924 is copied with its percent signs untouched.
    if (length + 100 >= sizeof g_messageBuffer) {
        // Too long to format safely: kept as it is.
        const std::size_t n = length < sizeof g_messageBuffer - 1 ? length : sizeof g_messageBuffer - 1;
        std::memcpy(g_messageBuffer, format, n);
        g_messageBuffer[n] = '\0';
    } else {
        va_list args;
        va_start(args, format);
        psys::FormatNarrowV(g_messageBuffer, sizeof g_messageBuffer, format, args);
        va_end(args);
    }
    m_message = g_messageBuffer;
    ClearDetails();
}
