#include "base/core/misc/PwCrypt.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/Memory.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The stored forms depend on every value below: changing one makes existing scrambled texts
// unreadable.

// Ten digits, 52 letters and 17 punctuation marks.
constexpr char kAdmissible[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&()*+-./:;=?@";
static_assert(sizeof(kAdmissible) == 80, "79 admissible characters");

// Each admissible character and the 0 byte, up to four times each.
constexpr int32_t kIndexCount = 141;
constexpr char kIndexTable[kIndexCount] = {
    'z', 'X', 'R', '?', 'Z', '=', 'M',  'm', 'q', '8', 'F', '\0', 'Q', '?', '%', 'h', 'D', 'c', 'G', 'j', 'P',
    'p', 'h', '7', '(', 'b', '3', 'V',  'k', '/', '$', 'T', 's',  ';', '2', '.', '!', 'U', 'E', ')', ')', 'F',
    'C', 'A', '&', 'j', 't', 'N', 'n',  'J', '.', 'p', 'Y', '0',  '?', 'Q', 'g', 'd', '5', 'X', 'g', 'o', '*',
    'f', 'P', 'u', 'c', 's', 'f', 'R',  'L', 'O', 'k', '0', 'g',  'C', 'E', 'l', '/', '?', 'g', 'v', 'A', '-',
    '7', 'r', 'm', '=', 'N', 'q', 'T',  '@', 'k', 'K', 'S', 'a',  'T', '6', 'm', 'x', 'u', 'i', 'e', 'U', '3',
    'H', 'p', 'J', 'V', 'w', 'q', '\0', '1', 'X', '3', '7', 'c',  'l', 'W', '&', '9', '7', 'Z', 'l', 'I', 'N',
    '+', 'B', 'x', 'c', '6', '#', 'y',  '4', 'l', '2', 'r', 'r',  'J', ':', 'F'};

constexpr int32_t kPaddingCount = 54;
constexpr char kPadding[] = "6raP0vaNNWm5LC0gJaD-f#liWlRHo/iK@Y1zep8VptXbaLx)zx:jf+";
static_assert(sizeof(kPadding) == kPaddingCount + 1, "54 padding characters");

// One letter per nibble value; none of them is a hexadecimal digit.
constexpr char kNibbles[] = "GHJKLMNPQRSTUVWX";
static_assert(sizeof(kNibbles) == 17, "16 nibble letters");

bool IsAdmissible(char c) {
    return c != '\0' && std::strchr(kAdmissible, c) != nullptr;
}

int32_t NibbleValue(char c) {
    const char *at = c ? std::strchr(kNibbles, c) : nullptr;
    return at ? static_cast<int32_t>(at - kNibbles) : -1;
}

int32_t HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A character of the plain text read as a signed byte, without its sign.
int32_t Magnitude(const char *text, int32_t length, int32_t index) {
    return index < length ? std::abs(static_cast<int32_t>(static_cast<signed char>(text[index]))) : 0;
}

} // namespace

PwCrypt::PwCrypt(int32_t size) : m_size(size), m_block(size / 2) {
    const std::size_t bytes = static_cast<std::size_t>(size > 0 ? size : 0) + 1;
    m_work = static_cast<uint8_t *>(psys::Alloc(bytes));
    m_output = static_cast<char *>(psys::Alloc(bytes));
    const std::string key = ZTCipherKeyText();
    m_keyError = ZTRC4SetKey(m_keyed, reinterpret_cast<const uint8_t *>(key.data()), static_cast<int32_t>(key.size()));
}

PwCrypt::~PwCrypt() {
    // The buffers held a secret.
    if (m_work)
        std::memset(m_work, 0, static_cast<std::size_t>(m_size > 0 ? m_size : 0) + 1);
    if (m_output)
        std::memset(m_output, 0, static_cast<std::size_t>(m_size > 0 ? m_size : 0) + 1);
    psys::Free(m_work);
    psys::Free(m_output);
}

void PwCrypt::BuildBlock(const char *text, int32_t length) {
    int32_t c = Magnitude(text, length, 1) + 2 * Magnitude(text, length, 2);
    std::memcpy(m_work, text, static_cast<std::size_t>(length));
    m_work[length] = 0;
    for (int32_t pos = length + 1; pos < m_block; ++pos) {
        c = (c + 1) % kPaddingCount;
        m_work[pos] = static_cast<uint8_t>(kPadding[c]);
    }
}

int32_t PwCrypt::StreamBlock() {
    if (m_keyError)
        return m_keyError;
    ZTRC4State state = m_keyed;
    return ZTRC4Transform(state, m_work, m_block, m_work);
}

int32_t PwCrypt::Encrypt(const ZTString &plain, ZTString &out) {
    const char *text = plain.GetText();
    const int32_t length = plain.GetLength();
    bool admissible = true;
    for (int32_t k = 0; k < length && admissible; ++k)
        admissible = IsAdmissible(text[k]);

    if (admissible) {
        // Form A: indexes into the table, written as hexadecimal digits.
        if (!m_work || !m_output)
            return ZTErr::ALLOCERR;
        if (length + 1 > m_block)
            return ZTErr::CRYPT_INPUTTOOLONG;
        out.Empty();
        if (m_keyError)
            return m_keyError;
        BuildBlock(text, length);
        m_searchOffset =
            (Magnitude(text, length, 0) + 2 * Magnitude(text, length, 1) + Magnitude(text, length, 2)) % kIndexCount;
        for (int32_t pos = 0; pos < m_block; ++pos) {
            const char wanted = static_cast<char>(m_work[pos]);
            int32_t found = -1;
            for (int32_t step = 0; step < kIndexCount && found < 0; ++step) {
                const int32_t at = (m_searchOffset + step) % kIndexCount;
                if (kIndexTable[at] == wanted)
                    found = at;
            }
            if (found < 0)
                return ZTErr::CRYPT_ILLEGALCHAR;
            m_work[pos] = static_cast<uint8_t>(found);
            m_searchOffset = found;
        }
        if (const int32_t err = StreamBlock())
            return err;
        static const char hex[] = "0123456789ABCDEF";
        for (int32_t pos = 0; pos < m_block; ++pos) {
            m_output[2 * pos] = hex[m_work[pos] >> 4];
            m_output[2 * pos + 1] = hex[m_work[pos] & 0x0F];
        }
    } else {
        // Form B: the bytes themselves, one letter per nibble.
        out.Empty();
        if (!m_work || !m_output)
            return ZTErr::ALLOCERR;
        if (length + 1 > m_block)
            return ZTErr::CRYPT_INPUTTOOLONG;
        BuildBlock(text, length);
        if (const int32_t err = StreamBlock())
            return err;
        for (int32_t pos = 0; pos < m_block; ++pos) {
            m_output[2 * pos] = kNibbles[m_work[pos] >> 4];
            m_output[2 * pos + 1] = kNibbles[m_work[pos] & 0x0F];
        }
    }
    out.AssignCount(m_output, static_cast<uint16_t>(2 * m_block));
    return 0;
}

int32_t PwCrypt::Decrypt(const ZTString &scrambled, ZTString &out) {
    out.Empty();
    if (!m_work || !m_output)
        return ZTErr::ALLOCERR;
    const char *text = scrambled.GetText();
    const int32_t length = scrambled.GetLength();
    if (length > m_size)
        return ZTErr::CRYPT_INPUTTOOLONG;
    if (length < m_size)
        return ZTErr::CRYPT_PW_TOOSHORT;

    const bool formB = length > 0 && NibbleValue(text[0]) >= 0;
    for (int32_t pos = 0; pos < m_block; ++pos) {
        const int32_t high = formB ? NibbleValue(text[2 * pos]) : HexValue(text[2 * pos]);
        const int32_t low = formB ? NibbleValue(text[2 * pos + 1]) : HexValue(text[2 * pos + 1]);
        if (high < 0 || low < 0)
            return ZTErr::CRYPT_ILLEGALCHAR;
        m_work[pos] = static_cast<uint8_t>(high << 4 | low);
    }
    if (const int32_t err = StreamBlock())
        return err;

    int32_t count = 0;
    for (; count < m_block; ++count) {
        uint8_t byte = m_work[count];
        if (!formB) {
            if (byte >= kIndexCount)
                return ZTErr::CRYPT_ILLEGALCHAR;
            byte = static_cast<uint8_t>(kIndexTable[byte]);
        }
        if (byte == 0)
            break;
        m_output[count] = static_cast<char>(byte);
    }
    out.AssignCount(m_output, static_cast<uint16_t>(count));
    return 0;
}
