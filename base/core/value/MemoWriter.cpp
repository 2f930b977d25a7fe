#include "base/core/value/MemoWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTMemo.h"

#include <cstring>

namespace {

constexpr uint16_t kPendingLimit = 256;
// A UTF-8 piece is handed over once it holds this many bytes; the longest sequence (4 bytes)
// still fits a string behind it.
constexpr uint32_t kPieceLimit = 65518;
constexpr uint32_t kPieceRoom = 65522;

} // namespace

int32_t MemoWriter::Open() {
    m_memo->Clear();
    m_pending.Empty();
    return 0;
}

int32_t MemoWriter::Close() {
    return Flush();
}

int32_t MemoWriter::Flush() {
    if (m_pending.IsEmpty())
        return 0;
    int32_t rc = m_memo->Append(m_pending);
    m_pending.Empty();
    return rc;
}

int32_t MemoWriter::WriteChar(char ch) {
    const uint16_t before = m_pending.GetLength();
    m_pending.AppendChar(ch);
    if (ch != '\0' && m_pending.GetLength() == before)
        return ZTErr::ALLOCERR;
    const uint16_t length = m_pending.GetLength();
    if (length >= kPendingLimit || (length > 1 && (ch == '\n' || ch == '\r')))
        return Flush();
    return 0;
}

int32_t MemoWriter::WriteText(const char *text, uint16_t count) {
    if (!text)
        return 0;
    if (count == 1)
        return WriteChar(text[0]);
    int32_t rc = Flush();
    // A text longer than one 8-bit string goes to the memo in several pieces.
    size_t left = std::strlen(text);
    while (rc == 0 && left > 0) {
        const uint16_t n = static_cast<uint16_t>(left < ZTStringMaxLength ? left : ZTStringMaxLength);
        m_pending.AssignCount(text, n);
        if (m_pending.GetLength() != n) {
            m_pending.Empty();
            return ZTErr::ALLOCERR;
        }
        rc = Flush();
        text += n;
        left -= n;
    }
    return rc;
}

int32_t MemoWriter::WriteString(const ZTString &text) {
    if (text.GetLength() == 1)
        return WriteChar(text.GetText()[0]);
    int32_t rc = Flush();
    if (rc != 0)
        return rc;
    m_pending = text;
    return Flush();
}

int32_t ZTWStringToUTF8Memo(const ZTWString &text, ZTMemo &memo) {
    memo.Clear();
    const int32_t total = text.GetLength();
    const char16_t *units = text.GetText();
    ZTString piece;
    auto reserve = [&](int32_t next) {
        const uint32_t rest = static_cast<uint32_t>(total - next);
        piece.Reserve(static_cast<uint16_t>(rest >= 52423 ? kPieceRoom : rest + rest / 16));
    };
    reserve(0);
    int32_t rc = 0;
    for (int32_t i = 0; i < total && rc == 0;) {
        // A valid surrogate pair is one four-byte sequence, like every UTF-8 form we write.
        uint32_t cp = units[i++];
        if (cp >= 0xD800 && cp <= 0xDBFF && i < total && units[i] >= 0xDC00 && units[i] <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i++] - 0xDC00u);
        if (cp != 0) {
            const uint32_t before = piece.GetLength();
            ZTAppendUTF8CodePoint(cp, piece);
            if (piece.GetLength() != before + static_cast<uint32_t>(ZTUTF8CodePointLength(cp)))
                return ZTErr::ALLOCERR;
        }
        if (piece.GetLength() >= kPieceLimit || (i >= total && !piece.IsEmpty())) {
            rc = memo.Append(piece);
            piece.Empty();
            if (i < total)
                reserve(i);
        }
    }
    return rc;
}
