/*
 * Translates single XPress-style values into the host's: colour names and colour value texts,
 * frame styles, arrow ends, corner shapes, languages and special characters. The functions keep no
 * state and hand their results back through reference parameters. What the return value means
 * differs between them, and in several cases an output is filled in although the result is false,
 * or left empty although it is true. For colours, the definition is looked up under the original
 * name before that name is replaced by the host's.
 */
#include "interchange/xpimport/XpValueMapping.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"

#include <cstring>

namespace {

struct ColorName {
    const char *xpress; // Windows-1252 bytes
    const char *host;
};

// Names are compared whole and with case, so "red" is not found; a name without an entry, such as
// "Black", passes unchanged. A hex escape swallows every hex digit after it: in "Gr\xFCn" the n
// ends it, but a name going on with a letter from a to f would need a split literal.
constexpr ColorName kColorNames[] = {
    {"White", "Paper"},
    {"Red", "C=15 M=100 Y=100 K=0"},
    {"Green", "C=75 M=5 Y=100 K=0"},
    {"Blue", "C=100 M=90 Y=10 K=0"},
    {"Cyan", "C=100 M=0 Y=0 K=0"},
    {"Magenta", "C=0 M=100 Y=0 K=0"},
    {"Yellow", "C=0 M=0 Y=100 K=0"},
    {"Keine", "None"},
    {"Wei\xDF", "Paper"},
    {"Schwarz", "Black"},
    {"Passkreuze", "Registration"},
    {"Rot", "C=15 M=100 Y=100 K=0"},
    {"Gr\xFCn", "C=75 M=5 Y=100 K=0"},
    {"Blau", "C=100 M=90 Y=10 K=0"},
    {"Gelb", "C=0 M=0 Y=100 K=0"},
};

// The first definition with the name decides; a later duplicate is not tried even if the first
// fails to parse. The record is written only on success.
bool ParseDefinition(const ZTWString &name, const std::vector<XpColorDefinition> &definitions, XpColorRecord &record) {
    for (const XpColorDefinition &definition : definitions) {
        if (definition.name.GetLength() != name.GetLength() || !(definition.name == name))
            continue;
        int32_t model = 0;
        std::vector<double> values;
        if (!XpParseColorValues(definition.valueText, model, values))
            return false;
        // The number of values has to fit the model: three for 5, four for 6.
        if ((model == 5 && values.size() == 3) || (model == 6 && values.size() == 4)) {
            record.model = model;
            record.values = values;
            return true;
        }
        return false;
    }
    return false;
}

} // namespace

// Returns whether a definition filled the record, not whether the name was replaced. "Rot" without
// definitions becomes "C=15 M=100 Y=100 K=0" and the result is still false.
bool XpMapColorName(ZTWString &name, const std::vector<XpColorDefinition> *definitions, XpColorRecord *record) {
    bool parsed = false;
    if (definitions && record)
        parsed = ParseDefinition(name, *definitions, *record);
    const ZTString bytes = ZTWideToString(name, ZTCodePageMerged);
    // A unit the code page lacks became '?': such a name matches no entry, since none holds one.
    for (const ColorName &entry : kColorNames) {
        // The length test is needed because strcmp stops at the first zero byte and would accept a
        // name that goes on behind one.
        if (bytes.GetLength() == std::strlen(entry.xpress) && std::strcmp(bytes.GetText(), entry.xpress) == 0) {
            name = ZTStringToWide(entry.host, ZTCodePageMerged);
            break;
        }
    }
    return parsed;
}

// Reads a text made of the prefix QRGB or QCMK and a run of values without separators: "QRGB!#!"
// gives model 5 with 0, 1 and 0. A bare prefix succeeds with no values, so the caller has to check
// their number. After a failure, values may hold those read so far.
bool XpParseColorValues(const ZTWString &text, int32_t &model, std::vector<double> &values) {
    values.clear();
    const int32_t length = text.GetLength();
    if (length < 4)
        return false;
    const char16_t *units = text.GetText();
    if (units[0] != u'Q')
        return false;
    if (units[1] == u'R' && units[2] == u'G' && units[3] == u'B')
        model = 5;
    else if (units[1] == u'C' && units[2] == u'M' && units[3] == u'K')
        model = 6;
    else
        return false;
    // The 64 characters from 63 to 126 serve as digits 0 to 63.
    auto inRange = [](char16_t c) { return c >= 63 && c <= 126; };
    int32_t i = 4;
    while (i < length) {
        const char16_t c = units[i];
        if (c == 33) {
            values.push_back(0.0);
            ++i;
        } else if (c == 35) {
            values.push_back(1.0);
            // The short form for 0.5 must be tried before the three-digit form, since 63 is also a
            // valid digit. The two cannot be confused, because 37 is not one.
            ++i;
        } else if (c == 63 && i + 1 < length && units[i + 1] == 37) {
            values.push_back(0.5);
            i += 2;
        } else {
            if (i + 2 >= length || !inRange(units[i]) || !inRange(units[i + 1]) || !inRange(units[i + 2]))
                return false;
            const double value =
                ((units[i] - 63) * 4096.0 + (units[i + 1] - 63) * 64.0 + (units[i + 2] - 63)) / 65536.0;
            if (value > 1.0)
                return false;
            values.push_back(value);
            i += 3;
        }
    }
    return true;
}

// An unknown style gives 0 and false. Style 3 gives dotted and false, so a caller that tests the
// result and one that only reads strokeType treat it differently.
bool XpMapFrameStyle(int32_t style, int32_t &strokeType) {
    strokeType = 0;
    switch (style) {
    case 0:
        strokeType = XpStrokeSolid;
        return true;
    case 1:
        strokeType = XpStrokeDashed;
        return true;
    case 2:
        strokeType = XpStrokeDotted;
        return true;
    case 3:
        strokeType = XpStrokeDotted;
        return false; // written, but the style has no host form
    case 4:
        strokeType = XpStrokeDashDot;
        return true;
    case 5:
        strokeType = XpStrokeThinThin;
        return true;
    case 6:
        strokeType = XpStrokeThickThin;
        return true;
    case 7:
        strokeType = XpStrokeThinThick;
        return true;
    case 8:
        strokeType = XpStrokeThickThick;
        return true;
    case 9:
        strokeType = XpStrokeThinThickThin;
        return true;
    case 10:
        strokeType = XpStrokeThickThinThick;
        return true;
    default:
        return false;
    }
}

// Only the low byte counts: 0x105 is read as 5 and puts an arrow on both ends. An unknown code
// leaves both ends at 0.
bool XpMapArrowEnds(int32_t code, int32_t &start, int32_t &end) {
    start = 0;
    end = 0;
    switch (code & 0xFF) {
    case 0:
        return true;
    case 1:
    case 3:
        end = XpLineEndArrow;
        return true;
    case 2:
    case 4:
        start = XpLineEndArrow;
        return true;
    case 5:
        start = XpLineEndArrow;
        end = XpLineEndArrow;
        return true;
    default:
        return false;
    }
}

// Shapes other than 7 and 8 give corner 0 and false. The result relies on both corner constants
// being nonzero.
bool XpMapCornerShape(uint8_t shape, int32_t &corner) {
    corner = shape == 7 ? XpCornerInverseRounded : shape == 8 ? XpCornerInset : 0;
    return corner != 0;
}

// The name goes before the number: "Deutsch" with number 70 gives "German: Traditional", not the
// reformed one. "US" returns true with an empty hostName, so true does not promise a name. Since
// hostName is emptied first, it must not be the same object as name.
bool XpMapLanguage(int32_t number, const ZTWString &name, ZTWString &hostName) {
    hostName = ZTWString();
    if (name == ZTWString(u"Deutsch")) {
        hostName = ZTWString(u"German: Traditional");
        return true;
    }
    if (name == ZTWString(u"US"))
        return true;
    const char16_t *mapped = nullptr;
    switch (number) {
    case 1:
        mapped = u"French";
        break;
    case 2:
        mapped = u"English: UK";
        break;
    case 3:
        mapped = u"German: Traditional";
        break;
    case 4:
        mapped = u"Italian";
        break;
    case 5:
        mapped = u"Dutch";
        break;
    case 7:
        mapped = u"Swedish";
        break;
    case 8:
        mapped = u"Spanish: Castilian";
        break;
    case 9:
        mapped = u"Danish";
        break;
    case 12:
        mapped = u"Norwegian: Nynorsk";
        break;
    case 19:
        mapped = u"German: Swiss";
        break;
    case 70:
        mapped = u"German: Reformed";
        break;
    default:
        return false;
    }
    hostName = ZTWString(mapped);
    return true;
}

// A result of 0 means that the code yields no character. The two kinds are reset on each call and
// tell apart codes that share a character: 1, 2 and 3 all return 0x18, with page number kinds 1, 0
// and 2.
char16_t XpMapSpecialChar(char16_t code, bool &noBreak, int32_t &breakKind, int32_t &pageNumberKind) {
    breakKind = 0;
    pageNumberKind = 0;
    // Clears the flag once a non-breaking form is used, so 32 with the flag set returns 0xA0 and
    // leaves noBreak false. Other codes leave the flag as it was, and the caller can see that it
    // is still pending.
    auto noBreakForm = [&noBreak](char16_t withFlag, char16_t without) {
        if (!noBreak)
            return without;
        noBreak = false;
        return withFlag;
    };
    switch (code) {
    case 0:
    case 4:
    case 6:
    case 8:
    case 14:
        return 0;
    case 1:
        pageNumberKind = 1;
        return 0x18;
    case 2:
        return 0x18;
    case 3:
        pageNumberKind = 2;
        return 0x18;
    case 5:
        return 0x04;
    case 7:
        return 0x0A;
    case 9:
        return noBreakForm(0x08, 0x09);
    case 10:
    case 13:
        return code;
    case 11:
        breakKind = 1;
        return 0x0D;
    case 12:
        breakKind = 3;
        return 0x0D;
    case 15:
        return 0x2005;
    case 16:
        return 0x2008;
    case 29:
        return 0x200B;
    case 30:
        return 0x07;
    case 31:
        return 0xAD;
    case 32:
        return noBreakForm(0xA0, 0x20);
    case 45:
        return noBreakForm(0x2011, 0x2D);
    case 160:
        return 0x2002;
    default:
        // The remaining control codes 17 to 28 are dropped; any other code stands for itself.
        return code >= 17 && code <= 28 ? 0 : code;
    }
}
