/*
 * Decodes the tagged value stream in two steps: ReadTag takes a tag with its length or inline byte
 * and leaves them pending in m_type and m_value, then one value reader or SkipValue consumes the
 * value. A reader given a type it does not accept goes through WrongType, which skips the value so
 * that the next tag can be found. Integers are big-endian, and the zero type stands for 0 or empty
 * everywhere. Nested structures use this same reader, so the pending state, the version and the
 * depth are shared by all levels. In ReadTag a result of 1 means the end, not an error.
 */
#include "base/core/value/ZTTagReader.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/stream/ZTStreamHelpers.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/stream/_SubReader.h"
#include "base/core/value/_ZTTagDoubleText.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTStruct.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kSkipPiece = 256;
// Texts up to this length are read through one buffer on the stack.
constexpr uint32_t kCharsPiece = 255;
constexpr uint32_t kBytesPiece = 16384;
// Counted in 16-bit units, so the buffer in ReadWString takes 8192 bytes.
constexpr uint32_t kUnitsPiece = 4096;
// A double's text is kept in a 32-byte buffer.
constexpr uint32_t kDoubleText = 31;

// The error for a value cut short: the reader's own error, else a format error.
int32_t ShortReadError(const ZTReader &reader) {
    // Status 1 is the plain end of the data, which inside a value is a cut. It must not be passed
    // on, since callers take a result of 1 for the end of a structure.
    int32_t status = reader.GetStatus();
    return (status != 0 && status != 1) ? status : ZTErr::SQL_BLSTRUCT;
}

// The bytes 12 34 (hex) give 0x1234; n must not exceed 4.
uint32_t BigEndian(const uint8_t *p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

// Codes 0 to 9 are the digits, 10 to 13 the point, minus, plus and e. Codes 14 and 15 give a zero
// character, which ReadDouble passes over.
char PackedChar(uint8_t code) {
    static const char kChars[] = "0123456789.-+e";
    return code < 14 ? kChars[code] : '\0';
}

} // namespace

ZTTagReader::ZTTagReader(ZTReader &reader) : m_version(ZTTagStreamGetDefaultVersion()), m_reader(&reader) {}

int32_t ZTTagReader::ReadExact(void *dest, uint32_t n) {
    auto *out = static_cast<uint8_t *>(dest);
    while (n > 0) {
        // The reader counts in 16 bits, so 40000 bytes are asked for as 32767 and then 7233. A
        // short read just goes round again; after an error the destination is partly filled.
        int16_t want = static_cast<int16_t>(n < 32767u ? n : 32767u);
        int16_t got = m_reader->Read(out, want);
        if (got <= 0)
            return ShortReadError(*m_reader);
        out += got;
        n -= static_cast<uint32_t>(got);
    }
    return 0;
}

// Hands out the reader's own memory when n bytes can be taken directly, and otherwise fills
// `scratch`, which must have room for n bytes. The callers here use the result before they read
// on.
const uint8_t *ZTTagReader::Take(uint32_t n, uint8_t *scratch, int32_t &rc) {
    if (const uint8_t *direct = m_reader->TakeDirect(n)) {
        rc = 0;
        return direct;
    }
    rc = ReadExact(scratch, n);
    return rc == 0 ? scratch : nullptr;
}

// The bytes are really read, so a value that is cut short is noticed while it is being skipped.
int32_t ZTTagReader::SkipBytes(uint32_t n) {
    uint8_t sink[kSkipPiece];
    while (n > 0) {
        uint32_t piece = n < kSkipPiece ? n : kSkipPiece;
        int32_t rc = ReadExact(sink, piece);
        if (rc != 0)
            return rc;
        n -= piece;
    }
    return 0;
}

int32_t ZTTagReader::ReadTag(int16_t &id, uint16_t &textLength) {
    // The bytes of a scalar still pending would be taken for a tag. A pending structure is
    // allowed, because its content begins with a tag.
    if (m_type != ZTTagType::None && m_type != ZTTagType::Struct)
        return ZTErr::SQL_BLSTRUCT;
    id = 0;
    textLength = 0;
    m_value = 0;
    m_type = ZTTagType::None;
    m_endOfData = false;

    uint8_t word[2];
    const uint8_t *wordAt = m_reader->TakeDirect(2);
    if (!wordAt) {
        // Only a read that gets nothing at a tag boundary is a plain end. One byte without its
        // second is a cut and comes back as an error from ReadExact.
        int16_t got = m_reader->Read(word, 2);
        if (got <= 0) {
            int32_t status = m_reader->GetStatus();
            if (status != 0 && status != 1)
                return status;
            // Tells this end from the end marker, which gives 1 as well; ReadStruct and SkipStruct
            // accept only the marker.
            m_endOfData = true;
            return 1;
        }
        if (got == 1) {
            int32_t rc = ReadExact(word + 1, 1);
            if (rc != 0)
                return rc;
        }
        wordAt = word;
    }
    const uint32_t w = BigEndian(wordAt, 2);

    int32_t type = 0;
    uint32_t value = 0;
    int32_t tagId = 0;
    // The short form has the type in the top four bits and the id in the rest: 0x2005 is type 2,
    // id 5. A zero type selects the long form, where 0x0005 followed by 0x2007 is again id 5 and
    // type 2, with 7 in the low bits. The word 0xFFFF must be caught here, or it would be split up
    // as type 15.
    if (w == 0xFFFF || w < 0x1000) {
        // Long form of old writers: the id alone, then a word with the type and a short length.
        tagId = w == 0xFFFF ? ZTTagEndId : static_cast<int32_t>(w);
        uint8_t second[2];
        int32_t rc = 0;
        const uint8_t *at = Take(2, second, rc);
        if (rc != 0)
            return rc;
        const uint32_t v = BigEndian(at, 2);
        type = static_cast<int32_t>(v >> 12);
        // Only these types use the low 12 bits, so a length in the long form is at most 4095.
        if (type == ZTTagType::Byte || type == ZTTagType::DoubleText || type == ZTTagType::Chars)
            value = v & 0xFFF;
        if (type == ZTTagType::None)
            type = ZTTagType::Struct;
        // Tested after the second word has been read, so the stream stands behind the whole
        // marker, and before the type check, so the type of an end marker does not matter.
        if (tagId == ZTTagEndId)
            return 1;
        // The long form predates every type from 8 on; such a word is not a tag.
        if (type >= ZTTagType::Unused)
            return ZTErr::SQL_BLSTRUCT;
        // A byte has 12 bits of room but uses 8: 0x123 gives 0x23.
        if (type == ZTTagType::Byte)
            value &= 0xFF;
    } else {
        type = static_cast<int32_t>(w >> 12);
        tagId = static_cast<int32_t>(w & 0xFFF);
        uint8_t bytes[4];
        int width = 0;
        // Width of what follows the tag and belongs to it: the byte itself or the packed count in
        // one byte, text lengths in two, the counts of binaries and wide texts in four. Other
        // types leave their bytes to the value reader.
        switch (type) {
        case ZTTagType::Byte:
        case ZTTagType::DoublePacked:
            width = 1;
            break;
        case ZTTagType::DoubleText:
        case ZTTagType::Chars:
        case ZTTagType::WStringUtf8:
            width = 2;
            break;
        case ZTTagType::Bytes:
        case ZTTagType::WString:
            width = 4;
            break;
        default:
            break;
        }
        if (width > 0) {
            int32_t rc = 0;
            const uint8_t *at = Take(static_cast<uint32_t>(width), bytes, rc);
            if (rc != 0)
                return rc;
            value = BigEndian(at, width);
        }
        if (tagId == ZTTagEndId)
            return 1;
    }

    // The pending state is set only now, so an end or an error above leaves nothing pending.
    id = static_cast<int16_t>(tagId);
    m_type = type;
    m_value = value;
    if (type == ZTTagType::Chars)
        textLength = static_cast<uint16_t>(value);
    return 0;
}

// Callers choose a reader by this type, while m_type keeps the stored form, which ReadDouble and
// ReadWString need to decode the value.
int32_t ZTTagReader::GetValueType() const {
    switch (m_type) {
    case ZTTagType::WStringUtf8:
        return ZTTagType::WString;
    case ZTTagType::DoubleFixed:
    case ZTTagType::DoublePacked:
        return ZTTagType::DoubleText;
    default:
        return m_type;
    }
}

int32_t ZTTagReader::WrongType() {
    // The result of the skip is dropped, as the caller gets the format error in either case.
    SkipValue();
    m_type = ZTTagType::None;
    return ZTErr::SQL_BLSTRUCT;
}

// Reads a pending integer of any width up to the widest accepted type; narrower stored values
// are widened without sign, the zero value gives 0.
int32_t ZTTagReader::ReadUnsigned(uint64_t &value, int32_t widest) {
    value = 0;
    int width = 0;
    switch (m_type) {
    case ZTTagType::Zero:
        break;
    case ZTTagType::Byte:
        // ReadTag has already taken the byte, so nothing is left in the stream.
        value = m_value;
        break;
    case ZTTagType::Short:
        width = 2;
        break;
    case ZTTagType::Long:
        width = 4;
        break;
    case ZTTagType::Int64:
        width = 8;
        break;
    default:
        return WrongType();
    }
    const int widestWidth = widest == ZTTagType::Byte    ? 0
                            : widest == ZTTagType::Short ? 2
                            : widest == ZTTagType::Long  ? 4
                                                         : 8;
    // A Long met by ReadShort is refused, not cut down. m_type must still be set here, because
    // WrongType needs it to know how much to skip.
    if (width > widestWidth)
        return WrongType();
    m_type = ZTTagType::None;
    if (width > 0) {
        uint8_t bytes[8];
        int32_t rc = 0;
        const uint8_t *at = Take(static_cast<uint32_t>(width), bytes, rc);
        if (rc != 0)
            return rc;
        // No sign is extended: a stored Short of FF FF (hex) gives 65535 from ReadLong, while
        // ReadShort casts it back to -1.
        for (int i = 0; i < width; ++i)
            value = (value << 8) | at[i];
    }
    return 0;
}

int32_t ZTTagReader::ReadByteValue(uint8_t &value) {
    uint64_t v = 0;
    int32_t rc = ReadUnsigned(v, ZTTagType::Byte);
    value = static_cast<uint8_t>(v);
    return rc;
}

int32_t ZTTagReader::ReadShort(int16_t &value) {
    uint64_t v = 0;
    int32_t rc = ReadUnsigned(v, ZTTagType::Short);
    value = static_cast<int16_t>(static_cast<uint16_t>(v));
    return rc;
}

int32_t ZTTagReader::ReadLong(int32_t &value) {
    uint64_t v = 0;
    int32_t rc = ReadUnsigned(v, ZTTagType::Long);
    value = static_cast<int32_t>(static_cast<uint32_t>(v));
    return rc;
}

int32_t ZTTagReader::ReadInt64(int64_t &value) {
    uint64_t v = 0;
    int32_t rc = ReadUnsigned(v, ZTTagType::Int64);
    value = static_cast<int64_t>(v);
    return rc;
}

int32_t ZTTagReader::ReadDouble(double &value) {
    value = 0.0;
    // Type and count are copied because the pending state is cleared before the bytes are read.
    const int32_t type = m_type;
    const uint32_t count = m_value;
    char text[kDoubleText + 1];
    uint32_t length = 0;
    int32_t rc = 0;
    switch (type) {
    case ZTTagType::Zero:
        m_type = ZTTagType::None;
        return 0;
    case ZTTagType::DoubleFixed: {
        m_type = ZTTagType::None;
        uint8_t bytes[4];
        rc = ReadExact(bytes, 4);
        if (rc == 0)
            value = FixedToDouble(static_cast<int32_t>(BigEndian(bytes, 4)));
        return rc;
    }
    case ZTTagType::DoubleText:
    case ZTTagType::DoublePacked:
        break;
    default:
        return WrongType();
    }

    m_type = ZTTagType::None;
    // The version is 0 while the characters are fetched and is put back after a failure too, so
    // the code up to that point must not return early.
    const int32_t savedVersion = m_version;
    m_version = 0;
    if (type == ZTTagType::DoubleText) {
        // An overlong text is consumed before it is refused, so the stream stands at the next tag.
        if (count > kDoubleText) {
            rc = SkipBytes(count);
            if (rc == 0)
                rc = ZTErr::SQL_BLSTRUCT;
        } else {
            const uint8_t *at = Take(count, reinterpret_cast<uint8_t *>(text), rc);
            // Take may have answered with the reader's own memory. The text has to be in the local
            // buffer, where a closing zero can be added.
            if (at && at != reinterpret_cast<const uint8_t *>(text))
                std::memcpy(text, at, count);
            length = count;
        }
    } else {
        // The packed count was stored in a single byte, so 255 is the most it can be.
        uint8_t packed[255];
        rc = ReadExact(packed, count);
        // Each byte holds two characters, the high half first: 1A 5F (hex) gives "1", ".", "5" and
        // a skipped code, hence "1.5".
        for (uint32_t i = 0; rc == 0 && i < count * 2; ++i) {
            const uint8_t byte = packed[i / 2];
            const char ch = PackedChar(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
            if (ch == '\0')
                continue;
            // Skipped codes do not count towards the 31 characters.
            if (length == kDoubleText)
                rc = ZTErr::SQL_BLSTRUCT;
            else
                text[length++] = ch;
        }
    }
    m_version = savedVersion;
    if (rc != 0)
        return rc;
    text[length] = '\0';
    value = _ZTTagTextToDouble(text, length);
    return 0;
}

// `max` leaves out the closing zero, so the buffer needs max + 1 bytes. A max of 0 means no limit,
// and the buffer must then hold the whole stored length plus one.
int32_t ZTTagReader::ReadChars(char *buffer, uint16_t max) {
    if (m_type == ZTTagType::Zero) {
        m_type = ZTTagType::None;
        if (buffer)
            buffer[0] = '\0';
        return 0;
    }
    if (m_type != ZTTagType::Chars || !buffer)
        return WrongType();
    m_type = ZTTagType::None;
    const uint32_t count = m_value;
    // With 10 characters stored and a max of 4, four are kept, the zero goes to buffer[4] and six
    // are skipped.
    const uint32_t n = (max == 0 || max > count) ? count : max;
    int32_t rc = ReadExact(buffer, n);
    if (rc != 0) {
        buffer[0] = '\0';
        return rc;
    }
    buffer[n] = '\0';
    return SkipBytes(count - n);
}

int32_t ZTTagReader::ReadString(ZTString &text) {
    if (m_type == ZTTagType::Zero) {
        m_type = ZTTagType::None;
        text.Empty();
        return 0;
    }
    if (m_type != ZTTagType::Chars) {
        text.Empty();
        return WrongType();
    }
    m_type = ZTTagType::None;
    const uint32_t count = m_value;
    if (count <= kCharsPiece) {
        // One piece: read whole, then one allocation of the text.
        uint8_t piece[kCharsPiece];
        int32_t rc = 0;
        const uint8_t *at = Take(count, piece, rc);
        if (rc == 0 && std::memchr(at, 0, count))
            rc = ZTErr::ALLOCERR; // a zero byte would leave the text short
        if (rc == 0 && count == 0) {
            text.Empty();
        } else if (rc == 0) {
            text.AssignCount(reinterpret_cast<const char *>(at), static_cast<uint16_t>(count));
            // AssignCount is not asked for a result; a length other than the count is the sign
            // that the text was not stored whole.
            if (text.GetLength() != count)
                rc = ZTErr::ALLOCERR;
        }
        if (rc != 0)
            text.Empty();
        return rc;
    }
    // Room grows with the bytes actually there, never with the stored count alone.
    return ZTStreamReadChars(*m_reader, static_cast<uint16_t>(count), text);
}

int32_t ZTTagReader::ReadWString(ZTWString &text) {
    text.Empty();
    // Counts bytes in the UTF-8 form but 16-bit units in the plain wide form.
    const uint32_t count = m_value;
    switch (m_type) {
    case ZTTagType::Zero:
        m_type = ZTTagType::None;
        return 0;
    case ZTTagType::WStringUtf8: {
        m_type = ZTTagType::None;
        const int32_t savedVersion = m_version;
        m_version = 0;
        ZTString utf8;
        int32_t rc = ZTStreamReadChars(*m_reader, static_cast<uint16_t>(count), utf8);
        m_version = savedVersion;
        if (rc != 0)
            return rc;
        text = ZTWStringFromUTF8(utf8);
        // The decoder cannot report memory; a text shorter than its units means it ran out.
        _UTF8Reader units(utf8);
        if (text.GetLength() != units.Count()) {
            text.Empty();
            return ZTErr::ALLOCERR;
        }
        return 0;
    }
    case ZTTagType::WString:
        break;
    default:
        return WrongType();
    }

    m_type = ZTTagType::None;
    uint8_t raw[kUnitsPiece * 2];
    uint32_t done = 0;
    while (done < count) {
        // 10000 units are read as 4096, 4096 and 1808.
        const uint32_t k = count - done < kUnitsPiece ? count - done : kUnitsPiece;
        int32_t rc = ReadExact(raw, k * 2);
        if (rc != 0) {
            text.Empty();
            return rc;
        }
        // The buffer doubles as the text grows, bounded by the units actually read.
        const uint64_t needed = uint64_t{done} + k;
        if (uint64_t(text.GetCapacity()) < needed) {
            // For those 10000 units the room asked for is 4096, then 8192, then 10000, as doubling
            // to 16384 is cut back to the count. This holds when Reserve gives exactly what is
            // asked.
            uint64_t room = uint64_t{done} * 2;
            if (room < needed)
                room = needed;
            if (room > count)
                room = count;
            if (room > uint64_t(ZTWSTRING_MAX_CAPACITY))
                room = ZTWSTRING_MAX_CAPACITY;
            text.Reserve(static_cast<int32_t>(room));
            // Checked through the capacity, which also stops a text that needs more than the
            // largest capacity allowed.
            if (uint64_t(text.GetCapacity()) < needed) {
                text.Empty();
                return ZTErr::ALLOCERR;
            }
        }
        for (uint32_t i = 0; i < k; ++i) {
            // High byte first: 00 41 (hex) is the letter A.
            const char16_t unit = static_cast<char16_t>((raw[2 * i] << 8) | raw[2 * i + 1]);
            // A text cannot hold a zero unit: the stored text is not whole.
            if (unit == u'\0') {
                text.Empty();
                return ZTErr::SQL_BLSTRUCT;
            }
            text.AppendChar(unit);
        }
        done += k;
    }
    return 0;
}

// Leaves the value pending, so a caller can make room and then call ReadBytes.
uint32_t ZTTagReader::GetBinaryLength() const {
    return m_type == ZTTagType::Bytes ? m_value : 0;
}

int32_t ZTTagReader::ReadBytes(void *data, uint32_t n) {
    uint32_t count = 0;
    if (m_type == ZTTagType::Bytes)
        count = m_value;
    else if (m_type != ZTTagType::Zero)
        return WrongType();
    // Asking for 0 bytes means the whole value, and the destination must have room for all of it.
    if (n == 0)
        n = count;
    // More bytes than are stored is an error and the value is skipped. Fewer is allowed: 20 of 100
    // are copied and the other 80 skipped at the end.
    if (n > count)
        return WrongType();
    m_type = ZTTagType::None;
    auto *out = static_cast<uint8_t *>(data);
    uint32_t left = n;
    while (left > 0) {
        const uint32_t piece = left < kBytesPiece ? left : kBytesPiece;
        int32_t rc = ReadExact(out, piece);
        if (rc != 0)
            return rc;
        out += piece;
        left -= piece;
    }
    return SkipBytes(count - n);
}

int32_t ZTTagReader::ReadBlob(ZTBlob &blob) {
    if (m_type != ZTTagType::Bytes && m_type != ZTTagType::Zero)
        return WrongType();
    const uint32_t count = m_type == ZTTagType::Bytes ? m_value : 0;
    m_type = ZTTagType::None;
    // An empty value clears the blob without calling its Read.
    if (count == 0)
        return blob.Clear();
    // Bounds the blob to its own bytes, so that reading to the end cannot run into the next
    // member.
    _SubReader sub(*m_reader, count);
    int32_t rc = blob.Read(sub);
    // Whatever the blob left of its bytes is skipped; bytes missing from the data are an error.
    if (rc == 0)
        rc = SkipBytes(count - sub.GetConsumed());
    if (rc != 0) {
        // Clear goes first because it may reset the error, as it does in ZTStruct.
        blob.Clear();
        blob.SetError(rc);
    }
    return rc;
}

int32_t ZTTagReader::ReadStruct(ZTStruct &value) {
    if (m_type == ZTTagType::Zero) {
        m_type = ZTTagType::None;
        return value.Clear();
    }
    if (m_type != ZTTagType::Struct)
        return WrongType();
    // Each level uses stack through ReadValues. A level too deep is refused while still pending,
    // and WrongType passes over it with the loop in SkipStruct.
    if (m_depth >= kMaxNesting)
        return WrongType();
    const int32_t savedVersion = m_version;
    // Members are read under the structure's own version; the outer one returns after an error as
    // well.
    m_version = value.GetVersion();
    m_type = ZTTagType::None;
    ++m_depth;
    int32_t rc = value.ReadValues(*this);
    --m_depth;
    // A nested structure ends at its own end marker; the end of the data inside it is a cut.
    if (rc == 1)
        rc = m_endOfData ? ZTErr::SQL_BLSTRUCT : 0;
    value.SetError(rc);
    m_version = savedVersion;
    // An error inside may leave a member pending, which must not outlive the structure.
    m_type = ZTTagType::None;
    return rc;
}

int32_t ZTTagReader::SkipScalar(int32_t type, uint32_t value) {
    switch (type) {
    case ZTTagType::Byte:
    // Nothing remains to be read: the byte came with its tag, and zero has no content.
    case ZTTagType::Zero:
        return 0;
    case ZTTagType::Short:
        return SkipBytes(2);
    case ZTTagType::Long:
    case ZTTagType::DoubleFixed:
        return SkipBytes(4);
    case ZTTagType::Int64:
        return SkipBytes(8);
    case ZTTagType::WString:
        // Twice the unit count, without overflowing 32 bits.
        {
            int32_t rc = SkipBytes(value);
            return rc == 0 ? SkipBytes(value) : rc;
        }
    case ZTTagType::DoubleText:
    case ZTTagType::Chars:
    case ZTTagType::Bytes:
    case ZTTagType::WStringUtf8:
    case ZTTagType::DoublePacked:
        return SkipBytes(value);
    // Reached by a structure, which SkipValue handles itself, and by a call with nothing pending.
    default:
        return ZTErr::SQL_BLSTRUCT;
    }
}

// Skips a nested structure without recursion, so that no nesting depth can exhaust the stack.
int32_t ZTTagReader::SkipStruct() {
    // Counts the structures opened inside the one being skipped. For a structure holding another,
    // depth goes to 1 at the inner tag and back to 0 at its end marker, and the next marker ends
    // the skip.
    uint32_t depth = 0;
    for (;;) {
        int16_t id = 0;
        uint16_t length = 0;
        int32_t rc = ReadTag(id, length);
        if (rc == 1) {
            if (m_endOfData)
                return ZTErr::SQL_BLSTRUCT;
            if (depth == 0)
                return 0;
            --depth;
            continue;
        }
        if (rc != 0)
            return rc;
        const int32_t type = m_type;
        // ReadTag refuses to run while a scalar is pending. m_value survives this and still gives
        // SkipScalar its length.
        m_type = ZTTagType::None;
        if (type == ZTTagType::Struct) {
            ++depth;
            continue;
        }
        rc = SkipScalar(type, m_value);
        if (rc != 0)
            return rc;
    }
}

int32_t ZTTagReader::SkipValue() {
    // The type is copied first, because the tags read inside a structure overwrite it.
    const int32_t type = m_type;
    m_type = ZTTagType::None;
    int32_t rc = type == ZTTagType::Struct ? SkipStruct() : SkipScalar(type, m_value);
    m_type = ZTTagType::None;
    return rc;
}
