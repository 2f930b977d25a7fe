/*
 * Implements an 8-bit string whose copies share one reference-counted buffer until one of them is
 * changed. ZTStringBufferNew makes the buffers, copying raises the count, and Release lowers it
 * and frees the block when no holder is left. Methods that change characters in place first obtain
 * a private buffer, mostly through Reserve. Empty strings and strings whose allocation failed sit
 * on one static buffer that must not be written, which is why those methods test for it after
 * Reserve. Results that would pass the 16-bit length limit are cut.
 */
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTStringGrowth.h"

#include "base/core/string/ZTCodePage.h"
#include "platform/sys/Format.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Text.h"

#include <cstddef>
#include <cstring>

namespace {

// The shared empty buffer: never written, never freed (its count starts at 1).
ZTStringData g_emptyBuffer = {0, 0, 1, 32, {0}};

// The static formatting buffer of Format.
char g_formatBuffer[8192];

// Counts the new holder, so that the decrement in Release balances it.
ZTStringData *ShareEmpty() {
    ++g_emptyBuffer.count;
    return &g_emptyBuffer;
}

// Takes the wide type so that callers can add two 16-bit lengths without wrapping before the cap
// is applied.
uint16_t ClampLength(std::size_t n) {
    return n > ZTStringMaxLength ? ZTStringMaxLength : static_cast<uint16_t>(n);
}

// Length of a zero-terminated text, capped at the largest string length.
uint16_t TextLength(const char *text) {
    // Null counts as empty. The scan stops just past the maximum, so a huge text is not walked to
    // its end.
    return text ? ClampLength(strnlen(text, ZTStringMaxLength + 1u)) : 0;
}

// UTF-16 copy of Western text for the platform's text services; null when memory is out.
char16_t *DecodeWestern(const char *text, uint16_t length) {
    // One extra unit holds the terminator. The caller owns the result and hands it to psys::Free.
    auto *units = static_cast<char16_t *>(psys::Alloc((length + 1u) * sizeof(char16_t)));
    if (!units)
        return nullptr;
    for (uint16_t i = 0; i < length; ++i)
        units[i] = ZTCodePageToUnit(static_cast<uint8_t>(text[i]), ZTCodePageWestern);
    units[length] = 0;
    return units;
}

// The unit back as a Western byte; 0 when the code page has no byte that reads as it.
uint8_t EncodeWesternExact(char16_t unit) {
    const uint8_t b = ZTUnitToCodePage(unit, ZTCodePageWestern);
    // Decoding back rejects an encode entry whose byte stands for a different unit.
    if (b == 0 || ZTCodePageToUnit(b, ZTCodePageWestern) != unit)
        return 0;
    return b;
}

bool IsAsciiDigit(int c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiUpper(int c) {
    return c >= 'A' && c <= 'Z';
}
bool IsAsciiLower(int c) {
    return c >= 'a' && c <= 'z';
}

// The C library's tests in the "C" locale, so that the answer does not depend on the process.
int DigitTest(int c) {
    return IsAsciiDigit(c) ? 1 : 0;
}
int UpperTest(int c) {
    return IsAsciiUpper(c) ? 1 : 0;
}
int AlphaTest(int c) {
    return IsAsciiUpper(c) || IsAsciiLower(c) ? 1 : 0;
}
int VisibleAsciiTest(int c) {
    return c >= 33 && c <= 126 ? 1 : 0;
}

} // namespace

// Adds 12 bytes of overhead and rounds up to a multiple of 16: capacity 20 needs 32 bytes,
// capacity 21 needs 48. From 0xFFF0 on the size is fixed at 0xFFFF, so that it still fits in 16
// bits. Capacity 0 asks for no block at all.
uint32_t ZTStringBlockSize(uint32_t capacity) {
    if (capacity == 0)
        return 0;
    const uint32_t size = capacity + 12;
    if (size >= 0xFFF0)
        return 0xFFFF;
    return (size + 15) & ~15u;
}

// The result is never null and carries one reference that belongs to the caller. With npos as
// count the text runs to its terminator; any other count is an upper limit, and a zero byte before
// it ends the text earlier. A failed allocation yields the shared empty buffer.
ZTStringData *ZTStringBufferNew(const char *text, uint16_t count, uint16_t capacity) {
    if (!text)
        count = 0;
    else if (count == ZTString::npos)
        count = TextLength(text);
    else
        count = static_cast<uint16_t>(strnlen(text, count));
    if (capacity < count)
        capacity = count;
    const uint32_t block = ZTStringBlockSize(capacity);
    if (block == 0)
        return ShareEmpty();
    auto *data = static_cast<ZTStringData *>(psys::Alloc(block));
    if (!data)
        return ShareEmpty();
    // The rounding is given to the string as spare room: 5 characters get a 32-byte block and a
    // capacity of 20.
    data->capacity = static_cast<uint16_t>(block - 12);
    data->count = 1;
    data->marker = 32;
    // The largest block holds 65,523 characters (0xFFFF less 12); a longer count is cut here.
    if (count > data->capacity)
        count = data->capacity;
    if (count)
        std::memcpy(data->text, text, count);
    data->text[count] = 0;
    data->length = count;
    return data;
}

// ---- construction and assignment ----

ZTString::ZTString() : m_data(ShareEmpty()) {}

ZTString::ZTString(const char *text) : m_data(ZTStringBufferNew(text, npos, 0)) {}

ZTString::ZTString(const char *text, uint16_t count, uint16_t capacity)
    : m_data(ZTStringBufferNew(text, count, capacity)) {}

ZTString::ZTString(const ZTString &other) : m_data(other.m_data) {
    ++m_data->count;
}

ZTString::ZTString(ZTString &&other) noexcept : m_data(other.m_data) {
    // The source moves to the shared empty buffer, so it stays usable and its destructor does not
    // release the buffer taken over.
    other.m_data = ShareEmpty();
}

ZTString::~ZTString() {
    Release();
}

// Leaves m_data pointing at the old buffer, so a caller must set it at once unless the object is
// ending. The shared empty buffer is static storage and must not reach psys::Free.
void ZTString::Release() {
    if (m_data == &g_emptyBuffer) {
        --g_emptyBuffer.count;
        return;
    }
    if (--m_data->count <= 0)
        psys::Free(m_data);
}

bool ZTString::IsOnSharedEmpty() const {
    return m_data == &g_emptyBuffer;
}

ZTString &ZTString::operator=(const ZTString &other) {
    Assign(other);
    return *this;
}

ZTString &ZTString::operator=(ZTString &&other) noexcept {
    // Without this test a move onto itself could free the very buffer it is about to keep.
    if (this != &other) {
        Release();
        m_data = other.m_data;
        other.m_data = ShareEmpty();
    }
    return *this;
}

ZTString &ZTString::operator=(const char *text) {
    AssignText(text);
    return *this;
}

ZTString &ZTString::operator+=(const ZTString &other) {
    Append(other);
    return *this;
}

ZTString &ZTString::operator+=(const char *text) {
    Append(text);
    return *this;
}

ZTString &ZTString::operator+=(char ch) {
    AppendChar(ch);
    return *this;
}

void ZTString::Assign(const ZTString &other) {
    // Covers self-assignment and strings that already share a buffer; otherwise the buffer is
    // shared and no characters are copied.
    if (m_data == other.m_data)
        return;
    ++other.m_data->count;
    Release();
    m_data = other.m_data;
}

void ZTString::AssignText(const char *text) {
    // Built before Release because the text may point into the old buffer, as in assigning a
    // string its own tail.
    ZTStringData *data = ZTStringBufferNew(text, npos, 0);
    Release();
    m_data = data;
}

void ZTString::AssignCount(const char *text, uint16_t count) {
    // A private buffer that holds the text is reused: no allocation for values read in a loop.
    if (text && count != npos && m_data != &g_emptyBuffer && m_data->count == 1) {
        const auto n = static_cast<uint16_t>(strnlen(text, count));
        // An empty text takes the path below and ends on the shared empty buffer instead of
        // holding on to a block.
        if (n != 0 && n <= m_data->capacity) {
            // The source may lie inside this same buffer, so the ranges can overlap.
            std::memmove(m_data->text, text, n);
            SetLength(n);
            return;
        }
    }
    ZTStringData *data = ZTStringBufferNew(text, count, 0);
    Release();
    m_data = data;
}

// The first byte gives the length, 0 to 255, and the characters follow. A zero byte among them
// ends the text early, since AssignCount stops there.
void ZTString::AssignPascal(const uint8_t *bytes) {
    if (!bytes) {
        Empty();
        return;
    }
    AssignCount(reinterpret_cast<const char *>(bytes + 1), bytes[0]);
}

void ZTString::Empty() {
    if (m_data == &g_emptyBuffer)
        return;
    Release();
    m_data = ShareEmpty();
}

// Checks nothing: the buffer must be private and the length within its capacity, or the terminator
// lands in shared or foreign memory.
void ZTString::SetLength(uint16_t length) {
    m_data->length = length;
    m_data->text[length] = 0;
}

// Provides room for n characters and a buffer no other string holds; Reserve(0) is called for the
// second effect alone. When memory runs out the string ends up on the shared empty buffer and its
// text is gone, so callers test for that before they write.
void ZTString::Reserve(uint16_t n) {
    if (n > ZTStringMaxLength)
        n = ZTStringMaxLength;
    if (m_data->capacity >= n && (m_data->count <= 1 || m_data == &g_emptyBuffer))
        return;
    const uint16_t length = m_data->length;
    const uint16_t wanted =
        ZTGrownCapacity<uint16_t>(m_data->capacity, length, n, static_cast<uint16_t>(ZTStringMaxLength));
    ZTStringData *data = ZTStringBufferNew(nullptr, 0, wanted);
    // The fallback buffer is shared by all empty strings and must not receive the copy.
    if (data != &g_emptyBuffer) {
        // Marker, characters and terminator travel together.
        std::memcpy(&data->marker, &m_data->marker, length + 2u);
        data->marker = 32;
        data->length = length;
    }
    Release();
    m_data = data;
}

// ---- appending and inserting ----

void ZTString::Append(const ZTString &other) {
    // Keeps the source alive and unchanged when it is this string itself.
    const ZTString source(other);
    const uint16_t add = source.GetLength();
    if (add == 0)
        return;
    const uint16_t length = GetLength();
    // Also detaches this string: when it appends itself, `source` raises the count, so Reserve
    // makes a new buffer and the source characters stay as they were.
    Reserve(ClampLength(static_cast<std::size_t>(length) + add));
    if (m_data == &g_emptyBuffer)
        return;
    // Near the maximum length Reserve may provide less than the sum; what does not fit is left
    // off.
    const uint16_t n = m_data->capacity - length < add ? m_data->capacity - length : add;
    std::memcpy(m_data->text + length, source.GetText(), n);
    SetLength(length + n);
}

void ZTString::Append(const char *text) {
    // Null and empty texts change nothing. The temporary copies the characters first, so the text
    // may point into this string's own buffer, which Reserve may free.
    if (text && *text)
        Append(ZTString(text));
}

void ZTString::AppendText(const char *text) {
    Append(text);
}

void ZTString::AppendChar(char ch) {
    // A zero would sit inside the counted length yet end the text for code that reads up to the
    // terminator.
    if (ch == 0)
        return;
    const uint16_t length = GetLength();
    if (length >= ZTStringMaxLength)
        return;
    Reserve(length + 1);
    if (m_data == &g_emptyBuffer)
        return;
    m_data->text[length] = ch;
    SetLength(length + 1);
}

void ZTString::Insert(const ZTString &other, uint16_t pos) {
    const ZTString source(other);
    const uint16_t add = source.GetLength();
    if (add == 0)
        return;
    const uint16_t length = GetLength();
    // A position past the end turns the insertion into an append.
    if (pos > length)
        pos = length;
    Reserve(ClampLength(static_cast<std::size_t>(length) + add));
    if (m_data == &g_emptyBuffer)
        return;
    const uint16_t n = m_data->capacity - length < add ? m_data->capacity - length : add;
    // The tail has to move before the new text is written: inserting "XY" at 1 into "abcd" shifts
    // "bcd" to 3, then fills 1 and 2, giving "aXYbcd".
    std::memmove(m_data->text + pos + n, m_data->text + pos, length - pos);
    std::memcpy(m_data->text + pos, source.GetText(), n);
    SetLength(length + n);
}

// A zero character makes an empty text, so nothing is inserted.
void ZTString::InsertChar(char ch, uint16_t pos) {
    const char text[2] = {ch, 0};
    Insert(ZTString(text), pos);
}

// Never lengthens the string: "XYZ" written at 2 over "abcd" gives "abXY". A position at or past
// the end does nothing.
void ZTString::Overwrite(const ZTString &other, uint16_t pos) {
    if (pos >= GetLength())
        return;
    const ZTString source(other);
    Reserve(0);
    if (m_data == &g_emptyBuffer)
        return;
    const uint16_t room = m_data->length - pos;
    const uint16_t n = source.GetLength() < room ? source.GetLength() : room;
    std::memcpy(m_data->text + pos, source.GetText(), n);
}

void ZTString::SetAt(char ch, uint16_t pos) {
    if (pos >= GetLength())
        return;
    // Detaches the buffer, so that other strings sharing it keep their character.
    Reserve(0);
    if (m_data == &g_emptyBuffer)
        return;
    m_data->text[pos] = ch;
}

// Replaces the whole content by n copies of the character; the old text is released first and not
// kept. For n = 0 the string ends on the shared empty buffer.
void ZTString::Fill(uint16_t n, char ch) {
    Release();
    m_data = ZTStringBufferNew(nullptr, 0, n);
    if (m_data == &g_emptyBuffer)
        return;
    if (n > m_data->capacity)
        n = m_data->capacity;
    std::memset(m_data->text, ch, n);
    SetLength(n);
}

// ---- removing and extracting ----

void ZTString::Delete(uint16_t pos, uint16_t count) {
    const uint16_t length = GetLength();
    if (pos >= length)
        return;
    Reserve(0);
    if (m_data == &g_emptyBuffer)
        return;
    // Handles npos as "to the end", and guarantees that the subtraction in the move below does not
    // go negative.
    if (count >= length - pos) {
        SetLength(pos);
        return;
    }
    // Deleting 2 at 1 from "abcdef" moves "def" to position 1 and leaves "adef". The ranges may
    // overlap, hence memmove.
    std::memmove(m_data->text + pos, m_data->text + pos + count, length - pos - count);
    SetLength(length - count);
}

// Returns a string with its own characters, independent of this one. A start at or past the end
// gives an empty string, and a count that is too large is cut to what remains.
ZTString ZTString::Mid(uint16_t start, uint16_t count) const {
    const uint16_t length = GetLength();
    if (start >= length)
        return ZTString();
    if (count > length - start)
        count = length - start;
    return ZTString(GetText() + start, count, 0);
}

ZTString ZTString::Extract(uint16_t pos, uint16_t count) {
    // Taken before the deletion and copied into its own buffer, so Delete cannot affect it.
    ZTString part = Mid(pos, count);
    Delete(pos, count);
    return part;
}

void ZTString::TrimLeft(char ch) {
    uint16_t n = 0;
    // Counts the whole run first, so the remaining text is shifted just once.
    while (n < GetLength() && GetText()[n] == ch)
        ++n;
    if (n)
        Delete(0, n);
}

void ZTString::TrimRight(char ch) {
    uint16_t length = GetLength();
    while (length > 0 && GetText()[length - 1] == ch)
        --length;
    if (length == GetLength())
        return;
    // Empty gives the block back, whereas Delete would keep it at length 0.
    if (length == 0) {
        Empty();
        return;
    }
    Delete(length, npos);
}

void ZTString::Reverse() {
    const uint16_t length = GetLength();
    // Also keeps length - 1 below from wrapping to 65,535 for an empty string.
    if (length < 2)
        return;
    Reserve(0);
    if (m_data == &g_emptyBuffer)
        return;
    for (uint16_t i = 0, j = length - 1; i < j; ++i, --j) {
        const char t = m_data->text[i];
        m_data->text[i] = m_data->text[j];
        m_data->text[j] = t;
    }
}

// ---- case ----

// 8-bit text is cased through its code page: decode as Western, case each unit, and keep a
// byte whose cased form has no Western byte.
namespace {

// One byte is replaced by at most one byte, so the length stays fixed and a letter whose other
// case needs two characters is not expanded. The caller must pass a private buffer, since the
// bytes are changed in place.
void CaseWesternBytes(char *text, uint16_t length, char16_t (*caseUnit)(char16_t)) {
    for (uint16_t i = 0; i < length; ++i) {
        const char16_t unit = ZTCodePageToUnit(static_cast<uint8_t>(text[i]), ZTCodePageWestern);
        const char16_t cased = caseUnit(unit);
        if (cased != unit)
            if (const uint8_t b = EncodeWesternExact(cased))
                text[i] = static_cast<char>(b);
    }
}

} // namespace

void ZTString::MakeUpper() {
    if (IsEmpty())
        return;
    // Copies that share the buffer must keep their case, so it is made private before its bytes
    // are rewritten.
    Reserve(0);
    if (m_data == &g_emptyBuffer)
        return;
    CaseWesternBytes(m_data->text, m_data->length, psys::UpperCaseUnit);
}

void ZTString::MakeLower() {
    if (IsEmpty())
        return;
    Reserve(0);
    if (m_data == &g_emptyBuffer)
        return;
    CaseWesternBytes(m_data->text, m_data->length, psys::LowerCaseUnit);
}

ZTString ZTString::Upper() const {
    // Shares the buffer until MakeUpper detaches it, so this string keeps its text.
    ZTString copy(*this);
    copy.MakeUpper();
    return copy;
}

ZTString ZTString::Lower() const {
    ZTString copy(*this);
    copy.MakeLower();
    return copy;
}

// ---- line breaks and replacing ----

void ZTString::ReplaceLineBreaks(const char *text) {
    const ZTString replacement(text);
    const uint16_t length = GetLength();
    // Stays valid through the loop because this string is not changed before the final Assign.
    const char *s = GetText();
    ZTString result;
    bool found = false;
    uint16_t lineStart = 0;
    for (uint16_t i = 0; i < length; ++i) {
        const char c = s[i];
        if (c != '\r' && c != '\n')
            continue;
        found = true;
        result.Append(Mid(lineStart, i - lineStart));
        result.Append(replacement);
        // CR LF and LF CR each count as one break, while two equal characters count as two: with
        // "/" as replacement, "a\r\n\nb" becomes "a//b".
        const char other = c == '\r' ? '\n' : '\r';
        if (i + 1 < length && s[i + 1] == other)
            ++i;
        lineStart = i + 1;
    }
    // Without a break the string keeps its buffer, shared or not.
    if (!found)
        return;
    result.Append(Mid(lineStart, npos));
    Assign(result);
}

void ZTString::ReplaceLineBreaks(const ZTString &text) {
    const ZTString keep(text);
    ReplaceLineBreaks(keep.GetText());
}

void ZTString::Replace(const char *find, const ZTString &replacement, int all, uint16_t start, uint16_t end) {
    const uint16_t findLength = TextLength(find);
    if (findLength == 0)
        return;
    // Both texts are held separately because either may belong to this string, which the loop
    // rewrites.
    const ZTString findText(find);
    const ZTString with(replacement);
    // Wider than a position, so the step past a replacement near the maximum length cannot wrap to
    // the start.
    uint32_t pos = start;
    while (pos < GetLength() && pos < end) {
        const uint16_t at = Find(findText, static_cast<uint16_t>(pos));
        // The end is compared with positions in the text as it now stands, so earlier replacements
        // that changed the length shift what lies before it.
        if (at == npos || at >= end)
            break;
        Delete(at, findLength);
        Insert(with, at);
        if (!all)
            break;
        // Continues behind the inserted text, so a replacement that contains the search text does
        // not loop: "a" to "aa" turns "aba" into "aabaa" and stops.
        pos = static_cast<uint32_t>(at) + with.GetLength();
    }
}

// ---- tests ----

int ZTString::AllChars(int (*pred)(int)) const {
    // Starting at 1 means that an empty string passes each of the tests built on this.
    int result = 1;
    for (uint16_t i = 0; i < GetLength(); ++i) {
        // The cast hands bytes from 128 up to the test as 128 to 255, not as negative numbers.
        result = pred(static_cast<uint8_t>(GetText()[i]));
        if (result == 0)
            break;
    }
    return result;
}

int ZTString::IsDigits() const {
    return AllChars(DigitTest);
}
int ZTString::IsUpper() const {
    return AllChars(UpperTest);
}
int ZTString::IsAlpha() const {
    return AllChars(AlphaTest);
}
int ZTString::IsVisibleAscii() const {
    return AllChars(VisibleAsciiTest);
}

// ---- comparison ----

int32_t ZTString::Compare(const char *text) const {
    // Null and "" are treated alike, and an empty string sorts before any other without asking the
    // locale.
    const bool textEmpty = !text || *text == 0;
    if (IsEmpty())
        return textEmpty ? 0 : -1;
    if (textEmpty)
        return 1;
    if (text == GetText())
        return 0;
    const uint16_t otherLength = TextLength(text);
    char16_t *a = DecodeWestern(GetText(), GetLength());
    char16_t *b = DecodeWestern(text, otherLength);
    // Remains when a decoded copy could not be allocated; the method then returns this value less
    // 2.
    int32_t result = psys::kTextCompareFailed;
    if (a && b)
        result = psys::CompareUserLocale(a, GetLength(), b, otherLength);
    psys::Free(a);
    psys::Free(b);
    // Shifts the platform's answer, where 2 means equal, to the usual negative, zero or positive
    // result.
    return result - 2;
}

int32_t ZTString::Compare(const ZTString &other) const {
    // Strings on one buffer are equal, which saves two decoded copies and the locale call.
    if (m_data == other.m_data)
        return 0;
    return Compare(other.GetText());
}

int32_t ZTString::CompareN(const char *text, uint16_t n) const {
    // Both sides are cut to n characters before they are compared as whole texts: "ab" and "abc"
    // are equal for n = 2.
    const ZTString self = Mid(0, n);
    const ZTString cut = ZTString(text).Mid(0, n);
    return self.Compare(cut.GetText());
}

int32_t ZTString::CompareNoCase(const char *text) const {
    // Both sides are lower-cased as Western text and then go through the locale comparison, which
    // decides the order.
    const ZTString self = Lower();
    const ZTString other = ZTString(text).Lower();
    return self.Compare(other.GetText());
}

int32_t ZTString::CompareNoCase(const ZTString &other) const {
    const ZTString keep(other);
    return CompareNoCase(keep.GetText());
}

// Compares byte for byte, without the locale rules of Compare, so the two can disagree about
// equality. Null equals an empty string.
int ZTString::EqualsText(const char *text) const {
    if (text == GetText())
        return 1;
    if (!text)
        return IsEmpty() ? 1 : 0;
    return std::strcmp(GetText(), text) == 0 ? 1 : 0;
}

bool ZTString::operator==(const ZTString &other) const {
    // The length test comes first, so memcmp reads no further than both texts reach.
    return GetLength() == other.GetLength() && std::memcmp(GetText(), other.GetText(), GetLength()) == 0;
}

// ---- searching and fields ----

uint16_t ZTString::Find(const char *text, uint16_t start) const {
    const uint16_t length = GetLength();
    // Checked before the search text, so even an empty search text is not found at or past the
    // end.
    if (start >= length)
        return npos;
    // A text longer than this string cannot occur in it.
    const std::size_t n = text ? strnlen(text, length + 1u) : 0;
    // A null or empty search text matches right at the start position.
    if (n == 0)
        return start;
    for (std::size_t pos = start; pos + n <= length; ++pos)
        if (std::memcmp(GetText() + pos, text, n) == 0)
            return static_cast<uint16_t>(pos);
    return npos;
}

uint16_t ZTString::Find(const ZTString &text, uint16_t start) const {
    const ZTString keep(text);
    return Find(keep.GetText(), start);
}

uint16_t ZTString::FindChar(char ch, uint16_t start) const {
    // The counter is wider than a position, so it can pass the longest length instead of wrapping.
    for (uint32_t pos = start; pos < GetLength(); ++pos)
        if (GetText()[pos] == ch)
            return static_cast<uint16_t>(pos);
    return npos;
}

uint16_t ZTString::FindLastChar(char ch) const {
    // Runs one above the position it tests, so the unsigned counter can stop at 0 without going
    // below it.
    for (uint16_t pos = GetLength(); pos > 0; --pos)
        if (GetText()[pos - 1] == ch)
            return pos - 1;
    return npos;
}

uint8_t ZTString::GetAt(uint16_t pos) const {
    // The byte comes back unsigned, and 0 stands for a position past the end.
    return pos < GetLength() ? static_cast<uint8_t>(GetText()[pos]) : 0;
}

uint16_t ZTString::GetFieldCount(char separator) const {
    // An empty string has no fields, though any other text has one more than its separators:
    // "a;;b" has 3, the middle one empty.
    if (IsEmpty())
        return 0;
    uint32_t count = 1;
    for (uint16_t i = 0; i < GetLength(); ++i)
        if (GetText()[i] == separator)
            ++count;
    return static_cast<uint16_t>(count);
}

// Skips `index` separators and returns the text up to the next one or the end. In "a;;b", index 1
// starts and ends at position 2 and is empty, and index 2 gives "b". An index that is too high is
// empty as well, so GetFieldCount is needed to tell the two apart.
ZTString ZTString::GetField(uint16_t index, char separator) const {
    uint16_t start = 0;
    for (uint16_t i = 0; i < index; ++i) {
        const uint16_t at = FindChar(separator, start);
        if (at == npos)
            return ZTString();
        start = at + 1;
    }
    if (start > GetLength())
        return ZTString();
    const uint16_t end = FindChar(separator, start);
    return Mid(start, end == npos ? npos : static_cast<uint16_t>(end - start));
}

// ---- formatting ----

void ZTString::Format(const char *format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void ZTString::FormatV(const char *format, va_list args) {
    // The text is complete in the static buffer before AssignText releases the old one, so an
    // argument may point into this string. The buffer's 8,192 bytes bound the result.
    psys::FormatNarrowV(g_formatBuffer, sizeof g_formatBuffer, format ? format : "", args);
    AssignText(g_formatBuffer);
}

// ---- free helpers ----

ZTString ZTStringConcat(const ZTString &a, const ZTString &b) {
    // Reserves room for both texts at once, so that Append normally needs no second allocation.
    ZTString result(a.GetText(), a.GetLength(), ClampLength(static_cast<std::size_t>(a.GetLength()) + b.GetLength()));
    result.Append(b);
    return result;
}

ZTString ZTStringConcatText(const ZTString &a, const char *b) {
    return ZTStringConcat(a, ZTString(b));
}

ZTString ZTStringConcatTextFirst(const char *a, const ZTString &b) {
    return ZTStringConcat(ZTString(a), b);
}

namespace {
// Lets the number converters below share FormatV and return a new string; each must pass an
// argument that matches its format.
ZTString FormatNumber(const char *format, ...) {
    va_list args;
    va_start(args, format);
    ZTString s;
    s.FormatV(format, args);
    va_end(args);
    return s;
}
} // namespace

ZTString ZTStringFromInt(int value) {
    return FormatNumber("%d", value);
}
ZTString ZTStringFromShort(int16_t value) {
    return FormatNumber("%d", static_cast<int>(value));
}
ZTString ZTStringFromUShort(uint16_t value) {
    return FormatNumber("%u", static_cast<unsigned>(value));
}
ZTString ZTStringFromLong(int32_t value) {
    return FormatNumber("%ld", value);
}
ZTString ZTStringFromULong(uint32_t value) {
    return FormatNumber("%lu", value);
}
ZTString ZTStringFromInt64(int64_t value) {
    return FormatNumber("%lld", static_cast<long long>(value));
}

ZTString ZTStringFromDouble(double value, const char *format) {
    // A caller's format has to take exactly one double; null or empty falls back to "%f".
    return FormatNumber(format && *format ? format : "%f", value);
}

bool ZTStringEqual(const ZTString &a, const ZTString &b) {
    return a == b;
}

// Adds the bytes shifted left by 0 to 3 places according to position, so order counts: "AB" gives
// 1 + 65 + 132 = 198 and "BA" gives 197. An empty string gives 1. Different texts can share a
// value, so a match still needs a comparison.
int32_t ZTStringHash(const ZTString &text) {
    uint32_t h = 1;
    // Read as unsigned, so that bytes from 128 up add to the sum, which may wrap without harm in
    // unsigned arithmetic.
    const auto *s = reinterpret_cast<const uint8_t *>(text.GetText());
    for (uint16_t i = 0; i < text.GetLength(); ++i)
        h += static_cast<uint32_t>(s[i]) << (i % 4);
    return static_cast<int32_t>(h);
}
