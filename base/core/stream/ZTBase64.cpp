/*
 * Converts between bytes and Base64 in two forms that differ in alphabet and padding. The stream
 * writer gathers bits and sends characters to a text target a line at a time; its Close must run,
 * or the last bits and the partial line are lost. The stream reader pulls characters from another
 * reader through a shared lookup table and keeps leftover bits between calls. The text functions
 * convert whole strings in memory, with '*', '-' and '!' in place of '+', '/' and '='.
 */
#include "base/core/stream/ZTBase64.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBase64Reader.h"
#include "base/core/stream/ZTBase64Writer.h"
#include "base/core/stream/TextWriter.h"

#include <string>

namespace {

constexpr char kStreamAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kTextAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-";

// Negative markers cannot collide with the values 0 to 63, so a sign test separates data from the
// rest.
constexpr int16_t kInvalid = -1;
constexpr int16_t kSkip = -2;
constexpr int16_t kPad = -3;

struct DecodeTable {
    int16_t value[128];
    DecodeTable() {
        for (int16_t &v : value)
            v = kInvalid;
        for (int16_t k = 0; k < 64; ++k)
            value[static_cast<uint8_t>(kStreamAlphabet[k])] = k;
        value[uint8_t('\r')] = kSkip;
        value[uint8_t('\n')] = kSkip;
        value[uint8_t('=')] = kPad;
    }
};

const DecodeTable &StreamTable() {
    // The language builds a local static once, even when several threads arrive together.
    static const DecodeTable table;
    return table;
}

int32_t TextValue(char ch) {
    for (int32_t k = 0; k < 64; ++k)
        if (kTextAlphabet[k] == ch)
            return k;
    return -1;
}

} // namespace

// --- ZTBase64Writer ----------------------------------------------------------------------

ZTBase64Writer::ZTBase64Writer(TextWriter *target, int32_t lineMode) : m_lineMode(lineMode), m_target(target) {}

int32_t ZTBase64Writer::Open() {
    m_bits = 0;
    m_bitCount = 0;
    m_lineLength = 0;
    m_group = 0;
    m_line[0] = '\0';
    return m_target ? m_target->Open() : 0;
}

int32_t ZTBase64Writer::FlushLine() {
    if (m_lineMode) {
        // m_line needs room for 76 characters, these two and the terminating zero, 79 in all.
        m_line[m_lineLength++] = '\r';
        m_line[m_lineLength++] = '\n';
    }
    m_line[m_lineLength] = '\0';
    m_lineLength = 0;
    return m_target ? m_target->WriteText(m_line, 0) : 0;
}

int32_t ZTBase64Writer::EmitChar(char ch) {
    m_line[m_lineLength++] = ch;
    // Counts characters modulo 4, which tells Close how much padding the last group needs.
    if (m_lineMode)
        m_group = static_cast<uint16_t>((m_group + 1) % 4);
    return m_lineLength == 76 ? FlushLine() : 0;
}

int32_t ZTBase64Writer::WriteByte(uint8_t byte) {
    // At most 4 bits are held between bytes, so 12 bits fit the 16-bit accumulator.
    uint32_t acc = (static_cast<uint32_t>(static_cast<uint16_t>(m_bits)) << 8) | byte;
    m_bitCount = static_cast<uint16_t>(m_bitCount + 8);
    // The bytes 0x4D, 0x61, 0x6E become "TWFu": the first gives one character and leaves 2 bits,
    // the second gives one and leaves 4, the third gives two and leaves none.
    while (m_bitCount >= 6) {
        m_bitCount = static_cast<uint16_t>(m_bitCount - 6);
        if (int32_t err = EmitChar(kStreamAlphabet[(acc >> m_bitCount) & 0x3F])) {
            m_bits = static_cast<int16_t>(acc & 0x0F);
            return err;
        }
    }
    m_bits = static_cast<int16_t>(acc & 0x0F);
    return 0;
}

int32_t ZTBase64Writer::Write(const void *src, uint16_t count) {
    const uint8_t *bytes = static_cast<const uint8_t *>(src);
    for (uint16_t k = 0; k < count; ++k)
        if (int32_t err = WriteByte(bytes[k]))
            return err;
    return 0;
}

int32_t ZTBase64Writer::Close() {
    int32_t err = 0;
    if (m_bitCount > 0) {
        const uint32_t acc = static_cast<uint16_t>(m_bits);
        // The 2 or 4 remaining bits are filled up with zeros on the right: after a single 0x4D, 01
        // becomes 010000, the character 'Q'.
        err = EmitChar(kStreamAlphabet[(acc << (6 - m_bitCount)) & 0x3F]);
        m_bitCount = 0;
        m_bits = 0;
    }
    while (!err && m_lineMode && m_group != 0)
        err = EmitChar('=');
    // A line that has just reached 76 characters is already flushed, so no empty one follows.
    if (!err && m_lineLength > 0)
        err = FlushLine();
    if (err)
        return err;
    return m_target ? m_target->Close() : 0;
}

// --- ZTBase64Reader ----------------------------------------------------------------------

ZTBase64Reader::ZTBase64Reader(ZTReader *source) : m_source(source) {
    StreamTable();
}

int32_t ZTBase64Reader::Open() {
    m_status = 0;
    m_padding = 0;
    m_bits = 0;
    m_bitCount = 0;
    return m_source ? m_source->Open() : 0;
}

int32_t ZTBase64Reader::Close() {
    return m_source ? m_source->Close() : 0;
}

int32_t ZTBase64Reader::ReadByte() {
    const DecodeTable &table = StreamTable();
    uint32_t acc = static_cast<uint16_t>(m_bits);
    while (m_status == 0 && m_bitCount < 8) {
        const int32_t ch = m_source ? m_source->ReadByte() : -1;
        if (ch < 0) {
            // A source that ends without saying so counts as ended.
            m_status = m_source && m_source->GetStatus() != 0 ? m_source->GetStatus() : 1;
            break;
        }
        const int16_t value = ch < 128 ? table.value[ch] : kInvalid;
        if (m_padding) {
            // Line ends and blanks may follow the padding (the line-mode writer ends its last
            // line after it); anything else means the text goes on after its end.
            if (ch != '=' && ch != '\r' && ch != '\n' && ch != ' ' && ch != '\t')
                m_status = ZTErr::FLT_SYNTAX;
        } else if (value >= 0) {
            // At most 12 bits are pending here, so the mask removes only bits of bytes already
            // returned.
            acc = ((acc << 6) | static_cast<uint32_t>(value)) & 0xFFFF;
            m_bitCount = static_cast<uint16_t>(m_bitCount + 6);
        } else if (value == kPad) {
            // The loop then runs on to the source's end, checking what follows; the bits still
            // held are dropped.
            m_padding = 1;
        } else if (value != kSkip) {
            m_status = ZTErr::FLT_SYNTAX;
        }
    }
    m_bits = static_cast<int16_t>(acc);
    if (m_status != 0)
        return -1;
    // 'T' and 'W' give 12 bits: the upper 8 are returned as 0x4D and the lower 4 wait for the next
    // byte.
    m_bitCount = static_cast<uint16_t>(m_bitCount - 8);
    const int32_t byte = static_cast<int32_t>((acc >> m_bitCount) & 0xFF);
    m_bits = static_cast<int16_t>(acc & 0x3F);
    return byte;
}

int16_t ZTBase64Reader::Read(void *dest, int16_t count) {
    uint8_t *out = static_cast<uint8_t *>(dest);
    int16_t got = 0;
    while (m_status == 0 && got < count) {
        const int32_t byte = ReadByte();
        if (byte < 0)
            break;
        out[got++] = static_cast<uint8_t>(byte);
    }
    if (got == count && count > 0)
        return got;
    // A plain end returns the bytes read so far; after a syntax error the result is -1 even if
    // some were stored.
    if (m_status == 1 && got > 0)
        return got;
    return -1;
}

// --- Text form ---------------------------------------------------------------------------

ZTString ZTBase64EncodeText(const ZTString &bytes) {
    const uint8_t *in = reinterpret_cast<const uint8_t *>(bytes.GetText());
    const uint32_t n = bytes.GetLength();
    std::string out;
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((n + 2) / 3 * 4);
    for (uint32_t k = 0; k < n; k += 3) {
        const uint32_t left = n - k;
        const uint32_t group = (uint32_t(in[k]) << 16) | (left > 1 ? uint32_t(in[k + 1]) << 8 : 0u) |
                               (left > 2 ? uint32_t(in[k + 2]) : 0u);
        out += kTextAlphabet[(group >> 18) & 0x3F];
        out += kTextAlphabet[(group >> 12) & 0x3F];
        out += left > 1 ? kTextAlphabet[(group >> 6) & 0x3F] : '!';
        out += left > 2 ? kTextAlphabet[group & 0x3F] : '!';
    }
    // A result too long for a string comes back empty rather than cut off.
    if (out.size() > ZTStringMaxLength)
        return ZTString();
    return ZTString(out.c_str(), static_cast<uint16_t>(out.size()));
}

ZTString ZTBase64DecodeText(const ZTString &text) {
    uint32_t n = text.GetLength();
    const char *in = text.GetText();
    // Two '!' at most are padding; a third stays in the text and makes the lookup below reject all
    // of it.
    for (int pad = 0; pad < 2 && n > 0 && in[n - 1] == '!'; ++pad)
        --n;
    std::string out;
    uint32_t acc = 0;
    uint32_t bits = 0;
    for (uint32_t k = 0; k < n; ++k) {
        const int32_t value = TextValue(in[k]);
        if (value < 0)
            return ZTString();
        acc = ((acc << 6) | static_cast<uint32_t>(value)) & 0xFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return ZTString(out.c_str(), static_cast<uint16_t>(out.size()));
}
