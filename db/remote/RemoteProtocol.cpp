#include "db/remote/RemoteProtocol.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTCodePage.h"
#include "platform/sys/Utf8.h"

#include <cstring>

namespace {

int32_t ShortRead(const ZTReader &reader) {
    const int32_t status = reader.GetStatus();
    return status != 0 && status != 1 ? status : ZTErr::SQL_BLSTRUCT;
}

void AppendUnit(std::string &out, char16_t unit) {
    psys::AppendUtf8(out, unit);
}

int UnitBytes(char16_t unit) {
    return unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
}

int32_t WriteAll(ZTWriter &writer, const void *data, size_t size) {
    const auto *p = static_cast<const uint8_t *>(data);
    while (size > 0) {
        const uint16_t n = size > 0xFFFF ? 0xFFFF : static_cast<uint16_t>(size);
        const int32_t rc = writer.Write(p, n);
        if (rc)
            return rc;
        p += n;
        size -= n;
    }
    return 0;
}

template <class T> int32_t ReadBig(ZTReader &reader, T &value) {
    uint8_t bytes[sizeof(T)];
    value = 0;
    const int32_t rc = RemoteReadBytes(reader, bytes, sizeof(T));
    if (rc)
        return rc;
    uint64_t v = 0;
    for (uint8_t b : bytes)
        v = (v << 8) | b;
    value = static_cast<T>(v);
    return 0;
}

template <class T> int32_t WriteBig(ZTWriter &writer, T value) {
    uint8_t bytes[sizeof(T)];
    auto v = static_cast<uint64_t>(value);
    for (size_t i = sizeof(T); i-- > 0;) {
        bytes[i] = static_cast<uint8_t>(v & 0xFF);
        v >>= 8;
    }
    return writer.Write(bytes, sizeof(T));
}

} // namespace

std::string RemoteUtf8FromUnits(const char16_t *units, size_t count) {
    std::string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i)
        AppendUnit(out, units[i]);
    return out;
}

std::string RemoteUtf8FromCodePage(const char *text, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i)
        AppendUnit(out, ZTCodePageToUnit(static_cast<uint8_t>(text[i]), ZTCodePageWestern));
    return out;
}

std::u16string RemoteUnitsFromUtf8(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    const size_t n = utf8.size();
    auto cont = [&](size_t k) { return k < n && (static_cast<uint8_t>(utf8[k]) & 0xC0) == 0x80; };
    while (i < n) {
        const auto b = static_cast<uint8_t>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
        } else if ((b & 0xE0) == 0xC0 && cont(i + 1)) {
            const uint32_t cp = ((b & 0x1Fu) << 6) | (static_cast<uint8_t>(utf8[i + 1]) & 0x3Fu);
            if (cp >= 0x80)
                out += static_cast<char16_t>(cp);
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
            const uint32_t cp = ((b & 0x0Fu) << 12) | ((static_cast<uint8_t>(utf8[i + 1]) & 0x3Fu) << 6) |
                                (static_cast<uint8_t>(utf8[i + 2]) & 0x3Fu);
            if (cp >= 0x800)
                out += static_cast<char16_t>(cp);
            i += 3;
        } else if ((b & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            const uint32_t cp = ((b & 0x07u) << 18) | ((static_cast<uint8_t>(utf8[i + 1]) & 0x3Fu) << 12) |
                                ((static_cast<uint8_t>(utf8[i + 2]) & 0x3Fu) << 6) |
                                (static_cast<uint8_t>(utf8[i + 3]) & 0x3Fu);
            if (cp >= 0x10000 && cp <= 0x10FFFF) {
                out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
                out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
            i += 4;
        } else {
            ++i; // an ill-formed byte vanishes
        }
    }
    return out;
}

std::string RemoteCodePageFromUtf8(std::string_view utf8) {
    const std::u16string units = RemoteUnitsFromUtf8(utf8);
    std::string out;
    out.reserve(units.size());
    for (char16_t unit : units) {
        if (unit < 0x80) {
            out += static_cast<char>(unit);
            continue;
        }
        const uint8_t b = ZTUnitToCodePage(unit, ZTCodePageWestern);
        if (b)
            out += static_cast<char>(b);
    }
    return out;
}

size_t RemoteUtf8Cut(std::string_view utf8, size_t limit) {
    if (utf8.size() <= limit)
        return utf8.size();
    size_t cut = limit;
    // Step back over continuation bytes to the start of the character the limit splits.
    while (cut > 0 && (static_cast<uint8_t>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

int32_t RemoteWriteString(ZTWriter &writer, std::string_view bytes) {
    if (bytes.size() > kRemoteMaxStringBytes)
        return ZTErr::SQL_BLTOBIG;
    int32_t rc = WriteBig<uint16_t>(writer, static_cast<uint16_t>(bytes.size()));
    if (rc == 0 && !bytes.empty())
        rc = WriteAll(writer, bytes.data(), bytes.size());
    return rc;
}

int32_t RemoteReadString(ZTReader &reader, std::string &bytes) {
    bytes.clear();
    uint16_t count = 0;
    int32_t rc = ReadBig(reader, count);
    if (rc)
        return rc;
    if (count == 0xFFFF)
        return ZTErr::SQL_BLSTRUCT;
    bytes.resize(count);
    rc = RemoteReadBytes(reader, bytes.data(), count);
    if (rc) {
        bytes.clear();
        return rc;
    }
    if (bytes.find('\0') != std::string::npos) {
        bytes.clear();
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t RemoteSkipString(ZTReader &reader) {
    uint16_t count = 0;
    int32_t rc = ReadBig(reader, count);
    if (rc == 0 && count == 0xFFFF)
        rc = ZTErr::SQL_BLSTRUCT;
    return rc ? rc : RemoteSkipBytes(reader, count);
}

int32_t RemoteWriteLongText(ZTWriter &writer, const char16_t *units, size_t count) {
    // Pieces of at most 32767 units, cut earlier when their UTF-8 would not fit a string field.
    std::string pieces;
    uint32_t pieceCount = 0;
    std::string current;
    size_t inPiece = 0;
    auto flush = [&]() {
        ++pieceCount;
        const uint16_t n = static_cast<uint16_t>(current.size());
        pieces += static_cast<char>(n >> 8);
        pieces += static_cast<char>(n & 0xFF);
        pieces += current;
        current.clear();
        inPiece = 0;
    };
    for (size_t i = 0; i < count; ++i) {
        if (inPiece == static_cast<size_t>(kRemoteMaxPiece) ||
            current.size() + static_cast<size_t>(UnitBytes(units[i])) > kRemoteMaxStringBytes)
            flush();
        AppendUnit(current, units[i]);
        ++inPiece;
    }
    if (inPiece > 0)
        flush();
    int32_t rc = WriteBig<uint32_t>(writer, pieceCount);
    if (rc == 0 && !pieces.empty())
        rc = WriteAll(writer, pieces.data(), pieces.size());
    return rc;
}

int32_t RemoteWriteLongUtf8(ZTWriter &writer, std::string_view utf8) {
    const std::u16string units = RemoteUnitsFromUtf8(utf8);
    return RemoteWriteLongText(writer, units.data(), units.size());
}

int32_t RemoteWriteBinary(ZTWriter &writer, const void *data, uint32_t size) {
    int32_t rc = WriteBig<uint32_t>(writer, size);
    if (rc == 0 && size > 0)
        rc = WriteAll(writer, data, size);
    return rc;
}

int32_t RemoteWriteInt8(ZTWriter &writer, int8_t value) {
    return WriteBig<uint8_t>(writer, static_cast<uint8_t>(value));
}

int32_t RemoteWriteInt16(ZTWriter &writer, int16_t value) {
    return WriteBig<uint16_t>(writer, static_cast<uint16_t>(value));
}

int32_t RemoteWriteInt32(ZTWriter &writer, int32_t value) {
    return WriteBig<uint32_t>(writer, static_cast<uint32_t>(value));
}

int32_t RemoteReadInt8(ZTReader &reader, int8_t &value) {
    uint8_t v = 0;
    const int32_t rc = ReadBig(reader, v);
    value = static_cast<int8_t>(v);
    return rc;
}

int32_t RemoteReadUInt8(ZTReader &reader, uint8_t &value) {
    return ReadBig(reader, value);
}

int32_t RemoteReadInt16(ZTReader &reader, int16_t &value) {
    uint16_t v = 0;
    const int32_t rc = ReadBig(reader, v);
    value = static_cast<int16_t>(v);
    return rc;
}

int32_t RemoteReadInt32(ZTReader &reader, int32_t &value) {
    uint32_t v = 0;
    const int32_t rc = ReadBig(reader, v);
    value = static_cast<int32_t>(v);
    return rc;
}

int32_t RemoteReadUInt32(ZTReader &reader, uint32_t &value) {
    return ReadBig(reader, value);
}

int32_t RemoteReadBytes(ZTReader &reader, void *dest, uint32_t n) {
    auto *p = static_cast<uint8_t *>(dest);
    while (n > 0) {
        const int16_t want = n > 16384 ? int16_t(16384) : static_cast<int16_t>(n);
        const int16_t got = reader.Read(p, want);
        if (got <= 0)
            return ShortRead(reader);
        p += got;
        n -= static_cast<uint32_t>(got);
    }
    return 0;
}

int32_t RemoteSkipBytes(ZTReader &reader, uint32_t n) {
    uint8_t scratch[1024];
    while (n > 0) {
        const uint32_t want = n > sizeof scratch ? static_cast<uint32_t>(sizeof scratch) : n;
        const int32_t rc = RemoteReadBytes(reader, scratch, want);
        if (rc)
            return rc;
        n -= want;
    }
    return 0;
}

void RemoteFillHeader(uint8_t *header, int32_t sessionId, int32_t requestNumber, int16_t opcode) {
    const auto s = static_cast<uint32_t>(sessionId);
    const auto r = static_cast<uint32_t>(requestNumber);
    const auto o = static_cast<uint16_t>(opcode);
    const uint8_t bytes[kRemoteHeaderSize] = {static_cast<uint8_t>(s >> 24), static_cast<uint8_t>(s >> 16),
                                              static_cast<uint8_t>(s >> 8),  static_cast<uint8_t>(s),
                                              static_cast<uint8_t>(r >> 24), static_cast<uint8_t>(r >> 16),
                                              static_cast<uint8_t>(r >> 8),  static_cast<uint8_t>(r),
                                              static_cast<uint8_t>(o >> 8),  static_cast<uint8_t>(o)};
    std::memcpy(header, bytes, sizeof bytes);
}
