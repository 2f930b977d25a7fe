// Breaks a text into output lines of a fixed width for the table-copy tool's log: a line is
// cut at the last blank in reach of the width (or hard at the width), continuation pieces are
// indented by four blanks and the later lines of the text by two.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTLineWrapper {
public:
    // Empty text, width 80, lines ending in CR LF.
    ZTLineWrapper();

    // Takes the text without its trailing carriage returns and then line feeds; starts over.
    void SetText(const ZTWString &text);
    // The next output line with its line end; more is set while text remains.
    ZTWString NextLine(int32_t &more);

    void SetWidth(int32_t width) { m_width = width; }
    void SetLineEnd(const ZTWString &lineEnd) { m_lineEnd = lineEnd; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetPosition() const { return m_position; }

private:
    ZTWString m_text;
    int32_t m_position = 0;
    int32_t m_width = 80;
    ZTWString m_lineEnd;
};
