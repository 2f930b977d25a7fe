/*
 * Turns typed values into tagged stream bytes and hands them to the underlying writer. Each write
 * method picks a stored type, and PutHead lays out the tag word with the big-endian number or
 * count. Short values leave together with their head in one Write call, while longer data follows
 * the head separately. The first non-zero code from the writer ends the value and is returned, and
 * bytes already written stay in the stream.
 */
#include "base/core/value/ZTTagWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/_ZTTagDoubleText.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTStruct.h"

#include <cstring>

namespace {

// Piece lengths are cast to 16 bits for Write, so these sizes must stay below 65,536. A full batch
// of kUnitsPiece two-byte units is exactly one kBytesPiece.
constexpr uint32_t kCharsPiece = 255;
constexpr uint32_t kBytesPiece = 16384;
constexpr uint32_t kUnitsPiece = 8192;
// UTF-8 form of a wide text only while its byte count fits the 16-bit count with room to spare.
constexpr int32_t kUtf8Limit = 0xFFF3;
// Values up to this many bytes go out with their tag in one write; longer ones follow their
// tag in the pieces above.
constexpr uint32_t kWholeTag = 255;

// The tag word and a big-endian value of valueBytes bytes; the number of bytes.
uint32_t PutHead(uint8_t *out, uint16_t id, uint16_t type, uint64_t value, int valueBytes) {
    // An id above 4095 loses its upper bits here instead of spilling into the type. Id 5, type 2
    // and value 300 in two bytes give 20 05 01 2C.
    const uint16_t word = static_cast<uint16_t>((id & 0x0FFF) | (type << 12));
    out[0] = static_cast<uint8_t>(word >> 8);
    out[1] = static_cast<uint8_t>(word);
    for (int i = valueBytes - 1; i >= 0; --i) {
        out[2 + i] = static_cast<uint8_t>(value);
        value >>= 8;
    }
    return 2u + static_cast<uint32_t>(valueBytes);
}

bool Compact() {
    return ZTTagStreamGetCompactMode() != 0;
}

// The 4-bit code of a character in a number's text, or -1 when it has none. Point and comma share
// code 10, so the packed form does not keep which one it was.
int PackedCode(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    switch (ch) {
    case '.':
    case ',':
        return 10;
    case '-':
        return 11;
    case '+':
        return 12;
    case 'e':
    case 'E':
        return 13;
    default:
        return -1;
    }
}

} // namespace

ZTTagWriter::ZTTagWriter(ZTWriter &writer) : m_version(ZTTagStreamGetDefaultVersion()), m_writer(&writer) {}

// The tag word followed by a big-endian value of valueBytes bytes, in one write.
int32_t ZTTagWriter::WriteHead(uint16_t id, uint16_t type, uint64_t value, int32_t valueBytes) {
    uint8_t bytes[10];
    return m_writer->Write(bytes, static_cast<uint16_t>(PutHead(bytes, id, type, value, valueBytes)));
}

// The head and a short value of n bytes (at most kWholeTag) in one write.
int32_t ZTTagWriter::WriteWhole(uint16_t id, uint16_t type, uint32_t count, int32_t countBytes, const void *data,
                                uint32_t n) {
    // Room for the tag word, a count of up to 4 bytes and kWholeTag data bytes. Callers must keep
    // n within that, as it is not checked here.
    uint8_t bytes[6 + kWholeTag];
    const uint32_t head = PutHead(bytes, id, type, count, countBytes);
    if (n > 0)
        std::memcpy(bytes + head, data, n);
    return m_writer->Write(bytes, static_cast<uint16_t>(head + n));
}

int32_t ZTTagWriter::WritePieces(const void *data, uint32_t n, uint32_t piece) {
    const auto *in = static_cast<const uint8_t *>(data);
    while (n > 0) {
        const uint32_t k = n < piece ? n : piece;
        int32_t rc = m_writer->Write(in, static_cast<uint16_t>(k));
        if (rc != 0)
            return rc;
        in += k;
        n -= k;
    }
    return 0;
}

int32_t ZTTagWriter::WriteTag(uint16_t id, uint16_t type) {
    return WriteHead(id, type, 0, 0);
}

int32_t ZTTagWriter::WriteStructTag(uint16_t id) {
    return WriteTag(id, ZTTagType::Struct);
}

int32_t ZTTagWriter::WriteEnd() {
    return WriteTag(ZTTagEndId, ZTTagType::Struct);
}

int32_t ZTTagWriter::WriteByte(uint16_t id, uint8_t value) {
    if (Compact() && value == 0)
        return WriteTag(id, ZTTagType::Zero);
    return WriteHead(id, ZTTagType::Byte, value, 1);
}

int32_t ZTTagWriter::WriteShort(uint16_t id, int16_t value) {
    const uint16_t u = static_cast<uint16_t>(value);
    if (!Compact() || (u & 0xFF00) != 0)
        return WriteHead(id, ZTTagType::Short, u, 2);
    if (u == 0)
        return WriteTag(id, ZTTagType::Zero);
    return WriteByte(id, static_cast<uint8_t>(u));
}

int32_t ZTTagWriter::WriteLong(uint16_t id, int32_t value) {
    const uint32_t u = static_cast<uint32_t>(value);
    // Readers widen smaller integers without sign, so a value may shrink only when its upper half
    // is zero. 40000 goes out as the Short 9C 40 and still reads back as 40000, while -1 keeps all
    // 4 bytes.
    if (Compact() && u < 0x10000) {
        if (u == 0)
            return WriteTag(id, ZTTagType::Zero);
        return WriteShort(id, static_cast<int16_t>(static_cast<uint16_t>(u)));
    }
    return WriteHead(id, ZTTagType::Long, u, 4);
}

int32_t ZTTagWriter::WriteInt64(uint16_t id, int64_t value) {
    const uint64_t u = static_cast<uint64_t>(value);
    // A value below 2^32 passes down to WriteLong, which may narrow it again: 7 ends as a Byte.
    // Negative values have upper bits set and keep the 8-byte form.
    if (Compact() && (u >> 32) == 0) {
        if (u == 0)
            return WriteTag(id, ZTTagType::Zero);
        return WriteLong(id, static_cast<int32_t>(static_cast<uint32_t>(u)));
    }
    return WriteHead(id, ZTTagType::Int64, u, 8);
}

int32_t ZTTagWriter::WriteDouble(uint16_t id, double value) {
    const bool compact = Compact();
    if (compact && value == 0.0)
        return WriteTag(id, ZTTagType::Zero);
    // The range keeps the scaled value within 32 bits and leaves out tiny magnitudes, which 16.16
    // would store with few significant digits. 1.5 becomes 98304, stored as 00 01 80 00. NaN fails
    // both comparisons and goes on to the text form.
    if (compact && ZTTagStreamGetFixedDoubles() &&
        ((value >= 0.01 && value < 32767.0) || (value > -32767.0 && value <= -0.01)))
        return WriteHead(id, ZTTagType::DoubleFixed, static_cast<uint32_t>(DoubleToFixed(value)), 4);

    char text[64];
    const int length = _ZTTagDoubleToText(value, text);
    bool packable = compact;
    for (int i = 0; packable && i < length; ++i)
        packable = PackedCode(text[i]) >= 0;
    if (!packable)
        return WriteWhole(id, ZTTagType::DoubleText, static_cast<uint32_t>(length), 2, text,
                          static_cast<uint32_t>(length));
    // Two 4-bit codes to a byte, the first in the high half; an odd count ends with 14.
    uint8_t packed[32];
    // The text -12.5 has the codes 11, 1, 2, 10, 5 and packs into the 3 bytes B1 2A 5E.
    const int count = (length + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const int high = PackedCode(text[2 * i]);
        const int low = 2 * i + 1 < length ? PackedCode(text[2 * i + 1]) : 14;
        packed[i] = static_cast<uint8_t>((high << 4) | low);
    }
    return WriteWhole(id, ZTTagType::DoublePacked, static_cast<uint32_t>(count), 1, packed,
                      static_cast<uint32_t>(count));
}

int32_t ZTTagWriter::WriteChars(uint16_t id, const char *text, uint16_t length) {
    if (!text)
        text = "";
    // A length of 0 asks for the measured length, capped so that the 16-bit count cannot wrap. An
    // empty string passed on by WriteString lands here too and measures 0.
    if (length == 0) {
        const size_t n = std::strlen(text);
        length = static_cast<uint16_t>(n < 0xFFFF ? n : 0xFFFF);
    }
    if (Compact() && length == 0)
        return WriteTag(id, ZTTagType::Zero);
    if (length <= kWholeTag)
        return WriteWhole(id, ZTTagType::Chars, length, 2, text, length);
    int32_t rc = WriteHead(id, ZTTagType::Chars, length, 2);
    return rc != 0 ? rc : WritePieces(text, length, kCharsPiece);
}

int32_t ZTTagWriter::WriteString(uint16_t id, const ZTString &text) {
    return WriteChars(id, text.GetText(), text.GetLength());
}

int32_t ZTTagWriter::WriteWString(uint16_t id, const ZTWString &text) {
    const int32_t units = text.GetLength();
    if (Compact()) {
        if (units == 0)
            return WriteTag(id, ZTTagType::Zero);
        const int32_t utf8Length = ZTUTF8Length(text);
        // UTF-8 must be strictly shorter than UTF-16: ten ASCII letters take 10 bytes instead of
        // 20, but text of three-byte characters stays UTF-16. The product is formed in 64 bits so
        // that a large unit count cannot overflow it.
        if (utf8Length < int64_t{units} * 2 && utf8Length < kUtf8Limit) {
            const ZTString utf8 = ZTWStringToUTF8(text);
            // A zero unit has no bytes in the UTF-8 form; anything else missing is lost memory.
            int32_t expected = utf8Length;
            for (int32_t i = 0; i < units; ++i)
                expected -= text.GetText()[i] == u'\0' ? 1 : 0;
            if (utf8.GetLength() != expected)
                return ZTErr::ALLOCERR;
            if (static_cast<uint32_t>(expected) <= kWholeTag)
                return WriteWhole(id, ZTTagType::WStringUtf8, static_cast<uint32_t>(expected), 2, utf8.GetText(),
                                  static_cast<uint32_t>(expected));
            int32_t rc = WriteHead(id, ZTTagType::WStringUtf8, static_cast<uint32_t>(expected), 2);
            return rc != 0 ? rc : m_writer->Write(utf8.GetText(), static_cast<uint16_t>(expected));
        }
    }
    const char16_t *in = text.GetText();
    uint8_t bytes[kUnitsPiece * 2];
    if (static_cast<uint32_t>(units) * 2 <= kWholeTag) {
        for (int32_t i = 0; i < units; ++i) {
            bytes[2 * i] = static_cast<uint8_t>(in[i] >> 8);
            bytes[2 * i + 1] = static_cast<uint8_t>(in[i]);
        }
        return WriteWhole(id, ZTTagType::WString, static_cast<uint32_t>(units), 4, bytes,
                          static_cast<uint32_t>(units) * 2);
    }
    int32_t rc = WriteHead(id, ZTTagType::WString, static_cast<uint32_t>(units), 4);
    uint32_t left = static_cast<uint32_t>(units);
    while (rc == 0 && left > 0) {
        // Units are turned big-endian one batch at a time because the buffer holds 8192 of them.
        // 10,000 units go out as batches of 8192 and 1808, or 16,384 and 3616 bytes.
        const uint32_t k = left < kUnitsPiece ? left : kUnitsPiece;
        for (uint32_t i = 0; i < k; ++i) {
            bytes[2 * i] = static_cast<uint8_t>(in[i] >> 8);
            bytes[2 * i + 1] = static_cast<uint8_t>(in[i]);
        }
        rc = WritePieces(bytes, k * 2, kBytesPiece);
        in += k;
        left -= k;
    }
    return rc;
}

int32_t ZTTagWriter::WriteBytes(uint16_t id, const void *data, uint32_t n) {
    if (Compact() && n == 0)
        return WriteTag(id, ZTTagType::Zero);
    if (n <= kWholeTag)
        return WriteWhole(id, ZTTagType::Bytes, n, 4, data, n);
    int32_t rc = WriteHead(id, ZTTagType::Bytes, n, 4);
    return rc != 0 ? rc : WritePieces(data, n, kBytesPiece);
}

int32_t ZTTagWriter::WriteBlob(uint16_t id, ZTBlob &blob) {
    const uint32_t length = static_cast<uint32_t>(blob.GetLength());
    // The count is written before the blob produces its bytes, so GetLength must match exactly
    // what Write emits, or a reader loses its place.
    int32_t rc = WriteHead(id, ZTTagType::Bytes, length, 4);
    return rc != 0 ? rc : blob.Write(*m_writer);
}

int32_t ZTTagWriter::WriteStruct(uint16_t id, ZTStruct &value) {
    const int32_t savedVersion = m_version;
    // WriteValues runs with the structure's own version and the writer's checksum pass. The
    // version is put back on failure as well, so an enclosing structure continues with its own.
    m_version = value.GetVersion();
    value.SetChecksumPass(m_checksumPass);
    int32_t rc = WriteStructTag(id);
    if (rc == 0)
        rc = value.WriteValues(*this);
    if (rc == 0)
        rc = WriteEnd();
    value.SetChecksumPass(0);
    m_version = savedVersion;
    return rc;
}
