/*
 * Turns a name into a file name byte by byte through one replacement table for Western text.
 * ZTSafeFileName first splits off a short extension that the table leaves unchanged, fills the
 * rest up to the remaining budget and puts the extension back, so cutting a long name does not
 * lose it. The wide variant runs through the 8-bit one, and ZTFileNameCharEntry gives other code
 * the same table.
 */
#include "base/core/string/ZTSafeFileName.h"

#include "base/core/string/ZTCodePage.h"

#include <array>

namespace {

constexpr uint16_t kMaxFileName = 255;

// One-character texts for the ASCII bytes that stay as they are.
struct SingleChar {
    char text[2];
};
// The second character of each entry stays zero from the initialisation and ends the text. Static
// storage keeps the pointers returned by Replacement valid.
constexpr std::array<SingleChar, 128> kSingleChars = [] {
    std::array<SingleChar, 128> a{};
    for (int i = 0; i < 128; ++i)
        a[i].text[0] = static_cast<char>(i);
    return a;
}();

// The replacement of one Western byte; null when the byte is dropped.
const char *Replacement(uint8_t b) {
    // Byte 127 lies outside this range and has no case further down, so it is dropped like the
    // controls.
    if (b >= 32 && b <= 126) {
        switch (b) {
        case '"':
        case '$':
        case '*':
        case '/':
        case ':':
        case '?':
        case '\\':
        case '|':
            return "_";
        case '`':
            return "'";
        default:
            return kSingleChars[b].text;
        }
    }
    // The letter ranges leave out 0xC4, 0xD6, 0xDC and their lower-case partners, which become two
    // letters in the switch below.
    if (b >= 0xC0 && b <= 0xC3)
        return "A";
    if (b >= 0xC8 && b <= 0xCB)
        return "E";
    if (b >= 0xCC && b <= 0xCF)
        return "I";
    if ((b >= 0xD2 && b <= 0xD5) || b == 0xD8)
        return "O";
    if (b >= 0xD9 && b <= 0xDB)
        return "U";
    if (b >= 0xE0 && b <= 0xE3)
        return "a";
    if (b >= 0xE8 && b <= 0xEB)
        return "e";
    if (b >= 0xEC && b <= 0xEF)
        return "i";
    if ((b >= 0xF2 && b <= 0xF5) || b == 0xF8)
        return "o";
    if (b >= 0xF9 && b <= 0xFB)
        return "u";
    switch (b) {
    case 0x88:
        return "^";
    case 0x8A:
        return "S";
    case 0x9A:
        return "s";
    case 0x8B:
        return "<";
    case 0x9B:
        return ">";
    case 0x8C:
        return "OE";
    case 0x9C:
        return "oe";
    case 0x96:
    case 0x97:
    case 0xAD:
    case 0xAF:
        return "-";
    case 0x9F:
    case 0xDD:
        return "Y";
    case 0xFD:
    case 0xFF:
        return "y";
    case 0xA0:
        return " ";
    case 0xAB:
        return "<<";
    case 0xBB:
        return ">>";
    case 0xB1:
        return "+-";
    case 0xC5:
        return "A";
    case 0xC4:
        return "Ae";
    case 0xC6:
        return "AE";
    case 0xC7:
        return "C";
    case 0xE7:
        return "c";
    case 0xD0:
        return "D";
    case 0xD1:
        return "N";
    case 0xF1:
        return "n";
    case 0xD6:
        return "Oe";
    case 0xDC:
        return "Ue";
    case 0xDF:
        return "ss";
    case 0xE5:
        return "a";
    case 0xE4:
        return "ae";
    case 0xE6:
        return "ae";
    case 0xF6:
        return "oe";
    case 0xFC:
        return "ue";
    default:
        return nullptr;
    }
}

// An extension is kept when it has 1 to 3 characters after the full stop, each one
// printable up to 'z' and left alone by the replacement table.
bool KeepExtension(const char *ext, uint16_t length) {
    // The length includes the full stop, hence 2 to 4 for 1 to 3 characters.
    if (length < 2 || length > 4)
        return false;
    for (uint16_t i = 1; i < length; ++i) {
        const auto b = static_cast<uint8_t>(ext[i]);
        if (b < 32 || b > 122)
            return false;
        const char *r = Replacement(b);
        // In ".a?b" the "?" would become "_", so the ending is not kept apart and goes through the
        // table with the rest of the name.
        if (!r || r[0] != static_cast<char>(b) || r[1] != 0)
            return false;
    }
    return true;
}

} // namespace

ZTString ZTSafeFileName(const ZTString &name) {
    const char *text = name.GetText();
    uint16_t nameLength = name.GetLength();
    ZTString extension;
    const uint16_t dot = name.FindLastChar('.');
    if (dot != ZTString::npos && KeepExtension(text + dot, nameLength - dot)) {
        extension = name.Mid(dot);
        nameLength = dot;
    }
    // With ".txt" set aside, 251 characters remain for the name. For a name that is just ".txt"
    // the loop has nothing to do and the extension is the whole result.
    const uint16_t budget = kMaxFileName - extension.GetLength();
    ZTString result;
    for (uint16_t i = 0; i < nameLength && result.GetLength() < budget; ++i) {
        const auto b = static_cast<uint8_t>(text[i]);
        if (b < 32)
            continue;
        if (const char *r = Replacement(b))
            result.Append(r);
    }
    // A two-letter replacement can overshoot by one: at 250 of 251 characters, "Ae" makes 252 and
    // the last letter is cut.
    if (result.GetLength() > budget)
        result.Delete(budget, ZTString::npos);
    result.Append(extension);
    return result;
}

const char *ZTFileNameCharEntry(uint8_t westernByte) {
    return Replacement(westernByte);
}

ZTWString ZTSafeFileNameW(const ZTWString &name) {
    // The 8-bit result is pure ASCII, so it can be decoded as Western although the merged table
    // encoded it. A character without a byte arrives as a question mark and leaves as "_".
    return ZTStringToWide(ZTSafeFileName(ZTWideToString(name, ZTCodePageMerged)), ZTCodePageWestern);
}

int32_t ZTNativeFileName(const ZTString &path, ZTString &out) {
    out = path;
    return 0;
}
