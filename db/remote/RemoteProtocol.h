// The binary messages between the remote back end and its database gateway: request header,
// opcodes, statement sub-commands, wire types, statuses, and the field encodings (big-endian
// integers, UTF-8 strings with a 16-bit count, long texts in pieces, binaries with a 32-bit
// count, dates as UTC days since 1970 and milliseconds of the day).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ZTReader;
class ZTString;
class ZTWString;
class ZTWriter;

// Opcodes of the request header.
enum : int16_t {
    REMOTE_OP_LOGIN = 1,
    REMOTE_OP_LOGOFF = 2,
    REMOTE_OP_BEGIN = 3,
    REMOTE_OP_COMMIT = 4,
    REMOTE_OP_ROLLBACK = 5,
    REMOTE_OP_STATEMENT = 6,
    REMOTE_OP_UNGET = 7,
    REMOTE_OP_CONTINUE = 9,
};

// Sub-commands of a STATEMENT request.
enum : uint16_t {
    REMOTE_SUB_EXECUTE = 1,
    REMOTE_SUB_CALL = 2,
    REMOTE_SUB_FETCH = 3,
    REMOTE_SUB_ENDSELECT = 4,
    REMOTE_SUB_CALLOUT = 5,
    REMOTE_SUB_EXECUTELONG = 7,
};

// Wire types of parameters and result columns.
enum : int32_t {
    REMOTE_WIRE_INT64 = 1,
    REMOTE_WIRE_INT32 = 2,
    REMOTE_WIRE_INT16 = 3,
    REMOTE_WIRE_INT8 = 4,
    REMOTE_WIRE_CHAR = 5,
    REMOTE_WIRE_VARCHAR = 6,
    REMOTE_WIRE_LONGCHAR = 7,
    REMOTE_WIRE_DECIMAL = 8,
    REMOTE_WIRE_BINARY = 9,
    REMOTE_WIRE_VARBINARY = 10,
    REMOTE_WIRE_LONGBINARY = 11,
    REMOTE_WIRE_DATE = 12,
    REMOTE_WIRE_TIME = 13,
    REMOTE_WIRE_DATETIME = 14,
    REMOTE_WIRE_FLOAT = 15,
    REMOTE_WIRE_DOUBLE = 16,
};

// Flags of a parameter entry.
enum : uint8_t {
    REMOTE_PARAM_NULL = 1,
    REMOTE_PARAM_HASOUT = 2,
    REMOTE_PARAM_OUT = 4,
};

// Flags of the execute part of a request and of the execute result.
enum : uint16_t {
    REMOTE_EXEC_HOLDS_COLUMNS = 1, // request: the client still holds the descriptions
    REMOTE_EXEC_ALWAYS = 2,        // request: always set
};
enum : int16_t {
    REMOTE_RESULT_NO_COLUMNS = 1, // answer: descriptions left out
    REMOTE_RESULT_ROWS = 2,       // answer: the first row block follows
};

// Statuses of a response.
enum : int32_t {
    REMOTE_STATUS_OK = 0,
    REMOTE_STATUS_LOGIN = 2,
    REMOTE_STATUS_DISCONNECTED = 3,
    REMOTE_STATUS_DATABASE = 8,
    REMOTE_STATUS_PROTOCOL = 10,
    REMOTE_STATUS_PROTOCOL2 = 11,
    REMOTE_STATUS_INCOMPLETE = 12,
};

constexpr int32_t kRemoteHeaderSize = 10;
// Longest statement sent as a plain text (UTF-16 units); longer ones go as a long text.
constexpr int32_t kRemoteMaxShortStatement = 30000;
// Longest piece of a long text, and longest wide text sent as a variable-length character.
constexpr int32_t kRemoteMaxPiece = 32767;
// Longest byte count of a string field (0xFFFF is invalid).
constexpr uint32_t kRemoteMaxStringBytes = 0xFFFE;
// Days from 1 January 1900 (the library's day 0) to 1 January 1970.
constexpr int32_t kRemoteEpochDays = 25567;
// Request numbers run from 0 to 999999.
constexpr int32_t kRemoteRequestNumberLimit = 1000000;

// UTF-8 of UTF-16 units, each unit on its own in 1 to 3 bytes.
std::string RemoteUtf8FromUnits(const char16_t *units, size_t count);
// UTF-8 of an 8-bit text in code page 0.
std::string RemoteUtf8FromCodePage(const char *text, size_t length);
// UTF-16 units of UTF-8; ill-formed bytes are dropped, a four-byte sequence gives a pair and
// three-byte surrogates come back as they were written.
std::u16string RemoteUnitsFromUtf8(std::string_view utf8);
// Code page 0 text of UTF-8; characters the code page cannot hold are dropped.
std::string RemoteCodePageFromUtf8(std::string_view utf8);
// The longest prefix of at most `limit` bytes that ends on a character boundary.
size_t RemoteUtf8Cut(std::string_view utf8, size_t limit);

// A string field: 16-bit count, then the bytes. SQL_BLTOBIG when the bytes do not fit.
int32_t RemoteWriteString(ZTWriter &writer, std::string_view bytes);
// Reads a string field. SQL_BLSTRUCT when it is cut short or its count is 0xFFFF, ALLOCERR
// when it holds a zero byte.
int32_t RemoteReadString(ZTReader &reader, std::string &bytes);
// Skips a string field.
int32_t RemoteSkipString(ZTReader &reader);

// A long text: a 32-bit piece count, then the pieces. A piece covers at most 32767 units and
// never more bytes than a string field holds.
int32_t RemoteWriteLongText(ZTWriter &writer, const char16_t *units, size_t count);
// The same split for text that is UTF-8 already.
int32_t RemoteWriteLongUtf8(ZTWriter &writer, std::string_view utf8);
// A binary: 32-bit count, then the bytes.
int32_t RemoteWriteBinary(ZTWriter &writer, const void *data, uint32_t size);

int32_t RemoteWriteInt8(ZTWriter &writer, int8_t value);
int32_t RemoteWriteInt16(ZTWriter &writer, int16_t value);
int32_t RemoteWriteInt32(ZTWriter &writer, int32_t value);
int32_t RemoteReadInt8(ZTReader &reader, int8_t &value);
int32_t RemoteReadUInt8(ZTReader &reader, uint8_t &value);
int32_t RemoteReadInt16(ZTReader &reader, int16_t &value);
int32_t RemoteReadInt32(ZTReader &reader, int32_t &value);
int32_t RemoteReadUInt32(ZTReader &reader, uint32_t &value);
// Exactly n bytes into dest; SQL_BLSTRUCT (or the reader's own error) when cut short.
int32_t RemoteReadBytes(ZTReader &reader, void *dest, uint32_t n);
// Skips n bytes.
int32_t RemoteSkipBytes(ZTReader &reader, uint32_t n);

// The 10-byte request header.
void RemoteFillHeader(uint8_t *header, int32_t sessionId, int32_t requestNumber, int16_t opcode);
