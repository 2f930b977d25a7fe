// The one error handler of the process. A failing function returns its code and may leave a
// detail text (a file name, a number, a server's answer) and a context text here; whoever
// shows or logs the error builds the message from the code's text and these texts. The
// application derives the concrete handler (text look-up, log file); library code always
// checks GetInstance for null.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class ZTWString;

class SubErrHand {
public:
    // Registers the new object as the process's handler.
    SubErrHand();
    // Clears the registration when this object is the registered one.
    virtual ~SubErrHand();

    SubErrHand(const SubErrHand &) = delete;
    SubErrHand &operator=(const SubErrHand &) = delete;

    // The registered handler, or null.
    static SubErrHand *GetInstance();

    // Slot 1: the catalogue text of a code; 0 when one was found.
    virtual int32_t LookupText(int32_t code, ZTString &out) = 0;
    // Slot 2: the message of a code. 0x70002 gives the stored message (see SetMessage), any
    // other code its catalogue text; the detail output, when given, is emptied.
    virtual int32_t GetMessage(int32_t code, ZTString &out, ZTString *detail);
    // Slots 3 and 4: one line for the log.
    virtual int32_t WriteLog(const ZTWString &text) = 0;
    virtual int32_t WriteLogA(const ZTString &text) = 0;
    // Slots 5 and 6: hooks for derived handlers; they do nothing here.
    virtual void Reserved1(int32_t arg);
    virtual void Reserved2(int32_t arg);

    // Detail text of `code`; the context text is dropped when the code changes.
    void SetErrorText(const char *text, int32_t code);
    void SetErrorText(const ZTString &text, int32_t code);
    // Detail text of `code` as a decimal number.
    void SetErrorNumber(int32_t number, int32_t code);
    // Context text of `code`; the detail text is dropped when the code changes.
    void SetErrorContext(const char *text, int32_t code);
    void SetErrorContext(const ZTString &text, int32_t code);

    // The detail (context) text when `code` is the last code; asking for another code discards
    // the stored text. 1 when `out` is not empty.
    int32_t GetErrorText(int32_t code, ZTString &out);
    int32_t GetErrorContext(int32_t code, ZTString &out);

    // Empties both texts and resets the last code to 0.
    void ClearDetails();

    // Builds the message returned for 0x70002 from a printf-style format, into a 1,024-byte
    // buffer, and clears the details. A format of 924 characters or more is stored as it is,
    // cut to 1,023. A ready text from outside (a driver's or server's error text) must go
    // through "%s" -- SetMessage("%s", text) -- never as the format itself.
    void SetMessage(const char *format, ...);

    int32_t GetLastCode() const { return m_lastCode; }
    const ZTString &GetMessageText() const { return m_message; }

protected:
    // For derived handlers that build the message themselves.
    void SetMessageText(const ZTString &text) { m_message = text; }

private:
    ZTString m_detail;
    ZTString m_context;
    int32_t m_lastCode = 0;
    ZTString m_message;
};
