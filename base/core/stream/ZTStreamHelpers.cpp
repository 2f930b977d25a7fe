/*
 * Converts integers and strings to and from their stored bytes. The multi-byte integer functions
 * share two templates that build or split a value by shifts, so the result does not depend on the
 * host's byte order. A string is read as a 16-bit length followed by ZTStreamReadChars, which also
 * serves callers that already know the length. Results are 0 or an error code, and a failed read
 * never leaves a partial value behind.
 */
#include "base/core/stream/ZTStreamHelpers.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"

namespace {

// The error for a value that was cut short: the reader's own error, else a format error.
int32_t ShortReadError(const ZTReader &reader) {
    // Status 1 is a plain end of data and 0 names no cause, so both become the format error; any
    // other status is passed on.
    int32_t status = reader.GetStatus();
    return (status != 0 && status != 1) ? status : ZTErr::SQL_BLSTRUCT;
}

// Reads exactly n bytes (readers may deliver less per call); false when they are not there.
bool ReadExactly(ZTReader &reader, uint8_t *dest, int16_t n) {
    int16_t done = 0;
    while (done < n) {
        // Asks only for what is still missing, behind what has arrived: if 3 of 8 bytes come
        // first, the next call requests 5 at offset 3.
        int16_t got = reader.Read(dest + done, static_cast<int16_t>(n - done));
        if (got <= 0)
            return false;
        done = static_cast<int16_t>(done + got);
    }
    return true;
}

template <class U> int32_t ReadBigEndian(ZTReader &reader, U &value) {
    uint8_t bytes[sizeof(U)];
    if (!ReadExactly(reader, bytes, sizeof(U))) {
        value = 0;
        return ShortReadError(reader);
    }
    U v = 0;
    // The first byte ends up highest: 0x12 then 0x34 gives 0x12, then 0x1234.
    for (uint8_t b : bytes)
        v = static_cast<U>((v << 8) | b);
    value = v;
    return 0;
}

template <class U> int32_t WriteBigEndian(ZTWriter &writer, U value) {
    uint8_t bytes[sizeof(U)];
    // Fills from the last index down because the lowest byte is stored last: 0x1234 puts 0x34 at
    // index 1, then 0x12 at index 0. The value then goes out in a single Write.
    for (int i = int(sizeof(U)) - 1; i >= 0; --i) {
        bytes[i] = static_cast<uint8_t>(value & 0xFFu);
        value = static_cast<U>(value >> 8);
    }
    return writer.Write(bytes, sizeof(U));
}

// Reads the bit pattern as unsigned and converts it to the signed type of the same width, so the
// 16-bit pattern 0xFFFE becomes -2. After a failure the value is 0.
template <class S, class U> int32_t ReadSigned(ZTReader &reader, S &value) {
    U u = 0;
    int32_t rc = ReadBigEndian(reader, u);
    value = static_cast<S>(u);
    return rc;
}

} // namespace

int32_t ZTStreamReadByte(ZTReader &reader, uint8_t &value) {
    int32_t b = reader.ReadByte();
    if (b < 0) {
        value = 0;
        return ShortReadError(reader);
    }
    value = static_cast<uint8_t>(b);
    return 0;
}

int32_t ZTStreamReadInt16(ZTReader &reader, int16_t &value) {
    return ReadSigned<int16_t, uint16_t>(reader, value);
}
int32_t ZTStreamReadUInt16(ZTReader &reader, uint16_t &value) {
    return ReadBigEndian(reader, value);
}
int32_t ZTStreamReadInt32(ZTReader &reader, int32_t &value) {
    return ReadSigned<int32_t, uint32_t>(reader, value);
}
int32_t ZTStreamReadUInt32(ZTReader &reader, uint32_t &value) {
    return ReadBigEndian(reader, value);
}
int32_t ZTStreamReadInt64(ZTReader &reader, int64_t &value) {
    return ReadSigned<int64_t, uint64_t>(reader, value);
}
int32_t ZTStreamReadUInt64(ZTReader &reader, uint64_t &value) {
    return ReadBigEndian(reader, value);
}

int32_t ZTStreamWriteUInt16(ZTWriter &writer, uint16_t value) {
    return WriteBigEndian(writer, value);
}
int32_t ZTStreamWriteInt32(ZTWriter &writer, int32_t value) {
    return WriteBigEndian(writer, static_cast<uint32_t>(value));
}
int32_t ZTStreamWriteInt64(ZTWriter &writer, int64_t value) {
    return WriteBigEndian(writer, static_cast<uint64_t>(value));
}

int32_t ZTStreamReadString(ZTReader &reader, ZTString &text) {
    uint16_t length = 0;
    int32_t rc = ZTStreamReadUInt16(reader, length);
    // Refused before any character is read, so the reader then stands just behind the length.
    if (rc == 0 && length == 0xFFFF)
        rc = ZTErr::SQL_BLSTRUCT;
    if (rc != 0) {
        text.Empty();
        return rc;
    }
    return ZTStreamReadChars(reader, length, text);
}

int32_t ZTStreamWriteString(ZTWriter &writer, const ZTString &text) {
    uint16_t length = text.GetLength();
    int32_t rc = ZTStreamWriteUInt16(writer, length);
    if (rc == 0 && length > 0)
        rc = writer.Write(text.GetText(), length);
    return rc;
}

int32_t ZTStreamReadChars(ZTReader &reader, uint16_t n, ZTString &text) {
    text.Empty();
    char piece[256];
    uint32_t done = 0;
    while (done < n) {
        // At most 255 per pass, which leaves a place in the 256-byte piece for the terminator.
        uint32_t want = n - done < 255 ? n - done : 255;
        int16_t got = reader.Read(piece, static_cast<int16_t>(want));
        if (got <= 0) {
            text.Empty();
            return ShortReadError(reader);
        }
        done += static_cast<uint32_t>(got);
        // Room grows with the bytes actually read, never by the stored length alone.
        uint32_t needed = uint32_t(text.GetLength()) + uint32_t(got);
        if (text.GetCapacity() < needed) {
            // Doubling keeps the number of reallocations low, and the cap at n avoids excess and
            // keeps the cast to 16 bits lossless. With n = 600, 510 characters held and 90 new
            // ones, doubling gives 1020, so 600 is reserved.
            uint32_t room = 2u * text.GetLength();
            if (room < needed)
                room = needed;
            if (room > n)
                room = n;
            text.Reserve(static_cast<uint16_t>(room));
        }
        // AppendText gets no count, so the terminator marks where this piece ends; bytes of an
        // earlier, longer piece may follow it.
        piece[got] = '\0';
        text.AppendText(piece);
    }
    // A zero byte inside the text, or a string that could not grow, leaves it short.
    if (text.GetLength() < n) {
        text.Empty();
        return ZTErr::ALLOCERR;
    }
    return 0;
}
