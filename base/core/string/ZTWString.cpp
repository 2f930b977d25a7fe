/*
 * Implements a UTF-16 string whose copies share a counted buffer until one of them changes. New
 * text comes from ZTWStringBufferNew, which returns a buffer already counted for its caller, and
 * ReplaceBuffer puts it in place and drops the old one. Methods that edit in place call Reserve
 * first and fetch Units() afterwards, because Reserve may move the text to another buffer. A
 * request that cannot be met ends in the shared empty buffer, so these methods test for it after
 * Reserve and leave it unwritten. Counts and the static format buffer are used without locking.
 */
#include "base/core/string/ZTWString.h"
#include "base/core/string/ZTStringGrowth.h"

#include "platform/sys/Format.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Text.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Units() and the block size arithmetic count on 14 header bytes, and Reserve copies marker and
// units in one go starting at offset 12.
static_assert(offsetof(ZTWStringBuffer, marker) == 12 && offsetof(ZTWStringBuffer, first) == 14,
              "the units must follow the marker directly");

namespace {

constexpr uint16_t kMarker = 32;

// Counted like any other buffer; starts at 1 so that it is never freed.
constinit ZTWStringBuffer g_emptyBuffer = {0, 0, 1, kMarker, 0};

// Hands out a reference that is already counted, ready for ReplaceBuffer; ZTWStringEmptyBuffer
// leaves the counting to its caller.
ZTWStringBuffer *SharedEmpty() {
    ++g_emptyBuffer.count;
    return &g_emptyBuffer;
}

int32_t TextLength(const char16_t *text) {
    if (!text)
        return 0;
    int32_t n = 0;
    while (text[n] != 0)
        ++n;
    return n;
}

// Length of a text, but never looking beyond `limit` units (limit < 0: no limit).
int32_t TextLengthUpTo(const char16_t *text, int32_t limit) {
    if (!text)
        return 0;
    int32_t n = 0;
    while ((limit < 0 || n < limit) && text[n] != 0)
        ++n;
    return n;
}

// Copies n readable units up to and with the first zero, eight at a time where it can, and
// gives the length before that zero (n when there is none): every new string is made this way.
int32_t CopyUpToZero(char16_t *to, const char16_t *from, int32_t n) {
    int32_t at = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // A block is taken only when all eight units lie within n, so nothing is read or written past
    // n. With n = 20, blocks start at 0 and 8 and the last four units go one by one.
    for (; n >= 8 && at <= n - 8; at += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + at));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + at), block);
        // `at` stays at the start of this block, so the loop below finds the exact position of the
        // zero. Units copied from behind the zero do no harm, as they lie after the terminator.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(block, zero)) != 0)
            break;
    }
#endif
    for (; at < n; ++at)
        if ((to[at] = from[at]) == 0)
            break;
    return at;
}

// The ranges must not overlap; MoveUnits is the one for shifting units inside a buffer.
void CopyUnits(char16_t *to, const char16_t *from, int32_t n) {
    if (n > 0)
        std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(char16_t));
}

void MoveUnits(char16_t *to, const char16_t *from, int32_t n) {
    if (n > 0)
        std::memmove(to, from, static_cast<std::size_t>(n) * sizeof(char16_t));
}

int32_t IsDecimalDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9' ? 1 : 0;
}

} // namespace

// The 16 extra bytes are the 14 before the first unit and 2 for the terminator. Sizes are rounded
// up to multiples of 64: capacity 24 needs exactly 64 bytes, capacity 25 needs 66 and gets 128.
int32_t ZTWStringBlockSize(int32_t capacity) {
    if (capacity <= 0)
        return 0;
    int64_t bytes = 2 * static_cast<int64_t>(capacity) + 16;
    // From 2^31 - 64 upwards, rounding could leave the int32_t range, so the size is pinned to the
    // largest value instead.
    if (bytes >= 2147483584)
        return 2147483647;
    return static_cast<int32_t>((bytes + 63) & ~int64_t{63});
}

ZTWStringBuffer *ZTWStringEmptyBuffer() {
    return &g_emptyBuffer;
}

ZTWStringBuffer *ZTWStringBufferNew(const char16_t *text, int32_t count, int32_t capacity) {
    // Only -1 asks for measuring; other negative counts are taken as 0.
    if (count == -1)
        count = TextLength(text);
    if (count < 0)
        count = 0;
    if (capacity < count)
        capacity = count;
    // A capacity the largest block cannot hold fails like exhausted memory.
    if (capacity <= 0 || capacity > ZTWSTRING_MAX_CAPACITY)
        return SharedEmpty();
    int32_t bytes = ZTWStringBlockSize(capacity);
    auto *buf = static_cast<ZTWStringBuffer *>(psys::Alloc(static_cast<std::size_t>(bytes)));
    if (!buf)
        return SharedEmpty();
    buf->count = 1;
    // Includes the units gained by rounding: a request for 10 units gets a block of 64 bytes and a
    // capacity of 24.
    buf->capacity = (bytes - 16) / 2;
    buf->marker = kMarker;
    char16_t *units = buf->Units();
    // All `count` units must be readable even when a zero comes sooner, because the copy reads
    // whole blocks. The length never exceeds count, and so not the capacity either, which leaves
    // room for the terminator.
    const int32_t length = text ? CopyUpToZero(units, text, count) : 0;
    units[length] = 0;
    buf->length = length;
    return buf;
}

// ---------------------------------------------------------------------------------------------
// Buffer management

void ZTWString::FreeLast(ZTWStringBuffer *buf) {
    if (buf != &g_emptyBuffer)
        psys::Free(buf);
}

// Takes over one count of `buf`, which the caller must already have added. The old buffer may be
// freed here, so pointers into it must not be used afterwards.
void ZTWString::ReplaceBuffer(ZTWStringBuffer *buf) {
    Release();
    m_buf = buf;
}

// Keeps the buffer if it is large enough and held by this string alone; otherwise the text moves
// to a new one. Reserve(0) thus only detaches a shared buffer. The shared empty buffer passes for
// n = 0 whatever its count, since no one writes to it.
void ZTWString::Reserve(int32_t n) {
    if (m_buf->capacity >= n && (m_buf->count <= 1 || m_buf == &g_emptyBuffer))
        return;
    int32_t length = m_buf->length;
    const int32_t wanted = ZTGrownCapacity<int32_t>(m_buf->capacity, length, n, ZTWSTRING_MAX_CAPACITY);
    ZTWStringBuffer *buf = ZTWStringBufferNew(nullptr, 0, wanted);
    // If no block could be had, the string becomes empty and its old text is released. Callers
    // notice this by comparing m_buf with g_emptyBuffer.
    if (buf != &g_emptyBuffer) {
        // The 4 extra bytes are the marker in front of the units and the terminator behind them.
        std::memcpy(&buf->marker, &m_buf->marker, static_cast<std::size_t>(length) * 2 + 4);
        buf->marker = kMarker;
        buf->length = length;
    }
    ReplaceBuffer(buf);
}

// ---------------------------------------------------------------------------------------------
// Construction and assignment

ZTWString::ZTWString(const char16_t *text) : m_buf(ZTWStringBufferNew(text, -1, 0)) {}

ZTWString::ZTWString(const char16_t *text, int32_t count, int32_t capacity)
    : m_buf(ZTWStringBufferNew(text, count, capacity)) {}

ZTWString &ZTWString::Assign(const ZTWString &other) {
    if (m_buf == other.m_buf)
        return *this;
    ++other.m_buf->count;
    ReplaceBuffer(other.m_buf);
    return *this;
}

ZTWString &ZTWString::AssignText(const char16_t *text) {
    ReplaceBuffer(ZTWStringBufferNew(text, -1, 0));
    return *this;
}

// The new buffer is made before the old one goes, so the text may lie in this string.
ZTWString &ZTWString::AssignCount(const char16_t *text, int32_t n) {
    ReplaceBuffer(ZTWStringBufferNew(text, n, 0));
    return *this;
}

void ZTWString::Empty() {
    ReplaceBuffer(SharedEmpty());
}

// ---------------------------------------------------------------------------------------------
// Appending and inserting

void ZTWString::Append(const ZTWString &other) {
    ZTWString src(other); // keeps the text alive when it shares this string's buffer
    int32_t length = m_buf->length;
    int32_t add = src.m_buf->length;
    // If src shares this buffer, the count is at least 2, so Reserve moves this string to a new
    // buffer and the copy below reads from the old one without overlap.
    Reserve(length + add);
    if (m_buf == &g_emptyBuffer)
        return;
    char16_t *units = m_buf->Units();
    CopyUnits(units + length, src.GetText(), add);
    m_buf->length = length + add;
    units[length + add] = 0;
}

void ZTWString::Append(const char16_t *text) {
    // The temporary copies the text first, so `text` may point into this string.
    Append(ZTWString(text));
}

void ZTWString::AppendChar(char16_t unit) {
    // A 0 unit would end the text early, so it is not stored.
    if (unit == 0)
        return;
    int32_t length = m_buf->length;
    Reserve(length + 1);
    if (m_buf == &g_emptyBuffer)
        return;
    char16_t *units = m_buf->Units();
    units[length] = unit;
    units[length + 1] = 0;
    m_buf->length = length + 1;
}

void ZTWString::Insert(const ZTWString &other, int32_t pos) {
    ZTWString src(other);
    int32_t length = m_buf->length;
    int32_t add = src.m_buf->length;
    // A position outside the text means appending.
    if (pos < 0 || pos > length)
        pos = length;
    Reserve(length + add);
    if (m_buf == &g_emptyBuffer)
        return;
    char16_t *units = m_buf->Units();
    // The tail must move before the gap is filled. For "XY" into "abcd" at 1, "bcd" moves from 1
    // to 3, then "XY" is written at 1, giving "aXYbcd".
    MoveUnits(units + pos + add, units + pos, length - pos);
    CopyUnits(units + pos, src.GetText(), add);
    m_buf->length = length + add;
    units[length + add] = 0;
}

void ZTWString::InsertChar(char16_t unit, int32_t pos) {
    // A 0 unit makes an empty string here, so nothing is inserted.
    Insert(ZTWString(&unit, 1, 0), pos);
}

void ZTWString::Overwrite(const ZTWString &other, int32_t pos) {
    int32_t length = m_buf->length;
    if (pos < 0 || pos >= length)
        return;
    // Taken before Reserve, so a string written over itself is read from the old buffer while the
    // new one changes.
    ZTWString src(other);
    Reserve(0);
    if (m_buf == &g_emptyBuffer)
        return;
    // Never past the end: the length stays.
    int32_t n = src.m_buf->length < length - pos ? src.m_buf->length : length - pos;
    // Writing "XYZ" at 4 of "abcdef" takes only two units and gives "abcdXY".
    CopyUnits(m_buf->Units() + pos, src.GetText(), n);
}

void ZTWString::SetAt(char16_t unit, int32_t index) {
    if (index < 0 || index >= m_buf->length)
        return;
    // Other strings may hold this buffer and must not see the change.
    Reserve(0);
    if (m_buf == &g_emptyBuffer)
        return;
    m_buf->Units()[index] = unit;
}

void ZTWString::Fill(int32_t n, char16_t unit) {
    // An n of 0 or less, or above the largest capacity, gives the shared empty buffer, and the
    // string ends up empty.
    ZTWStringBuffer *buf = ZTWStringBufferNew(nullptr, 0, n);
    if (buf != &g_emptyBuffer) {
        char16_t *units = buf->Units();
        for (int32_t i = 0; i < n; ++i)
            units[i] = unit;
        units[n] = 0;
        buf->length = n;
    }
    ReplaceBuffer(buf);
}

// ---------------------------------------------------------------------------------------------
// Removing and extracting

// A negative position (a failed search) removes nothing.
void ZTWString::Delete(int32_t pos, int32_t count) {
    int32_t length = m_buf->length;
    if (pos < 0 || pos >= length)
        return;
    Reserve(0);
    if (m_buf == &g_emptyBuffer)
        return;
    char16_t *units = m_buf->Units();
    // Compared with the units that remain, because pos + count could overflow for a large count. A
    // negative count removes everything from pos on.
    if (count < 0 || count >= length - pos) {
        m_buf->length = pos;
        units[pos] = 0;
        return;
    }
    // With "abcdef", pos 1 and count 2, three units move from 3 to 1 and the length becomes 4:
    // "adef".
    MoveUnits(units + pos, units + pos + count, length - pos - count);
    m_buf->length = length - count;
    units[length - count] = 0;
}

ZTWString ZTWString::Mid(int32_t start, int32_t count) const {
    int32_t length = m_buf->length;
    // Arguments are clamped, not refused. Moving start to 0 does not shorten count, so Mid(-2, 3)
    // of "abcdef" gives "abc".
    if (start < 0)
        start = 0;
    if (start >= length)
        return ZTWString();
    if (count < 0 || count > length - start)
        count = length - start;
    return ZTWString(m_buf->Units() + start, count, 0);
}

ZTWString ZTWString::Extract(int32_t pos, int32_t count) {
    // Mid would clamp a negative position to 0 while Delete ignores it, so text would be returned
    // without being removed.
    if (pos < 0)
        return ZTWString();
    ZTWString part = Mid(pos, count);
    Delete(pos, count);
    return part;
}

void ZTWString::TrimLeft(char16_t unit) {
    const char16_t *units = m_buf->Units();
    int32_t n = 0;
    while (n < m_buf->length && units[n] == unit)
        ++n;
    // One Delete for the whole run, so the remaining text moves only once.
    if (n > 0)
        Delete(0, n);
}

void ZTWString::TrimRight(char16_t unit) {
    const char16_t *units = m_buf->Units();
    int32_t end = m_buf->length;
    while (end > 0 && units[end - 1] == unit)
        --end;
    // A text made up of this unit alone gives its buffer back instead of keeping one without text.
    if (end == 0 && m_buf->length > 0)
        Empty();
    else if (end < m_buf->length)
        Delete(end, -1);
}

// Collects the new text in `result` and leaves this string alone until the final Assign, so
// `units` stays valid throughout the loop.
void ZTWString::ReplaceLineBreaks(const ZTWString &text) {
    ZTWString replacement(text);
    ZTWString result;
    const char16_t *units = m_buf->Units();
    int32_t length = m_buf->length;
    int32_t lineStart = 0;
    bool found = false;
    for (int32_t i = 0; i < length; ++i) {
        char16_t c = units[i];
        if (c != 13 && c != 10)
            continue;
        result.Append(ZTWString(units + lineStart, i - lineStart, 0));
        result.Append(replacement);
        found = true;
        // CR LF and LF CR are one break.
        char16_t partner = c == 13 ? 10 : 13;
        // Skips the second half of a pair. With "|" as replacement, the units a, 13, 10, b, 10
        // become "a|b|", while 10, 10 counts as two breaks.
        if (i + 1 < length && units[i + 1] == partner)
            ++i;
        lineStart = i + 1;
    }
    if (!found)
        return;
    result.Append(ZTWString(units + lineStart, length - lineStart, 0));
    Assign(result);
}

void ZTWString::ReplaceLineBreaks(const char16_t *text) {
    ReplaceLineBreaks(ZTWString(text));
}

void ZTWString::Replace(const ZTWString &find, const ZTWString &replacement, int32_t all, int32_t start, int32_t end) {
    // Own copies: either text may share this string's buffer.
    ZTWString what(find);
    ZTWString with(replacement);
    // Find reports an empty text at the start position itself, so with an empty replacement the
    // loop below would never move on.
    if (what.IsEmpty())
        return;
    if (end < 0)
        end = 2147483647;
    if (start < 0)
        start = 0;
    while (start < m_buf->length && start < end) {
        start = Find(what, start);
        if (start < 0 || start >= end)
            break;
        Delete(start, what.GetLength());
        Insert(with, start);
        if (!all)
            break;
        // Continues behind the inserted text. Replacing "a" by "aa" in "aaa" finds matches at 0, 2
        // and 4 and stops at "aaaaaa". Positions, and so the test against `end`, refer to the text
        // as changed so far.
        start += with.GetLength();
    }
}

void ZTWString::Replace(const char16_t *find, const char16_t *replacement, int32_t all, int32_t start, int32_t end) {
    Replace(ZTWString(find), ZTWString(replacement), all, start, end);
}

// ---------------------------------------------------------------------------------------------
// Case, tests and comparison

void ZTWString::MakeUpper() {
    // Detached first, because the conversion works in place on units that other strings may share.
    Reserve(0);
    if (m_buf != &g_emptyBuffer)
        psys::UpperCaseUnits(m_buf->Units(), m_buf->length);
}

void ZTWString::MakeLower() {
    Reserve(0);
    if (m_buf != &g_emptyBuffer)
        psys::LowerCaseUnits(m_buf->Units(), m_buf->length);
}

ZTWString ZTWString::Upper() const {
    // The copy merely shares the buffer; Reserve in MakeUpper then gives it one of its own, so
    // this string keeps its text.
    ZTWString copy(*this);
    copy.MakeUpper();
    return copy;
}

ZTWString ZTWString::Lower() const {
    ZTWString copy(*this);
    copy.MakeLower();
    return copy;
}

// Returns the predicate's own value for the first unit that fails, or else for the last unit. An
// empty string gives 1, so IsDigits accepts it too.
int32_t ZTWString::AllChars(UnitPredicate predicate) const {
    int32_t result = 1;
    const char16_t *units = m_buf->Units();
    for (int32_t i = 0; i < m_buf->length; ++i) {
        result = predicate(units[i]);
        if (result == 0)
            break;
    }
    return result;
}

int32_t ZTWString::IsDigits() const {
    return AllChars(IsDecimalDigit);
}

int32_t ZTWString::Compare(const char16_t *text) const {
    // Null and empty text count as the same and are settled before the locale call: 0 if both
    // sides are empty, -1 if only this string is, 1 if only `text` is.
    bool noText = !text || text[0] == 0;
    if (m_buf->length == 0)
        return noText ? 0 : -1;
    if (noText)
        return 1;
    if (text == m_buf->Units())
        return 0;
    // Shifts the platform's results 1, 2 and 3 to -1, 0 and 1; its 0 for a failure becomes -2.
    return psys::CompareUserLocale(m_buf->Units(), m_buf->length, text, -1) - 2;
}

int32_t ZTWString::Compare(const ZTWString &other) const {
    if (m_buf == other.m_buf)
        return 0;
    return Compare(other.GetText());
}

int32_t ZTWString::CompareN(const char16_t *text, int32_t n) const {
    ZTWString mine = Mid(0, n);
    // Measured first, because making a string reads all the units it is told to, and `text` may
    // end before n. A negative n compares the whole texts on both sides.
    ZTWString theirs(text, TextLengthUpTo(text, n), 0);
    return mine.Compare(theirs.GetText());
}

int32_t ZTWString::CompareNoCase(const char16_t *text) const {
    ZTWString mine = Lower();
    ZTWString theirs(text);
    theirs.MakeLower();
    return mine.Compare(theirs.GetText());
}

// Stops at the first 0 of either text, so a text is never read beyond its terminator.
int32_t ZTWString::EqualsText(const char16_t *text) const {
    const char16_t *units = m_buf->Units();
    if (text == units)
        return 1;
    if (!text)
        return m_buf->length == 0 ? 1 : 0;
    for (int32_t i = 0;; ++i) {
        if (units[i] != text[i])
            return 0;
        if (units[i] == 0)
            return 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Searching and fields

int32_t ZTWString::Find(const char16_t *text, int32_t start) const {
    int32_t length = m_buf->length;
    if (start < 0)
        start = 0;
    int32_t n = TextLength(text);
    // A null or empty text is found at start itself, up to and including the position of the
    // terminator.
    if (n == 0)
        return start <= length ? start : -1;
    const char16_t *units = m_buf->Units();
    // Written as length - i so that a start beyond the text ends the loop at once. Looking for
    // "bc" in "abcabc" from 2 tries 2 and 3 and returns 4.
    for (int32_t i = start; n <= length - i; ++i) {
        if (units[i] == text[0] && std::memcmp(units + i, text, static_cast<std::size_t>(n) * 2) == 0)
            return i;
    }
    return -1;
}

int32_t ZTWString::FindChar(char16_t unit, int32_t start) const {
    const char16_t *units = m_buf->Units();
    for (int32_t i = start < 0 ? 0 : start; i < m_buf->length; ++i)
        if (units[i] == unit)
            return i;
    return -1;
}

int32_t ZTWString::FindLastChar(char16_t unit) const {
    const char16_t *units = m_buf->Units();
    for (int32_t i = m_buf->length - 1; i >= 0; --i)
        if (units[i] == unit)
            return i;
    return -1;
}

int32_t ZTWString::GetFieldCount(char16_t separator) const {
    int32_t length = m_buf->length;
    if (length == 0)
        return 0;
    const char16_t *units = m_buf->Units();
    // One field more than there are separators: "a;;b" has three and ";" has two. Only an empty
    // text has none.
    int32_t fields = 1;
    for (int32_t i = 0; i < length; ++i)
        if (units[i] == separator)
            ++fields;
    return fields;
}

ZTWString ZTWString::GetField(int32_t index, char16_t separator) const {
    if (index < 0)
        return ZTWString();
    const char16_t *units = m_buf->Units();
    int32_t length = m_buf->length;
    int32_t start = 0;
    // Steps over `index` separators. In "a;;b", field 2 passes those at 1 and 2, starts at 3 and
    // gives "b". Field 1 is empty, which looks the same to the caller as a field that does not
    // exist.
    for (int32_t field = 0; field < index; ++field) {
        int32_t sep = FindChar(separator, start);
        if (sep < 0)
            return ZTWString();
        start = sep + 1;
    }
    if (length == 0)
        return ZTWString();
    int32_t end = FindChar(separator, start);
    if (end < 0)
        end = length;
    return ZTWString(units + start, end - start, 0);
}

// ---------------------------------------------------------------------------------------------
// Formatting and free helpers

namespace {
constexpr int32_t kFormatUnits = 8192;
// Shared by all formatting calls, so a result has to be copied out before the next call writes
// here.
char16_t g_formatBuffer[kFormatUnits];
} // namespace

void ZTWString::Format(const char16_t *format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void ZTWString::FormatV(const char16_t *format, std::va_list args) {
    int32_t n = psys::FormatWideV(g_formatBuffer, kFormatUnits, format, args);
    // This string's buffer is replaced only after the output is complete, so the arguments may
    // point into its own text.
    AssignCount(g_formatBuffer, n);
}

ZTWString ZTWStringConcat(const ZTWString &a, const ZTWString &b) {
    // Added in 64 bits, as two long lengths could overflow int32_t. A result that would be too
    // long comes back as an empty string.
    int64_t total = static_cast<int64_t>(a.GetLength()) + b.GetLength();
    if (total > ZTWSTRING_MAX_CAPACITY)
        return ZTWString();
    ZTWString joined(a.GetText(), a.GetLength(), static_cast<int32_t>(total));
    // Room for both texts is requested at once, so Append does not have to grow the buffer.
    joined.Append(b);
    return joined;
}

bool ZTWStringEqual(const ZTWString &a, const ZTWString &b) {
    if (a.GetBuffer() == b.GetBuffer())
        return true;
    // Lengths are compared first, so memcmp reads only units that both texts have.
    return a.GetLength() == b.GetLength() &&
           std::memcmp(a.GetText(), b.GetText(), static_cast<std::size_t>(a.GetLength()) * 2) == 0;
}

namespace {
// The value travels as a variable argument, so T must be the type that the conversion in `format`
// reads; nothing converts it on the way.
template <class T> ZTWString FormatNumber(const char16_t *format, T value) {
    ZTWString text;
    text.Format(format, value);
    return text;
}
} // namespace

ZTWString ZTWStringFromInt(int32_t value) {
    return FormatNumber(u"%d", value);
}
ZTWString ZTWStringFromShort(int16_t value) {
    return FormatNumber(u"%d", static_cast<int32_t>(value));
}
ZTWString ZTWStringFromUShort(uint16_t value) {
    return FormatNumber(u"%u", static_cast<uint32_t>(value));
}
ZTWString ZTWStringFromLong(int32_t value) {
    return FormatNumber(u"%ld", value);
}
ZTWString ZTWStringFromULong(uint32_t value) {
    return FormatNumber(u"%lu", value);
}
ZTWString ZTWStringFromInt64(int64_t value) {
    return FormatNumber(u"%lld", static_cast<long long>(value));
}

ZTWString ZTWStringFromDouble(double value, const char16_t *format) {
    return FormatNumber(format && format[0] ? format : u"%f", value);
}

ZTWString ZTWStringFromDouble(double value, const ZTWString &format) {
    return ZTWStringFromDouble(value, format.GetText());
}

int32_t ZTWStringHash(const ZTWString &text) {
    uint32_t h = 1;
    const char16_t *units = text.GetText();
    for (int32_t i = 0; i < text.GetLength(); ++i)
        h += static_cast<uint32_t>(units[i]) << (i % 4);
    return static_cast<int32_t>(h);
}
