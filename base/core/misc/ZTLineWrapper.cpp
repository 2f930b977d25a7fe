/*
 * Hands out a stored text one output line at a time: SetText trims the end and rewinds, and
 * NextLine takes a piece at m_position and moves the position past it. Callers repeat until more
 * is 0.
 */
#include "base/core/misc/ZTLineWrapper.h"

ZTLineWrapper::ZTLineWrapper() : m_lineEnd(u"\r\n") {}

void ZTLineWrapper::SetText(const ZTWString &text) {
    m_text = text;
    int32_t n = m_text.GetLength();
    while (n > 0 && m_text.GetAt(n - 1) == u'\r')
        --n;
    while (n > 0 && m_text.GetAt(n - 1) == u'\n')
        --n;
    if (n < m_text.GetLength())
        m_text.Delete(n, m_text.GetLength() - n);
    m_position = 0;
}

ZTWString ZTLineWrapper::NextLine(int32_t &more) {
    const int32_t length = m_text.GetLength();
    const int32_t start = m_position < length ? m_position : length;
    int32_t lineEnd = m_text.FindChar(u'\n', start);
    lineEnd = lineEnd < 0 ? length : lineEnd + 1;

    // Every line must consume text, whatever width a caller set.
    const int32_t width = m_width > 0 ? m_width : 1;
    ZTWString line;
    int32_t next;
    if (lineEnd - start > width) {
        // Cut at the width, or earlier at the last blank that still leaves 21 characters.
        int32_t cut = start + width;
        // With start 0 and width 80, k runs from 80 down to 21; a blank at 75 gives a piece of 75
        // characters, and the next piece begins with that blank. At widths below 21 the loop body
        // never runs and the cut is hard.
        for (int32_t k = start + width; k >= start + 21; --k) {
            if (m_text.GetAt(k) == u' ') {
                cut = k;
                break;
            }
        }
        ZTWString piece = m_text.Mid(start, cut - start);
        if (start > 0) {
            line = u"   ";
            // A cut at a blank left that blank at the head of this piece, so it serves as the
            // fourth; after a hard cut the fourth is added here.
            if (piece.GetAt(0) != u' ')
                line.AppendChar(u' ');
        }
        line.Append(piece);
        next = cut;
    } else {
        ZTWString piece = m_text.Mid(start, lineEnd - start);
        int32_t n = piece.GetLength();
        while (n > 0 && piece.GetAt(n - 1) == u'\n')
            --n;
        while (n > 0 && piece.GetAt(n - 1) == u'\r')
            --n;
        if (start > 0)
            line = u"  ";
        line.Append(piece.Mid(0, n));
        next = lineEnd;
    }
    line.Append(m_lineEnd);
    // A carriage return right behind the consumed text is skipped, so that it does not open the
    // next line.
    if (next < length && m_text.GetAt(next) == u'\r')
        ++next;
    m_position = next;
    more = m_position < length ? 1 : 0;
    return line;
}
