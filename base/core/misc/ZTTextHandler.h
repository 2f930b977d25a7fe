// The abstract source of the system's texts: every caption, message and error text is asked
// for by its number, (block id << 16) + text id, which is also the error code of a message.
// The application derives its handler and answers from a ZTTextProvider; this base answers
// from a built-in table that a subclass may attach.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTTextHandlerEntry.h"

#include <cstdint>

class ZTString;
class ZTWString;

class ZTTextHandler {
public:
    ZTTextHandler() = default;
    ZTTextHandler(const ZTTextHandler &) = delete;
    ZTTextHandler &operator=(const ZTTextHandler &) = delete;

    // Slot 0: the text in UTF-16 (the 8-bit text of slot 1 read as Western); on an error the
    // out text is emptied and the error returned.
    virtual int32_t GetText(int32_t key, ZTWString &out);
    // Slot 1: the text from the built-in table; 0x7001E when there is none or it is empty.
    virtual int32_t GetTextA(int32_t key, ZTString &out);
    // Slot 2.
    virtual ~ZTTextHandler();
    // Slot 3: the language set last.
    virtual int32_t GetLanguage();
    // Slot 4: makes a language current; 0.
    virtual int32_t SetLanguage(int32_t language);

    // Languages in order of preference for texts missing in the current language.
    ZTKeyArr &GetPreferenceList() { return m_preference; }

protected:
    // Attaches a table (not owned; it must outlive the handler).
    void AttachTable(const ZTTextHandlerEntry *table, int32_t size) {
        m_table = table;
        m_tableSize = table ? size : 0;
    }
    // The table's text for the key in the current language, else in the most preferred
    // listed language; null when there is none.
    const char *FindTableText(int32_t key) const;

private:
    int32_t m_language = 2;
    ZTKeyArr m_preference;
    int32_t m_tableSize = 0;
    const ZTTextHandlerEntry *m_table = nullptr;
};

// The application's text handler: the application registers its handler at start-up so that
// every library can look texts up by id without linking the application. Null before and
// after (the application clears it when its handler goes).
void ZTSetApplicationTextHandler(ZTTextHandler *handler);
ZTTextHandler *ZTGetApplicationTextHandler();

// The text of an id ((block << 16) | text id) in the current language through slot 0 (1) of
// the application's text handler; the output stays empty when there is no handler or no text.
ZTWString &GetTextById(ZTWString &out, int32_t id);
ZTWString GetTextById(int32_t id);
ZTString &GetTextByIdA(ZTString &out, int32_t id);
