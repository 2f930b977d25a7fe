#pragma once

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"

#include <cstdint>

class ZTBlob;
class ZTReader;
class ZTString;
class ZTStruct;
class ZTWString;

class ZTTagReader {
public:
    // Deepest nesting of structures read through ReadStruct; deeper data is refused as
    // malformed rather than exhausting the stack.
    static constexpr int32_t kMaxNesting = 256;

    explicit ZTTagReader(ZTReader &reader);
    ZTTagReader(const ZTTagReader &) = delete;
    ZTTagReader &operator=(const ZTTagReader &) = delete;

    // Reads the next tag: 0, 1 at the end marker or at the clean end of the data, or an error
    // (0x70035 while a value is still pending or when the data ends inside the tag).
    // textLength is the byte count of an 8-bit text, else 0.
    int32_t ReadTag(int16_t &id, uint16_t &textLength);
    // The pending type as a record stores it: UTF-8 text reports 9, fixed and packed doubles 4.
    int32_t GetValueType() const;

    // Typed reads consume the pending value. A pending type the read cannot take is 0x70035;
    // the value is skipped then, so the stream stays in step.
    int32_t ReadByteValue(uint8_t &value);
    // Smaller stored integers are widened without sign.
    int32_t ReadShort(int16_t &value);
    int32_t ReadLong(int32_t &value);
    int32_t ReadInt64(int64_t &value);
    // A double's text longer than 31 characters is refused (no writer produces more than 25).
    int32_t ReadDouble(double &value);
    // The first max bytes (0: all) and a terminator; buffer holds max + 1 bytes, or the text
    // length from ReadTag + 1 when max is 0. A max above the stored count reads the count.
    int32_t ReadChars(char *buffer, uint16_t max);
    int32_t ReadString(ZTString &text);
    int32_t ReadWString(ZTWString &text);
    // Byte count of a pending byte value, else 0.
    uint32_t GetBinaryLength() const;
    // n bytes (0: the stored count) into data; the rest of the value is skipped. n above the
    // stored count is 0x70035 (the value is skipped, data is left alone).
    int32_t ReadBytes(void *data, uint32_t n);
    // The blob reads itself from the value's bytes; a count of 0 or the zero value clears it.
    int32_t ReadBlob(ZTBlob &blob);
    // The nested members up to their end marker, with the reader's version switched to the
    // structure's; the zero value clears the structure.
    int32_t ReadStruct(ZTStruct &value);
    // A structure made for the pending value (null, as from a failed new: 0x70019) is read
    // and handed to take(made), which owns it on 0; a failed read or take deletes it.
    template <class Value, class Take> int32_t ReadNewStruct(Value *made, Take &&take) {
        if (!made)
            return ZTErr::ALLOCERR;
        int32_t rc = ReadStruct(*made);
        if (rc == 0)
            rc = take(made);
        if (rc != 0)
            delete made;
        return rc;
    }
    // Consumes the pending value of any type, a nested structure with all it holds.
    int32_t SkipValue();

    // After ReadTag: the byte value, or the byte or unit count of the pending value, else 0.
    uint32_t GetValue() const { return m_value; }
    int32_t GetPendingType() const { return m_type; }
    int32_t GetVersion() const { return m_version; }
    void SetVersion(int32_t version) { m_version = version; }
    ZTReader &GetReader() const { return *m_reader; }

private:
    int32_t ReadExact(void *dest, uint32_t n);
    // n bytes in place from a reader that holds them in memory, else read into scratch; null
    // with rc set on failure.
    const uint8_t *Take(uint32_t n, uint8_t *scratch, int32_t &rc);
    int32_t SkipBytes(uint32_t n);
    int32_t SkipScalar(int32_t type, uint32_t value);
    int32_t SkipStruct();
    int32_t WrongType();
    int32_t ReadUnsigned(uint64_t &value, int32_t accepted);

    uint32_t m_value = 0;
    int32_t m_type = 0;
    int32_t m_version;
    ZTReader *m_reader;
    int32_t m_depth = 0;
    bool m_endOfData = false; // the last ReadTag met the end of the data, not an end marker
};
