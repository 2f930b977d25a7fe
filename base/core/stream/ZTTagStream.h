// The tagged binary value stream: the self-describing stored form of records. A record is a
// sequence of members, each a 16-bit big-endian tag word (value type in bits 12-15, member id
// in bits 0-11) followed by its value, ended by the end marker 0x6FFF. The bytes live in
// database blobs, page-item data and files, so the writer's output is fixed byte for byte;
// the reader accepts every form any writer ever produced.
#pragma once

#include <cstdint>

class ZTBlob;
class ZTReader;
class ZTString;
class ZTStruct;
class ZTWString;
class ZTWriter;

// Value types as they appear in the tag word.
namespace ZTTagType {
constexpr int32_t None = 0;
constexpr int32_t Byte = 1;          // unsigned 8-bit
constexpr int32_t Short = 2;         // 16-bit
constexpr int32_t Long = 3;          // 32-bit
constexpr int32_t DoubleText = 4;    // 16-bit count, then the number's text
constexpr int32_t Chars = 5;         // 16-bit count, then 8-bit text
constexpr int32_t Struct = 6;        // nested members, then the end marker
constexpr int32_t Bytes = 7;         // 32-bit count, then the bytes
constexpr int32_t Unused = 8;        // never written
constexpr int32_t WString = 9;       // 32-bit unit count, then UTF-16 units
constexpr int32_t WStringUtf8 = 10;  // 16-bit count, then UTF-8 bytes
constexpr int32_t DoubleFixed = 11;  // 16.16 fixed point
constexpr int32_t DoublePacked = 12; // 1-byte count, then the text packed in 4-bit codes
constexpr int32_t Zero = 13;         // no bytes: 0, 0.0, empty text or empty blob
constexpr int32_t Int64 = 14;        // 64-bit
} // namespace ZTTagType

constexpr int16_t ZTTagEndId = 4095;
constexpr uint16_t ZTTagEndMarker = 0x6FFF;

// Version that new structures, tag readers and tag writers start with.
int32_t ZTTagStreamGetDefaultVersion();
// The compact switch: zero values, small integers, short wide texts and doubles take their
// short forms. Off at start; the application sets it from its central configuration.
int32_t ZTTagStreamGetCompactMode();
void ZTTagStreamSetCompactMode(int32_t on);
// Doubles as 16.16 fixed point; only together with the compact switch.
int32_t ZTTagStreamGetFixedDoubles();
void ZTTagStreamSetFixedDoubles(int32_t on);

// 16.16 fixed point, rounded half away from zero. A value that does not fit 32 bits (or NaN)
// gives INT32_MIN, the result the original hardware conversion gave.
int32_t DoubleToFixed(double x);
double FixedToDouble(int32_t v);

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

class ZTTagWriter {
public:
    explicit ZTTagWriter(ZTWriter &writer);
    ZTTagWriter(const ZTTagWriter &) = delete;
    ZTTagWriter &operator=(const ZTTagWriter &) = delete;

    // The tag word id | type << 12.
    int32_t WriteTag(uint16_t id, uint16_t type);
    int32_t WriteStructTag(uint16_t id);
    int32_t WriteEnd();

    // Member ids 0-4094. Each returns 0 or the first error of the underlying writer.
    int32_t WriteByte(uint16_t id, uint8_t value);
    int32_t WriteShort(uint16_t id, int16_t value);
    int32_t WriteLong(uint16_t id, int32_t value);
    int32_t WriteInt64(uint16_t id, int64_t value);
    int32_t WriteDouble(uint16_t id, double value);
    // length 0: the text's own length (at most 65,535 bytes are written).
    int32_t WriteChars(uint16_t id, const char *text, uint16_t length);
    int32_t WriteString(uint16_t id, const ZTString &text);
    int32_t WriteWString(uint16_t id, const ZTWString &text);
    int32_t WriteBytes(uint16_t id, const void *data, uint32_t n);
    // Always the byte form, also when compact: the count is the blob's serialised length.
    int32_t WriteBlob(uint16_t id, ZTBlob &blob);
    int32_t WriteStruct(uint16_t id, ZTStruct &value);

    int32_t GetVersion() const { return m_version; }
    void SetVersion(int32_t version) { m_version = version; }
    int32_t GetChecksumPass() const { return m_checksumPass; }
    void SetChecksumPass(int32_t pass) { m_checksumPass = pass; }
    ZTWriter &GetWriter() const { return *m_writer; }

private:
    int32_t WriteHead(uint16_t id, uint16_t type, uint64_t value, int32_t valueBytes);
    int32_t WriteWhole(uint16_t id, uint16_t type, uint32_t count, int32_t countBytes, const void *data, uint32_t n);
    int32_t WritePieces(const void *data, uint32_t n, uint32_t piece);

    int32_t m_version;
    int32_t m_checksumPass = 0;
    ZTWriter *m_writer;
};
