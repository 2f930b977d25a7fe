#include "ix/storage/IxBufferReader.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/stream/_SubReader.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "ix/objects/IxUIDRef.h"

#include <charconv>

namespace {

// Strings arrive in pieces no longer than a Pascal string.
constexpr int32_t kStringPiece = 255;
// 65535 is never written as a string length.
constexpr uint16_t kBadStringLength = 0xFFFF;
// What a wide string reserves at most before its units have arrived: a corrupt count must not
// claim gigabytes; the bytes run out first and the read fails.
constexpr int32_t kWideReserveLimit = 32768;

uint64_t BigEndian(const uint8_t *bytes, int32_t n) {
    uint64_t value = 0;
    for (int32_t i = 0; i < n; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

} // namespace

int32_t IxBufferReader::ShortReadError() const {
    // End of data (1) or no status at all means the record is cut short.
    const int32_t status = m_reader.GetStatus();
    return status != 0 && status != 1 ? status : ZTErr::SQL_BLSTRUCT;
}

int32_t IxBufferReader::ReadExact(uint8_t *dest, int32_t n) {
    int32_t got = 0;
    while (got < n) {
        const int32_t want = n - got < 32767 ? n - got : 32767;
        const int16_t piece = m_reader.Read(dest + got, static_cast<int16_t>(want));
        if (piece < 1)
            return ShortReadError();
        got += piece;
    }
    return 0;
}

int32_t IxBufferReader::ReadByte(uint8_t &value) {
    uint8_t byte = 0;
    const int32_t rc = ReadExact(&byte, 1);
    value = rc == 0 ? byte : 0;
    return rc;
}

int32_t IxBufferReader::ReadChar(char &value) {
    uint8_t byte = 0;
    const int32_t rc = ReadByte(byte);
    value = static_cast<char>(byte);
    return rc;
}

int32_t IxBufferReader::ReadShort(int16_t &value) {
    uint16_t bits = 0;
    const int32_t rc = ReadUShort(bits);
    value = static_cast<int16_t>(bits);
    return rc;
}

int32_t IxBufferReader::ReadUShort(uint16_t &value) {
    uint8_t bytes[2];
    const int32_t rc = ReadExact(bytes, 2);
    value = rc == 0 ? static_cast<uint16_t>(BigEndian(bytes, 2)) : 0;
    return rc;
}

int32_t IxBufferReader::ReadInt(int32_t &value) {
    uint32_t bits = 0;
    const int32_t rc = ReadUInt(bits);
    value = static_cast<int32_t>(bits);
    return rc;
}

int32_t IxBufferReader::ReadUInt(uint32_t &value) {
    uint8_t bytes[4];
    const int32_t rc = ReadExact(bytes, 4);
    value = rc == 0 ? static_cast<uint32_t>(BigEndian(bytes, 4)) : 0;
    return rc;
}

int32_t IxBufferReader::ReadInt64(int64_t &value) {
    uint64_t bits = 0;
    const int32_t rc = ReadUInt64(bits);
    value = static_cast<int64_t>(bits);
    return rc;
}

int32_t IxBufferReader::ReadUInt64(uint64_t &value) {
    uint8_t bytes[8];
    const int32_t rc = ReadExact(bytes, 8);
    value = rc == 0 ? BigEndian(bytes, 8) : 0;
    return rc;
}

int32_t IxBufferReader::ReadDouble(double &value) {
    value = 0.0;
    ZTNumber number;
    const int32_t rc = ReadNumber(number);
    if (rc != 0)
        return rc;
    // The leading number of the text in the C locale; 0.0 when there is none.
    const char *text = number.GetText().GetText();
    const char *end = text + number.GetText().GetLength();
    double parsed = 0.0;
    if (std::from_chars(text, end, parsed).ec == std::errc())
        value = parsed;
    return 0;
}

int32_t IxBufferReader::ReadNumber(ZTNumber &value) {
    ZTString text;
    const int32_t rc = ReadString(text);
    if (rc != 0) {
        value.Clear();
        return rc;
    }
    // Parsed under the target's own precision and scale; a malformed text gives 0x7005A.
    return value.SetText(text);
}

int32_t IxBufferReader::ReadString(ZTString &value) {
    value.Empty();
    uint16_t length = 0;
    int32_t rc = ReadUShort(length);
    if (rc != 0)
        return rc;
    if (length == kBadStringLength)
        return ZTErr::SQL_BLSTRUCT;
    if (length == 0)
        return 0;
    value.Reserve(length);
    if (value.GetCapacity() < length) {
        value.Empty();
        return ZTErr::ALLOCERR;
    }
    char piece[kStringPiece];
    int32_t left = length;
    while (left > 0) {
        const int32_t n = left < kStringPiece ? left : kStringPiece;
        rc = ReadExact(reinterpret_cast<uint8_t *>(piece), n);
        if (rc != 0) {
            // Fewer characters than announced: the record is cut short.
            value.Empty();
            return rc;
        }
        value.Append(ZTString(piece, static_cast<uint16_t>(n)));
        left -= n;
    }
    return 0;
}

int32_t IxBufferReader::ReadWString(ZTWString &value) {
    value.Empty();
    int32_t count = 0;
    int32_t rc = ReadInt(count);
    if (rc != 0)
        return rc;
    if (count == 0)
        return 0;
    if (count < 0)
        return ZTErr::SQL_BLSTRUCT;
    value.Reserve(count < kWideReserveLimit ? count : kWideReserveLimit);
    for (int32_t i = 0; i < count; ++i) {
        uint16_t unit = 0;
        rc = ReadUShort(unit);
        if (rc != 0)
            return rc; // the units read so far stay
        value.AppendChar(static_cast<char16_t>(unit));
    }
    return 0;
}

int32_t IxBufferReader::ReadDatum(ZTDatum &value) {
    int32_t days = 0;
    int32_t seconds = 0;
    int32_t rc = ReadInt(days);
    if (rc == 0)
        rc = ReadInt(seconds);
    if (rc != 0) {
        value.SetNull();
        return rc;
    }
    // The library's calendar turns the pair back into a date; it refuses what is no date.
    return value.SetDayNumber(days, static_cast<uint32_t>(seconds));
}

int32_t IxBufferReader::ReadBlob(ZTBlob &value) {
    uint32_t length = 0;
    int32_t rc = ReadUInt(length);
    if (rc != 0 || length == 0) {
        ZTDiscard(value.Clear(), "the read's own result is what the caller gets");
        return rc;
    }
    _SubReader bounded(m_reader, length);
    rc = value.Read(bounded);
    if (rc != 0)
        return rc;
    // A blob that reads less than it announced must not shift the members behind it.
    uint8_t rest[256];
    for (uint32_t left = length - bounded.GetConsumed(); left > 0;) {
        const int32_t n = left < sizeof(rest) ? static_cast<int32_t>(left) : static_cast<int32_t>(sizeof(rest));
        rc = ReadExact(rest, n);
        if (rc != 0)
            return rc;
        left -= static_cast<uint32_t>(n);
    }
    return 0;
}

int32_t IxBufferReader::ReadUIDRef(IxUIDRef &value) {
    return value.Read(*this);
}
