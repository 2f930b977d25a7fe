// Text writers into memos: a text writer that appends to a memo, and the UTF-8 form of a
// wide string as a memo. A memo's pieces are 8-bit strings, so long text goes in pieces.
#pragma once

#include "base/core/stream/TextWriter.h"
#include "base/core/string/ZTString.h"

#include <cstdint>

class ZTMemo;
class ZTWString;

// Appends to a memo it does not own. Single characters are collected and go to the memo
// at a line break, at 256 characters, with the next longer text or at Close.
class MemoWriter : public TextWriter {
public:
    explicit MemoWriter(ZTMemo &memo) : m_memo(&memo) {}

    // Clears the memo and the pending text.
    int32_t Open() override;
    // Flushes the pending text.
    int32_t Close() override;
    int32_t WriteChar(char ch) override;
    // A count of 1 goes to WriteChar; otherwise the text up to its terminator.
    int32_t WriteText(const char *text, uint16_t count) override;
    int32_t WriteString(const ZTString &text) override;

private:
    int32_t Flush();

    ZTMemo *m_memo;
    ZTString m_pending;
};

// Clears the memo and fills it with the UTF-8 form of the text; 0 or the first error of
// the memo's append.
int32_t ZTWStringToUTF8Memo(const ZTWString &text, ZTMemo &memo);
