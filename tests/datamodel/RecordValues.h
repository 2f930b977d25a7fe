// Filling and inspecting records column by column through the generic record interface, and
// a column-by-column tagged stream form of a record, for the data model tests.
#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/ZTTableDesc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace dmtest {

// Hands over only a pointer, so the text ends at its first zero character.
inline ZTWString Wide(const std::u16string &text) {
    return ZTWString(text.c_str());
}

// Widens each byte to one UTF-16 unit without decoding UTF-8, which is enough for the digits
// passed in here.
inline std::u16string Narrow16(const char *text) {
    std::u16string out;
    // The step through unsigned char prevents sign extension where char is signed: byte 0xE9
    // becomes 0x00E9, not 0xFFE9.
    for (const char *p = text; *p; ++p)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    return out;
}

// A value for column i that differs from the cleared value and, through the seed, from the
// values of other fills.
inline void FillColumn(ZTDataSet2 &record, int32_t i, int32_t seed) {
    // The address is untyped, so the cast in each case has to match the column type exactly.
    void *p = record.ColumnAddress(i);
    switch (record.ColumnType(i)) {
    // Negative, so that a lost sign shows up: seed 3 in column 0 gives -(111 + 0 + 1) = -112. With
    // seeds from 0 up, the value cannot wrap to 0 while seed * 37 + i + 1 stays below 65536.
    case ZTColumnType::Int16:
        *static_cast<int16_t *>(p) = static_cast<int16_t>(-(seed * 37 + i + 1));
        break;
    case ZTColumnType::Int32:
        *static_cast<int32_t *>(p) = seed * 100003 + i + 1;
        break;
    // The quarter is exact in binary and keeps the value from ever being 0, so exact comparison
    // works.
    case ZTColumnType::Real:
        *static_cast<double *>(p) = seed + i + 0.25;
        break;
    // The day stays within 1 to 28 and so exists in every month. Seed 3 in column 13 passes 103,
    // 1, 14, 3, 13, 7.
    case ZTColumnType::Date:
        static_cast<ZTDatum *>(p)->SetFromTm(100 + seed % 50, i % 12, 1 + i % 28, seed % 24, i % 60, 7);
        break;
    case ZTColumnType::Blob: {
        // The zero byte in the middle shows whether a blob is handled by its size and not as
        // terminated text. Seed and column are cut to 8 bits, so seeds 256 apart give the same
        // bytes.
        const uint8_t bytes[] = {static_cast<uint8_t>(seed), static_cast<uint8_t>(i), 0, 0xFF};
        static_cast<ZTBinary *>(p)->SetData(bytes, sizeof bytes);
        break;
    }
    // The accented letter tests non-ASCII text and also separates the two numbers: seed 1 with
    // column 23 and seed 12 with column 3 would otherwise give the same text.
    case ZTColumnType::Text: {
        std::u16string text =
            u"v" + Narrow16(std::to_string(seed).c_str()) + u"\u00e9" + Narrow16(std::to_string(i).c_str());
        *static_cast<ZTWString *>(p) = Wide(text);
        break;
    }
    default:
        ADD_FAILURE() << "column " << i << " has type " << record.ColumnType(i);
    }
}

inline void FillColumns(ZTDataSet2 &record, int32_t seed) {
    for (int32_t i = 0; i < record.ColumnCount(); ++i)
        FillColumn(record, i, seed);
}

// A column of an unlisted type counts as not cleared.
inline bool ColumnIsCleared(const ZTDataSet2 &record, int32_t i) {
    void *p = record.ColumnAddress(i);
    switch (record.ColumnType(i)) {
    case ZTColumnType::Int16:
        return *static_cast<int16_t *>(p) == 0;
    case ZTColumnType::Int32:
        return *static_cast<int32_t *>(p) == 0;
    case ZTColumnType::Real:
        return *static_cast<double *>(p) == 0.0;
    case ZTColumnType::Date:
        return static_cast<ZTDatum *>(p)->IsNullDateTime();
    case ZTColumnType::Blob:
        return static_cast<ZTBinary *>(p)->GetSize() == 0;
    case ZTColumnType::Text:
        return static_cast<ZTWString *>(p)->GetLength() == 0;
    default:
        return false;
    }
}

// Which columns are cleared, as a string of 'c' (cleared) and 'v' (holds a value).
inline std::string ClearedPattern(const ZTDataSet2 &record) {
    // One letter per column in column order, so a failed comparison shows which column is off:
    // "vcc" means that only column 0 holds a value.
    std::string out;
    for (int32_t i = 0; i < record.ColumnCount(); ++i)
        out += ColumnIsCleared(record, i) ? 'c' : 'v';
    return out;
}

// Tagged stream form: member id = column index, the value in the stream type of the column
// (a date as its day number and seconds in one 64-bit value), then the end marker.
inline int32_t WriteColumns(ZTDataSet2 &record, ZTBuffer &buffer) {
    ZTBufferWriter writer(buffer);
    ZTTagWriter tags(writer);
    int32_t rc = writer.Open();
    // The first error ends the loop, and the end marker is then left out as well.
    for (int32_t i = 0; rc == 0 && i < record.ColumnCount(); ++i) {
        void *p = record.ColumnAddress(i);
        uint16_t id = static_cast<uint16_t>(i);
        switch (record.ColumnType(i)) {
        case ZTColumnType::Int16:
            rc = tags.WriteShort(id, *static_cast<int16_t *>(p));
            break;
        case ZTColumnType::Int32:
            rc = tags.WriteLong(id, *static_cast<int32_t *>(p));
            break;
        case ZTColumnType::Real:
            rc = tags.WriteDouble(id, *static_cast<double *>(p));
            break;
        case ZTColumnType::Date: {
            const ZTDatum &date = *static_cast<ZTDatum *>(p);
            // Widened before multiplying, since from day 24856 on the product no longer fits 32
            // bits. Day 2 at 3600 seconds is stored as 176400.
            rc = tags.WriteInt64(id, int64_t(date.GetDayNumber()) * 86400 + date.GetTime());
            break;
        }
        case ZTColumnType::Blob:
            rc = tags.WriteBlob(id, *static_cast<ZTBinary *>(p));
            break;
        case ZTColumnType::Text:
            rc = tags.WriteWString(id, *static_cast<ZTWString *>(p));
            break;
        default:
            rc = -1;
        }
    }
    if (rc == 0)
        rc = tags.WriteEnd();
    // The writer is closed after a failure too, but an earlier error takes precedence over the
    // result of closing.
    int32_t closed = writer.Close();
    return rc != 0 ? rc : closed;
}

// Reverses WriteColumns. The record is not cleared first, so a column absent from the stream keeps
// the value it had. The loop runs until a call returns something other than 0; 1 stands for the
// regular end and is turned into 0, while other codes reach the caller.
inline int32_t ReadColumns(ZTDataSet2 &record, const ZTBuffer &buffer) {
    ZTBufferReader reader(buffer);
    int32_t rc = reader.Open();
    ZTTagReader tags(reader);
    while (rc == 0) {
        int16_t id = 0;
        uint16_t textLength = 0;
        rc = tags.ReadTag(id, textLength);
        if (rc != 0)
            break;
        void *p = record.ColumnAddress(id);
        // An id without a column in this record is not an error. Its value still has to be
        // consumed, or the next ReadTag would start in the middle of it.
        if (!p) {
            rc = tags.SkipValue();
            continue;
        }
        switch (record.ColumnType(id)) {
        case ZTColumnType::Int16:
            rc = tags.ReadShort(*static_cast<int16_t *>(p));
            break;
        case ZTColumnType::Int32:
            rc = tags.ReadLong(*static_cast<int32_t *>(p));
            break;
        case ZTColumnType::Real:
            rc = tags.ReadDouble(*static_cast<double *>(p));
            break;
        case ZTColumnType::Date: {
            int64_t seconds = 0;
            rc = tags.ReadInt64(seconds);
            // Splits the combined value again: 176400 gives day 2 and 3600 seconds. The date is
            // left alone if reading failed.
            if (rc == 0)
                rc = static_cast<ZTDatum *>(p)->SetDayNumber(static_cast<int32_t>(seconds / 86400),
                                                             static_cast<uint32_t>(seconds % 86400));
            break;
        }
        case ZTColumnType::Blob:
            rc = tags.ReadBlob(*static_cast<ZTBinary *>(p));
            break;
        case ZTColumnType::Text:
            rc = tags.ReadWString(*static_cast<ZTWString *>(p));
            break;
        default:
            rc = tags.SkipValue();
        }
    }
    reader.Close();
    return rc == 1 ? 0 : rc;
}

} // namespace dmtest
