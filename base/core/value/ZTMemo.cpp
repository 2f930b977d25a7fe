#include "base/core/value/ZTMemo.h"

#include "base/core/object/ZTErrors.h"

#include <cstring>
#include <new> // before Memory.h, whose New<T> uses placement new
#include <utility>

#include "platform/sys/Memory.h"

namespace {

constexpr uint32_t kGrowBy = 10;

ZTString *NewPieces(uint32_t capacity) {
    void *mem = psys::Alloc(capacity * sizeof(ZTString));
    if (!mem)
        return nullptr;
    auto *pieces = static_cast<ZTString *>(mem);
    for (uint32_t i = 0; i < capacity; ++i)
        ::new (pieces + i) ZTString();
    return pieces;
}

void FreePieces(ZTString *pieces, uint32_t capacity) {
    if (!pieces)
        return;
    for (uint32_t i = 0; i < capacity; ++i)
        pieces[i].~ZTString();
    psys::Free(pieces);
}

const ZTString &EmptyPiece() {
    static const ZTString empty;
    return empty;
}

// Walks the characters of a memo across its pieces.
class CharWalker {
public:
    explicit CharWalker(const ZTMemo &memo) : m_memo(memo) {}
    // False at the end of the text.
    bool Next(char &ch) {
        while (m_piece < m_memo.GetCount()) {
            const ZTString &piece = m_memo.GetPiece(m_piece);
            if (m_pos < piece.GetLength()) {
                ch = piece.GetText()[m_pos++];
                return true;
            }
            ++m_piece;
            m_pos = 0;
        }
        return false;
    }

private:
    const ZTMemo &m_memo;
    uint16_t m_piece = 0;
    uint16_t m_pos = 0;
};

// Collects rebuilt text into pieces no longer than an 8-bit string can hold.
class PieceBuilder {
public:
    explicit PieceBuilder(ZTMemo &out) : m_out(out) {}
    ~PieceBuilder() { psys::Free(m_buf); }
    int32_t Put(char ch) {
        if (!m_buf) {
            m_buf = static_cast<char *>(psys::Alloc(ZTStringMaxLength + 1));
            if (!m_buf)
                return ZTErr::ALLOCERR;
        }
        if (m_len == ZTStringMaxLength) {
            int32_t rc = Flush();
            if (rc)
                return rc;
        }
        m_buf[m_len++] = ch;
        return 0;
    }
    int32_t Flush() {
        if (m_len == 0)
            return 0;
        ZTString piece(m_buf, m_len, m_len);
        if (piece.GetLength() != m_len)
            return ZTErr::ALLOCERR;
        m_len = 0;
        return m_out.Append(piece);
    }

private:
    ZTMemo &m_out;
    char *m_buf = nullptr;
    uint16_t m_len = 0;
};

} // namespace

ZTMemo::ZTMemo(const ZTMemo &other) {
    Assign(other);
}

ZTMemo &ZTMemo::operator=(const ZTMemo &other) {
    Assign(other);
    return *this;
}

ZTMemo::~ZTMemo() {
    m_bindMark.Leave(this);
    Clear();
}

int32_t ZTMemo::Assign(const ZTMemo &other) {
    if (&other == this)
        return Store(0);
    ZTString *pieces = nullptr;
    if (other.m_count > 0) {
        pieces = NewPieces(other.m_count);
        if (!pieces)
            return Store(ZTErr::ALLOCERR); // the old text stays
        for (uint16_t i = 0; i < other.m_count; ++i)
            pieces[i] = other.m_pieces[i];
    }
    FreePieces(m_pieces, m_capacity);
    m_pieces = pieces;
    m_count = other.m_count;
    m_capacity = other.m_count;
    m_total = other.m_total;
    return Store(0);
}

void ZTMemo::Clear() {
    FreePieces(m_pieces, m_capacity);
    m_pieces = nullptr;
    m_error = 0;
    m_total = 0;
    m_count = 0;
    m_capacity = 0;
}

int32_t ZTMemo::Grow() {
    if (m_count < m_capacity)
        return 0;
    uint32_t capacity = uint32_t(m_count) + kGrowBy;
    if (capacity > 0xFFFFu)
        return ZTErr::ALLOCERR; // the piece count is 16-bit
    ZTString *pieces = NewPieces(capacity);
    if (!pieces)
        return ZTErr::ALLOCERR;
    for (uint16_t i = 0; i < m_count; ++i)
        pieces[i] = std::move(m_pieces[i]);
    FreePieces(m_pieces, m_capacity);
    m_pieces = pieces;
    m_capacity = static_cast<uint16_t>(capacity);
    return 0;
}

int32_t ZTMemo::Append(const ZTString &text) {
    return Insert(m_count, text);
}

int32_t ZTMemo::AppendText(const char *text) {
    if (!text || !*text)
        return Store(0);
    ZTString piece(text);
    if (piece.IsEmpty())
        return Store(ZTErr::ALLOCERR);
    return Append(piece);
}

int32_t ZTMemo::Insert(uint16_t index, const ZTString &text) {
    if (text.IsEmpty())
        return Store(0);
    ZTString piece(text); // text may be one of this memo's own pieces
    int32_t rc = Grow();
    if (rc)
        return Store(rc);
    if (index > m_count)
        index = m_count;
    for (uint16_t i = m_count; i > index; --i)
        m_pieces[i] = std::move(m_pieces[i - 1]);
    m_pieces[index] = piece;
    ++m_count;
    m_total += piece.GetLength();
    return Store(0);
}

int32_t ZTMemo::Remove(uint16_t index) {
    if (index >= m_count)
        return Store(0);
    m_total -= m_pieces[index].GetLength();
    for (uint16_t i = index; i + 1 < m_count; ++i)
        m_pieces[i] = std::move(m_pieces[i + 1]);
    --m_count;
    m_pieces[m_count].Empty();
    return Store(0);
}

const ZTString &ZTMemo::GetPiece(uint16_t index) const {
    return index < m_count ? m_pieces[index] : EmptyPiece();
}

const char *ZTMemo::GetPieceText(uint16_t index) const {
    return GetPiece(index).GetText();
}

int32_t ZTMemo::Compare(const ZTMemo &other) const {
    if (&other == this)
        return 0;
    if (m_count == 0)
        return other.m_count == 0 ? 0 : -1;
    if (other.m_count == 0)
        return 1;
    CharWalker a(*this), b(other);
    for (;;) {
        char ca = 0, cb = 0;
        bool moreA = a.Next(ca);
        bool moreB = b.Next(cb);
        if (!moreA)
            return moreB ? -1 : 0;
        if (!moreB)
            return 1;
        // Characters are compared as signed bytes, as the stored order has always had it.
        if (ca != cb)
            return int32_t(static_cast<signed char>(ca)) - int32_t(static_cast<signed char>(cb));
    }
}

bool ZTMemo::IsEqual(const ZTMemo &other) const {
    return &other == this || (m_total == other.m_total && Compare(other) == 0);
}

int32_t ZTMemo::ReplaceLineBreaks(const char *text) {
    if (!text)
        text = "";
    std::size_t textLength = std::strlen(text);
    ZTMemo rebuilt;
    int32_t rc = 0;
    {
        PieceBuilder out(rebuilt);
        char lastBreak = 0; // runs on across piece boundaries
        for (uint16_t p = 0; p < m_count && rc == 0; ++p) {
            const ZTString &piece = m_pieces[p];
            const char *chars = piece.GetText();
            for (uint16_t i = 0; i < piece.GetLength() && rc == 0; ++i) {
                char ch = chars[i];
                if (ch != '\r' && ch != '\n') {
                    rc = out.Put(ch);
                    lastBreak = 0;
                } else if (lastBreak != 0 && ch != lastBreak) {
                    lastBreak = 0; // second half of CR LF or LF CR
                } else {
                    for (std::size_t k = 0; k < textLength && rc == 0; ++k)
                        rc = out.Put(text[k]);
                    lastBreak = ch;
                }
            }
            // Keep the piece structure: each old piece gives its own new piece.
            if (rc == 0)
                rc = out.Flush();
        }
    }
    if (rc != 0)
        return Store(rc); // the old text stays
    std::swap(m_total, rebuilt.m_total);
    std::swap(m_count, rebuilt.m_count);
    std::swap(m_capacity, rebuilt.m_capacity);
    std::swap(m_pieces, rebuilt.m_pieces);
    return Store(0);
}
