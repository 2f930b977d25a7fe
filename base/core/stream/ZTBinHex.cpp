/*
 * Turns BinHex 4.0 text into the file of its data fork through a chain of pull functions that
 * share one State: NextChar refills the input block from the callback, NextSixBits maps characters
 * between colons to values, NextRawByte joins these to bytes, and NextByte expands runs.
 * ReadChecked feeds the running CRC on top of that. Decode has to call them strictly in stream
 * order: header, header CRC, data, data CRC. A non-zero status from a read step is passed up and
 * ends the decoding, and what follows the data CRC is not decoded.
 */
#include "base/core/stream/ZTBinHex.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileStream.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Memory.h"

#include <cstring>
#include <new>
#include <string>

namespace {

constexpr char kAlphabet[] = "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";
constexpr char kHeaderLine[] = "(This file must be converted with BinHex 4.0)";
constexpr int32_t kBlock = 4096;
constexpr uint8_t kRunEscape = 0x90;

// The fill with -1 marks characters outside the alphabet, so it has to come before the 64 real
// entries are set. crc[i] is worked out bit by bit for the high byte i: for i = 1, seven shifts
// take 0x0100 to 0x8000, and the eighth gives 0x11021, cut to 0x1021.
struct Tables {
    int16_t value[256];
    uint16_t crc[256];
    Tables() {
        for (int16_t &v : value)
            v = -1;
        for (int16_t k = 0; k < 64; ++k)
            value[static_cast<uint8_t>(kAlphabet[k])] = k;
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i << 8;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 0x8000) ? (c << 1) ^ 0x1021 : c << 1;
            crc[i] = static_cast<uint16_t>(c);
        }
    }
};

const Tables &SharedTables() {
    static const Tables tables;
    return tables;
}

struct State {
    uint8_t input[kBlock];
    int32_t readPos;
    int32_t endPos;
    uint8_t output[kBlock];
    uint32_t bits;
    int32_t bitCount;
    // Copies of last still to be delivered before more input is decoded.
    int32_t repeat;
    uint8_t last;
    uint16_t crc;
    // Non-zero between an opening and a closing colon.
    int32_t inside;
    ZTBinHexReadProc read;
    void *userData;
    const Tables *tables;
};

int32_t NextChar(State &s, uint8_t &ch) {
    if (s.readPos >= s.endPos) {
        int32_t count = kBlock;
        if (int32_t status = s.read(s.input, &count, s.userData))
            return status;
        // A reader that delivers nothing without saying so has ended.
        if (count <= 0)
            return ZTBINHEX_END;
        s.readPos = 0;
        // The clamp keeps readPos within the input array even if the reader reports more than it
        // was asked for.
        s.endPos = count > kBlock ? kBlock : count;
    }
    ch = s.input[s.readPos++];
    return 0;
}

int32_t ScanForHeader(State &s) {
    const size_t length = sizeof(kHeaderLine) - 1;
    size_t matched = 0;
    while (matched < length) {
        uint8_t ch = 0;
        if (int32_t status = NextChar(s, ch))
            return status;
        matched = (ch == static_cast<uint8_t>(kHeaderLine[matched])) ? matched + 1 : 0;
    }
    return 0;
}

int32_t NextSixBits(State &s, uint32_t &value) {
    for (;;) {
        uint8_t ch = 0;
        if (int32_t status = NextChar(s, ch))
            return status;
        // Each colon flips the state, so text before the first and after the second is skipped. A
        // colon in a preamble would flip it too early, which ScanForHeader prevents by consuming
        // everything up to the header line.
        if (ch == ':') {
            s.inside = !s.inside;
            continue;
        }
        if (!s.inside || ch == '\r' || ch == '\n' || ch == '\t' || ch == ' ')
            continue;
        // Characters outside the alphabet are skipped like line ends, with no error status of
        // their own.
        const int16_t v = s.tables->value[ch];
        if (v >= 0) {
            value = static_cast<uint32_t>(v);
            return 0;
        }
    }
}

// Joins six-bit values, high bits first: two of them give 12 bits, the top 8 are returned and 4
// wait for the next call. No more than 12 bits are ever pending, so the 14-bit mask drops only
// bits already used.
int32_t NextRawByte(State &s, uint8_t &byte) {
    while (s.bitCount < 8) {
        uint32_t v = 0;
        if (int32_t status = NextSixBits(s, v))
            return status;
        s.bits = ((s.bits << 6) | v) & 0x3FFF;
        s.bitCount += 6;
    }
    s.bitCount -= 8;
    byte = static_cast<uint8_t>(s.bits >> s.bitCount);
    return 0;
}

// Expands runs: 41 90 05 gives 0x41 five times, once directly and then, as repeat = 5 - 1, four
// times from last. 90 00 stands for a plain 0x90, which also becomes last, so that a run may
// follow it.
int32_t NextByte(State &s, uint8_t &byte) {
    for (;;) {
        if (s.repeat > 0) {
            --s.repeat;
            byte = s.last;
            return 0;
        }
        uint8_t b = 0;
        if (int32_t status = NextRawByte(s, b))
            return status;
        if (b != kRunEscape) {
            s.last = b;
            byte = b;
            return 0;
        }
        uint8_t n = 0;
        if (int32_t status = NextRawByte(s, n))
            return status;
        if (n == 0) {
            s.last = kRunEscape;
            byte = kRunEscape;
            return 0;
        }
        s.repeat = n - 1;
    }
}

void Crc(State &s, uint8_t byte) {
    s.crc = static_cast<uint16_t>(s.tables->crc[s.crc >> 8] ^ ((s.crc << 8) | byte));
}

int32_t ReadChecked(State &s, uint8_t *dest, int32_t n) {
    for (int32_t k = 0; k < n; ++k) {
        if (int32_t status = NextByte(s, dest[k]))
            return status;
        Crc(s, dest[k]);
    }
    return 0;
}

// Reads the stored CRC (not fed to the CRC) and compares it with the running one.
int32_t CheckCrc(State &s) {
    uint8_t stored[2] = {0, 0};
    for (uint8_t &b : stored)
        if (int32_t status = NextByte(s, b))
            return status;
    // Crc takes a byte in at the low end, so two zero bytes are needed to push the last data bytes
    // through the table before the value can match the stored one.
    Crc(s, 0);
    Crc(s, 0);
    return s.crc == ((uint16_t(stored[0]) << 8) | stored[1]) ? 0 : ZTBINHEX_CRC;
}

uint32_t BigEndian32(const uint8_t *p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The header's name only as one plain name in the current folder.
bool IsPlainName(const std::string &name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // A zero byte is refused here as a control character, so c_str() can't cut the accepted name
    // short later.
    for (unsigned char ch : name)
        if (ch < 0x20 || ch == 0x7F || std::strchr("/\\:*?\"<>|", ch))
            return false;
    return true;
}

std::u16string WidePath(const char *text) {
    ZTWString wide;
    wide.AssignFromString(ZTString(text), 0);
    return std::u16string(wide.GetText(), static_cast<size_t>(wide.GetLength()));
}

// Starts a fresh CRC, as the data has its own. The file is flushed and closed before the CRC is
// compared, so write errors are reported first; a length of 0 writes nothing but still has its CRC
// checked.
int32_t WriteDataFork(State &s, psys::LocalFile &file, uint32_t length) {
    s.crc = 0;
    while (length > 0) {
        const int32_t piece = length > uint32_t(kBlock) ? kBlock : static_cast<int32_t>(length);
        if (int32_t status = ReadChecked(s, s.output, piece))
            return status;
        if (file.Write(s.output, size_t(piece)) < size_t(piece))
            return ZTBINHEX_SHORTWRITE;
        length -= uint32_t(piece);
    }
    if (file.Flush() != 0)
        return ZTBINHEX_SHORTWRITE;
    if (int err = file.Close())
        return static_cast<int32_t>(psys::FileErrorFromErrno(err));
    return CheckCrc(s);
}

int32_t Decode(State &s, ZTBinHexNameProc nameProc, int32_t deleteFirst, int32_t scanForHeader) {
    if (scanForHeader)
        if (int32_t status = ScanForHeader(s))
            return status;

    s.crc = 0;
    // The length byte is at most 255, so the header's name always fits. The extra byte takes the
    // terminator set after the callback has run.
    char name[ZTBINHEX_NAME_BUFFER + 1] = {};
    uint8_t length = 0;
    if (int32_t status = ReadChecked(s, &length, 1))
        return status;
    name[0] = static_cast<char>(length);
    if (int32_t status = ReadChecked(s, reinterpret_cast<uint8_t *>(name + 1), length))
        return status;
    uint8_t fixed[1 + 10 + 4 + 4];
    if (int32_t status = ReadChecked(s, fixed, int32_t(sizeof(fixed))))
        return status;
    // The data length follows 11 other bytes, high byte first: 00 00 01 00 gives 256. The last
    // four bytes are read only because the header CRC covers them.
    const uint32_t dataLength = BigEndian32(fixed + 11);
    // Checked before the callback runs and before a file is touched, so a damaged header neither
    // deletes nor creates anything.
    if (int32_t status = CheckCrc(s))
        return status;

    std::string path;
    if (nameProc) {
        uint16_t out16 = 0;
        uint32_t out32 = 0;
        if (int32_t status = nameProc(name, &out16, &out32, s.userData))
            return status;
        name[ZTBINHEX_NAME_BUFFER] = '\0';
        path = name;
    } else {
        path.assign(name + 1, length);
        if (!IsPlainName(path))
            return static_cast<int32_t>(psys::fserr::kInvalidName);
    }
    const std::u16string target = WidePath(path.c_str());

    if (deleteFirst) {
        const uint32_t err = psys::RemoveFile(target);
        if (err != 0 && err != psys::fserr::kFileNotFound)
            return static_cast<int32_t>(err);
    }
    psys::LocalFile file;
    // Append mode: without deleteFirst, the decoded bytes go behind the content of an existing
    // file.
    if (int err = file.Open(target, "ab"))
        return static_cast<int32_t>(psys::FileErrorFromErrno(err));
    const int32_t status = WriteDataFork(s, file, dataLength);
    if (status != 0) {
        file.Close();
        psys::RemoveFile(target);
    }
    return status;
}

} // namespace

int16_t ZTBinHexDecode(ZTBinHexReadProc read, ZTBinHexNameProc name, int32_t deleteFirst, int32_t scanForHeader,
                       void *userData) {
    // State holds two 4096-byte blocks, so it is kept off the stack. Zeroing it makes readPos
    // equal endPos, which lets the first NextChar call the reader, and starts outside the colons
    // with no pending bits or run.
    State *s = static_cast<State *>(psys::Alloc(sizeof(State)));
    if (!s)
        return ZTBINHEX_NOMEMORY;
    std::memset(s, 0, sizeof(State));
    s->read = read;
    s->userData = userData;
    s->tables = &SharedTables();
    const int32_t status = read ? Decode(*s, name, deleteFirst, scanForHeader) : ZTBINHEX_END;
    psys::Free(s);
    return static_cast<int16_t>(status);
}
