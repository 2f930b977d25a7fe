/*
 * Turns attributes into display text and edited text back into attribute values. Both directions
 * find the attribute's id in the catalogue of the current host kind, take the display marks from
 * that row and then branch on the stored type of the attribute. Labels, yes/no words and flag
 * names come from one lookup, so parsing compares against the words that display writes; the host
 * kind and the text handler's language must therefore be the same on the way out and back. Types
 * without a branch of their own are handed to the hook slots.
 */
#include "ix/objects/IxAttributeText.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxHostKind.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <string>
#include <system_error>

// Constant initialisation makes the slots ready before any dynamic initialiser runs, so a library
// can fill them at start-up whatever the order in which the units are initialised.
constinit ZTHookSlot<IxAttributeValueText> InAttributeValueTextSlot("InAttributeValueTextSlot");
constinit ZTHookSlot<IxAttributeSetValueText> InAttributeSetValueTextSlot("InAttributeSetValueTextSlot");
constinit ZTHookSlot<IxAttributeValueText> XpAttributeValueTextSlot("XpAttributeValueTextSlot");

namespace {

// The framework's texts of block 2 that attribute names and values use; the English text
// stands in while no text handler answers.
constexpr int32_t kTextYes = 0x20002;
constexpr int32_t kTextNo = 0x20003;
constexpr int32_t kTextFont = 0x20027;
constexpr int32_t kTextFontSize = 0x20028;
constexpr int32_t kTextColor = 0x20029;
constexpr int32_t kTextShade = 0x2002A;
constexpr int32_t kTextHScale = 0x2002B;
constexpr int32_t kTextVScale = 0x2002C;
constexpr int32_t kTextTracking = 0x2002D;
constexpr int32_t kTextBaseline = 0x2002E;
constexpr int32_t kTextCharStyle = 0x2002F;
constexpr int32_t kTextFontFace = 0x20031;
constexpr int32_t kTextLanguage = 0x20032;
constexpr int32_t kTextLigatures = 0x20033;
constexpr int32_t kTextOtfContextual = 0x20034;
constexpr int32_t kTextOtfProportional = 0x20035;
constexpr int32_t kTextPlain = 0x20036;

// How a value shows.
constexpr uint8_t kPoints = 0x1;  // "pt" after the number
constexpr uint8_t kPercent = 0x2; // times 100, "%" after the number
constexpr uint8_t kYesNo = 0x4;   // "Yes" or "No"
constexpr uint8_t kNoValue = 0x8; // a value meaning "none", shown and parsed as "No"

// The two "none" values are whole numbers that a double holds exactly, so DoubleText can test them
// with ==. Without that test a shade of -1.0 would show as "-100%" and an offset of -9999.0 as
// "-9999pt".
constexpr double kNoShade = -1.0;
constexpr double kNoOffset = -9999.0;

// One attribute the catalogue can name. noValue is read only when marks contains kNoValue; in the
// other rows its 0.0 has no meaning.
struct CatalogueEntry {
    int32_t id;
    int32_t code; // text of block 2, 0 when only the English name is known here
    const char16_t *name;
    uint8_t marks;
    double noValue;
};

// The marks act by stored type: kPoints, kPercent and kNoValue on Double values, kYesNo on Char
// and Short values. A mark on a row whose attribute has another type changes nothing. FindEntry
// takes the first row with a matching id, so ids must stay unique, while the order of rows is
// free.
constexpr CatalogueEntry kHostCatalogue[] = {
    {517, kTextCharStyle, u"Character style", 0, 0.0},
    {6913, kTextColor, u"Color", 0, 0.0},
    {6914, kTextFontFace, u"Font face", 0, 0.0},
    {6915, kTextFontSize, u"Font size", kPoints, 0.0},
    {6918, kTextHScale, u"Horizontal scale", kPercent, 0.0},
    {6919, 0, u"Kerning method", 0, 0.0},
    {6920, kTextLigatures, u"Ligatures", kYesNo, 0.0},
    {6921, 0, u"Page number", 0, 0.0},
    {6922, 0, u"Outline", 0, 0.0},
    {6923, kTextTracking, u"Tracking", kPoints, 0.0},
    {6928, kTextBaseline, u"Baseline shift", kPoints, 0.0},
    {6929, 0, u"Caps", 0, 0.0},
    {6930, 0, u"Stroke color", 0, 0.0},
    {6931, 0, u"Kerning", kPoints, 0.0},
    {6933, kTextVScale, u"Vertical scale", kPercent, 0.0},
    {6939, 0, u"Leading", kPoints, 0.0},
    {6941, kTextLanguage, u"Language", 0, 0.0},
    {6948, 0, u"No breaking", 0, 0.0},
    {6954, 0, u"Underline", 0, 0.0},
    {6955, kTextFont, u"Font", 0, 0.0},
    {6956, 0, u"Opentype figure style", 0, 0.0},
    {6972, 0, u"Position", 0, 0.0},
    {6973, 0, u"Strike through", 0, 0.0},
    {6974, 0, u"Character hang", 0, 0.0},
    {6975, 0, u"Alternate character", 0, 0.0},
    {6977, 0, u"Stroke color shade", kPercent | kNoValue, kNoShade},
    {6978, kTextShade, u"Color shade", kPercent | kNoValue, kNoShade},
    {6979, 0, u"Strokeoverprint", kYesNo, 0.0},
    {6980, 0, u"Overprint", kYesNo, 0.0},
    {6981, 0, u"Stroke gradient angle", 0, 0.0},
    {6982, 0, u"Gradient angle", 0, 0.0},
    {6983, 0, u"Stroke gradient length", kPoints, 0.0},
    {6984, 0, u"Gradient length", kPoints, 0.0},
    {6985, 0, u"Stroke gradient center", kPoints, 0.0},
    {6987, 0, u"Skew angle", 0, 0.0},
    {7006, 0, u"Special glyph", 0, 0.0},
    {7007, 0, u"Highlight angle", 0, 0.0},
    {7008, 0, u"Highlight length", kPoints, 0.0},
    {7009, 0, u"Stroke hilite angle", 0, 0.0},
    {7010, 0, u"Stroke Highlight length", kPoints, 0.0},
    {7011, 0, u"Force vertical glyphs", 0, 0.0},
    {7018, 0, u"Next page", 0, 0.0},
    {7020, 0, u"Opentype ordinal", kYesNo, 0.0},
    {7021, 0, u"Open type fractions", kYesNo, 0.0},
    {7022, 0, u"Opentype discretionaly ligaturen", kYesNo, 0.0},
    {7023, 0, u"Opentype titling alternates", kYesNo, 0.0},
    {7034, 0, u"Opentype stylistic alternates", 0, 0.0},
    {7052, kTextOtfContextual, u"Opentype contextual alternates", kYesNo, 0.0},
    {7053, 0, u"Underline color", 0, 0.0},
    {7054, 0, u"Underline gap color", 0, 0.0},
    {7055, 0, u"Underline gap overprint", kYesNo, 0.0},
    {7056, 0, u"Underline gap shade", kPercent | kNoValue, kNoShade},
    {7057, 0, u"Underline gap offset", kPoints | kNoValue, kNoOffset},
    {7058, 0, u"Underline overprint", kYesNo, 0.0},
    {7059, 0, u"Underline shade", kPercent | kNoValue, kNoShade},
    {7060, 0, u"Underline weight offset", kPoints | kNoValue, kNoOffset},
    {7061, 0, u"Underline type", 0, 0.0},
    {7062, 0, u"Strike through color", 0, 0.0},
    {7063, 0, u"Strike through gap color", 0, 0.0},
    {7064, 0, u"Strike trough gap overprint", kYesNo, 0.0},
    {7065, 0, u"Strike through gap shade", kPercent | kNoValue, kNoShade},
    {7066, 0, u"Strike through offset", kPoints | kNoValue, kNoOffset},
    {7067, 0, u"Strike trough overprint", kYesNo, 0.0},
    {7068, 0, u"Strike through shade", kPercent | kNoValue, kNoShade},
    {7069, 0, u"Strike through type", 0, 0.0},
    {7070, 0, u"Strike through weight offset", kPoints | kNoValue, kNoOffset},
    {7114, 0, u"Opentype swash", kYesNo, 0.0},
    {16999, 0, u"Rotate angle", 0, 0.0},
    {17044, 0, u"H/V Kana Alternates", kYesNo, 0.0},
    {17045, kTextOtfProportional, u"Opentype proportional", kYesNo, 0.0},
    {17046, 0, u"Open type italics", kYesNo, 0.0},
    {17047, 0, u"Leading model", 0, 0.0},
    {17055, 0, u"Component model", 0, 0.0},
    {17059, 0, u"Scale affects line height", kPoints, 0.0},
    {17062, 0, u"Grid Tracking", kPoints, 0.0},
};

// The XPress-style model's font attribute (id 2): a word of style flags.
constexpr int32_t kXpFontAttributes = 2;

// Ids here are numbered apart from the host catalogue, so an id means something only together with
// the host kind. Names need not be unique: 16 and 23 show the same one, so a name cannot be mapped
// back to an id.
constexpr CatalogueEntry kXpCatalogue[] = {
    {1, kTextFont, u"Font", 0, 0.0},
    {kXpFontAttributes, 0, u"Font attributes", 0, 0.0},
    {3, kTextFontSize, u"Font size", kPoints, 0.0},
    {4, kTextHScale, u"Horizontal scale", kPercent, 0.0},
    {5, kTextColor, u"Color", 0, 0.0},
    {6, 0, u"Trapping", 0, 0.0},
    {7, kTextShade, u"Color shade", kPercent, 0.0},
    {8, 0, u"Kerning", 0, 0.0},
    {9, kTextTracking, u"Tracking", kPoints, 0.0},
    {10, kTextBaseline, u"Baseline shift", kPoints, 0.0},
    {12, 0, u"Custom trapping", 0, 0.0},
    {13, kTextVScale, u"Vertical scale", kPercent, 0.0},
    {14, 0, u"Sending", kYesNo, 0.0},
    {15, 0, u"Right to left", kYesNo, 0.0},
    {16, kTextOtfContextual, u"Opentype contextual alternates", kYesNo, 0.0},
    {17, 0, u"Font set size", 0, 0.0},
    {18, 0, u"Font set ID", 0, 0.0},
    {19, 0, u"Script", 0, 0.0},
    {20, kTextCharStyle, u"Character style", 0, 0.0},
    {22, 0, u"Cancel Sending", kYesNo, 0.0},
    {23, kTextOtfContextual, u"Opentype contextual alternates", kYesNo, 0.0},
    {24, 0, u"Glyph shape", kYesNo, 0.0},
    {25, 0, u"Opacity", kPercent, 0.0},
    {26, kTextLanguage, u"Language", 0, 0.0},
    {27, 0, u"Open type", 0, 0.0},
    {28, kTextLigatures, u"Ligatures", 0, 0.0},
    {29, 0, u"Blendmode", 0, 0.0},
};

// One style bit and its label. The English labels start with a blank and a plus, so they can be
// joined without a separator.
struct FontFlag {
    int32_t bit;
    int32_t code;
    const char16_t *text;
};

// In the order the texts are appended.
constexpr FontFlag kFontFlags[] = {
    {0x1, 0x20037, u" +Bold"},
    {0x2, 0x20038, u" +Italic"},
    {0x4, 0x20039, u" +Underline"},
    {0x8, 0x2003C, u" +Outline"},
    {0x10, 0x2003D, u" +Shadow"},
    {0x200, 0x2003B, u" +Strike Thru"},
    {0x1000, 0x2003A, u" +Word underl."},
    {0x800, 0x2003F, u" +Small Caps"},
    {0x400, 0x2003E, u" +All Caps"},
    {0x20, 0x20040, u" +Superscript"},
    {0x40, 0x20041, u" +Subscript"},
    {0x100, 0x20042, u" +Superior"},
};

// A code of 0 skips the handler and goes straight to the English text. The English text also
// replaces an empty answer, so a label with a non-empty fallback never comes out empty; IsNo and
// FontFlagsFromText rely on that.
ZTWString Text(int32_t code, const char16_t *english) {
    ZTWString text;
    if (code != 0)
        GetTextById(text, code);
    if (text.IsEmpty())
        text = english;
    return text;
}

// Searches by the current host kind, not by anything stored in the attribute: id 5 is "Color"
// under XPress and has no row under Host. The result points into a static table and stays valid;
// it is null for an unknown id or another kind, and callers must then work without marks.
const CatalogueEntry *FindEntry(int32_t id) {
    const int32_t kind = IxHostKind::GetCurrent();
    if (kind == IxHostKind::Host) {
        for (const CatalogueEntry &entry : kHostCatalogue)
            if (entry.id == id)
                return &entry;
    } else if (kind == IxHostKind::XPress) {
        for (const CatalogueEntry &entry : kXpCatalogue)
            if (entry.id == id)
                return &entry;
    }
    return nullptr;
}

// The id alone is not enough, because 2 stands for the style flags only in the XPress numbering.
bool IsXpFontAttributes(int32_t id) {
    return id == kXpFontAttributes && IxHostKind::GetCurrent() == IxHostKind::XPress;
}

// The step through unsigned char keeps a byte of 0x80 or more from being sign-extended into a unit
// such as 0xFF80. The text must be non-null and end with a zero.
void AppendAscii(ZTWString &out, const char *text) {
    for (; *text; ++text)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(*text)));
}

// The longest 64-bit value takes 20 characters with its sign, so 24 leave room for the terminator,
// which to_chars does not write itself.
ZTWString Decimal(int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    *result.ptr = '\0';
    ZTWString out;
    AppendAscii(out, buffer);
    return out;
}

// "%2f" in the C locale: six decimals, whatever the process locale says.
std::string Fixed(double value) {
    // The largest double has 309 digits before the point; with sign, point and six decimals that
    // makes 317 characters, so the buffer holds any finite value.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return "0.000000";
    return std::string(buffer, result.ptr);
}

ZTWString YesNo(bool yes) {
    return yes ? Text(kTextYes, u"Yes") : Text(kTextNo, u"No");
}

// Compares the whole text with the word YesNo would write, in the handler's language. Empty text
// is not "No", so the yes/no and mask branches that call this treat it as yes.
bool IsNo(const ZTWString &text) {
    return text == Text(kTextNo, u"No");
}

// Flags 0x3 give " +Bold +Italic", with the leading blank kept. "Plain" appears for 0 and also
// when only bits outside the table are set, such as 0x80.
ZTWString FontFlagsText(int32_t flags) {
    ZTWString out;
    for (const FontFlag &flag : kFontFlags)
        if (flags & flag.bit)
            out.Append(Text(flag.code, flag.text));
    if (out.IsEmpty())
        out = Text(kTextPlain, u"Plain");
    return out;
}

// Each label is searched for anywhere in the text, so their order does not matter, but the blank
// and plus belong to the match. "Plain" contains no label and gives 0. The result is built from
// nothing, so bits the table does not list are not carried over from the old value.
int32_t FontFlagsFromText(const ZTWString &text) {
    int32_t flags = 0;
    for (const FontFlag &flag : kFontFlags)
        if (text.Find(Text(flag.code, flag.text)) >= 0)
            flags |= flag.bit;
    return flags;
}

// The catalogue's yes/no mark goes before the mask, and a plain number is shown only without
// either. With mask 0x6 a value of 0x2 shows "Yes" and 0x1 shows "No".
ZTWString IntegerText(int32_t value, int32_t mask, uint8_t marks) {
    if (marks & kYesNo)
        return YesNo(value != 0);
    if (mask != 0)
        return YesNo(value == mask || (value & mask) != 0);
    return Decimal(value);
}

// entry may be null; marks is then 0, and that is what keeps the test below from reading
// entry->noValue.
ZTWString DoubleText(double value, const CatalogueEntry *entry) {
    const uint8_t marks = entry ? entry->marks : 0;
    if ((marks & kNoValue) && value == entry->noValue)
        return Text(kTextNo, u"No");
    // Scaling comes after the "none" test, which needs the stored value, and before formatting, so
    // the six decimals apply to the percentage.
    if (marks & kPercent)
        value *= 100.0;
    // A stored 0.125 with kPercent becomes 12.5, then "12.500000", "12.5" and finally "12.5%". A
    // stored 12.0 with kPoints goes from "12.000000" through "12." to "12pt".
    std::string text = Fixed(value);
    // Trailing zeros and a trailing decimal point are cut.
    if (text.find('.') != std::string::npos) {
        // Cutting zeros is right only behind a decimal point, hence the search above: without it a
        // text of "100" would shrink to "1". The loop stops at the point, which is then removed on
        // its own.
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    // The unit is added last, since a '%' or "pt" at the end would stop the zeros from being cut.
    // With both marks set the percent sign wins.
    if (marks & kPercent)
        text += '%';
    else if (marks & kPoints)
        text += "pt";
    ZTWString out;
    AppendAscii(out, text.c_str());
    return out;
}

// The text as 8-bit characters, for the number parsers; other units end it.
std::string Ascii(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        // Stopping, rather than skipping the unit, keeps digits on both sides of a foreign
        // character from running together into one number.
        if (unit >= 0x80)
            break;
        out += static_cast<char>(unit);
    }
    return out;
}

// Returns the length of the text when it is all blanks, so callers must check the index before
// reading a character.
size_t SkipSpace(const std::string &text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\f' || text[i] == '\v'))
        ++i;
    return i;
}

// The standard text-to-integer conversion: leading blanks, a sign, the digits that follow; 0
// when there are none. Values beyond 32 bits are held at the limits.
int32_t ParseInteger(const ZTWString &text) {
    const std::string ascii = Ascii(text);
    size_t i = SkipSpace(ascii);
    bool negative = false;
    if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-'))
        negative = ascii[i++] == '-';
    int64_t value = 0;
    for (; i < ascii.size() && ascii[i] >= '0' && ascii[i] <= '9'; ++i) {
        value = value * 10 + (ascii[i] - '0');
        // Holding the value at 2147483648 in each round keeps the next multiplication by ten far
        // inside 64 bits, however many digits follow. The limit is one above INT32_MAX so that
        // "-2147483648" can still be reached.
        if (value > static_cast<int64_t>(INT32_MAX) + 1)
            value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (negative)
        value = -value;
    // Only the positive side can still be too large here: "2147483648" is held at 2147483647,
    // while its negative fits as it is.
    if (value > INT32_MAX)
        value = INT32_MAX;
    return static_cast<int32_t>(value);
}

// The leading number of the text in the C locale (a unit after it is ignored); 0.0 when none.
double ParseDouble(const ZTWString &text) {
    const std::string ascii = Ascii(text);
    size_t i = SkipSpace(ascii);
    // from_chars accepts a minus but neither a plus nor leading blanks, so both are stepped over
    // first.
    if (i < ascii.size() && ascii[i] == '+')
        ++i;
    double value = 0.0;
    const auto result = std::from_chars(ascii.data() + i, ascii.data() + ascii.size(), value);
    // A number outside the range of double also gives 0.0. Parsing stops at the first character
    // that does not fit, so "12.5pt" gives 12.5 and "12,5" gives 12.
    return result.ec == std::errc() ? value : 0.0;
}

// Bits outside the mask are kept. With value 0x1 and mask 0x6, "No" leaves 0x1 and other text
// gives 0x7. Yes sets the whole mask, even though display already says "Yes" when one of its bits
// is set.
int32_t SetMasked(int32_t value, int32_t mask, const ZTWString &text) {
    return IsNo(text) ? (value & ~mask) : (value | mask);
}

} // namespace

int32_t AttributeToText(const IxAttribute &attribute, ZTWString &name, ZTWString &value, int32_t mask) {
    const int32_t id = attribute.GetId();
    const CatalogueEntry *entry = FindEntry(id);
    if (entry) {
        name = Text(entry->code, entry->name);
    } else {
        // An id without a row still gets a name that tells it apart, such as "Attribute 42".
        name.Empty();
        AppendAscii(name, "Attribute ");
        name.Append(Decimal(id));
    }
    const uint8_t marks = entry ? entry->marks : 0;
    // Clearing first means an attribute that no branch and no slot answers for ends with empty
    // text, not with what the caller passed in.
    value.Empty();
    // The casts below are unchecked, so GetType must name the real class of the object.
    switch (attribute.GetType()) {
    case IxAttributeType::Char: {
        const uint8_t number = static_cast<const IxAttributeChar &>(attribute).GetValue();
        value = (marks & kYesNo) ? YesNo(number != 0) : Decimal(number);
        break;
    }
    case IxAttributeType::Short: {
        const int16_t number = static_cast<const IxAttributeShort &>(attribute).GetValue();
        // A mask asks about single styles, so it goes before the flag list: XPress id 2 with mask
        // 0x1 shows "Yes" or "No" for bold, and with mask 0 the full list of styles.
        if (!(marks & kYesNo) && mask == 0 && IsXpFontAttributes(id))
            value = FontFlagsText(number);
        else
            value = IntegerText(number, mask, marks);
        break;
    }
    case IxAttributeType::Long:
        value = IntegerText(static_cast<const IxAttributeLong &>(attribute).GetValue(), mask, 0);
        break;
    case IxAttributeType::Double:
        value = DoubleText(static_cast<const IxAttributeDouble &>(attribute).GetValue(), entry);
        break;
    case IxAttributeType::IdName:
        value = static_cast<const IxAttributeIdName &>(attribute).GetName();
        break;
    case IxAttributeType::Point: {
        const auto &point = static_cast<const IxAttributePoint &>(attribute);
        // Coordinates keep all six decimals and take no unit, as in "X = 1.500000, Y = 2.000000".
        const std::string text = "X = " + Fixed(point.GetX()) + ", Y = " + Fixed(point.GetY());
        AppendAscii(value, text.c_str());
        break;
    }
    default:
        // The models' own attributes tell their value themselves.
        if (InAttributeValueTextSlot.Get() && InAttributeValueTextSlot.Get()(attribute, value))
            break;
        // Reached only when the first slot is empty or answered 0. The result of this call is not
        // needed, as there is nobody left to ask.
        if (XpAttributeValueTextSlot.Get())
            XpAttributeValueTextSlot.Get()(attribute, value);
        break;
    }
    return 0;
}

int32_t TextToAttribute(IxAttribute &attribute, const ZTWString &text, int32_t mask) {
    const int32_t id = attribute.GetId();
    const CatalogueEntry *entry = FindEntry(id);
    const uint8_t marks = entry ? entry->marks : 0;
    switch (attribute.GetType()) {
    case IxAttributeType::Char: {
        auto &target = static_cast<IxAttributeChar &>(attribute);
        if (marks & kYesNo)
            target.SetValue(IsNo(text) ? 0 : 1);
        else
            target.SetValue(static_cast<uint8_t>(ParseInteger(text)));
        break;
    }
    case IxAttributeType::Short: {
        auto &target = static_cast<IxAttributeShort &>(attribute);
        // The tests follow the same precedence as in AttributeToText (mark, mask, flags, number),
        // so a text is read in the form it was shown in. Change the order in both places together.
        if (marks & kYesNo)
            target.SetValue(IsNo(text) ? 0 : 1);
        else if (mask != 0)
            target.SetValue(static_cast<int16_t>(SetMasked(target.GetValue(), mask, text)));
        else if (IsXpFontAttributes(id))
            target.SetValue(static_cast<int16_t>(FontFlagsFromText(text)));
        else
            target.SetValue(static_cast<int16_t>(ParseInteger(text)));
        break;
    }
    case IxAttributeType::Long: {
        auto &target = static_cast<IxAttributeLong &>(attribute);
        // With a mask the old value is read first, since only the masked bits may change; without
        // one the parsed number replaces it entirely.
        target.SetValue(mask != 0 ? SetMasked(target.GetValue(), mask, text) : ParseInteger(text));
        break;
    }
    case IxAttributeType::Double: {
        auto &target = static_cast<IxAttributeDouble &>(attribute);
        // "No" must be caught before parsing: ParseDouble finds no number in it and would give
        // 0.0, which is a real shade or offset and not "none".
        if ((marks & kNoValue) && IsNo(text)) {
            target.SetValue(entry->noValue);
            break;
        }
        double number = ParseDouble(text);
        // Undoes the scaling of DoubleText, so "85%" is stored as 0.85. The sign itself is not
        // needed: "85" gives the same result.
        if (marks & kPercent)
            number /= 100.0;
        target.SetValue(number);
        break;
    }
    case IxAttributeType::IdName:
        static_cast<IxAttributeIdName &>(attribute).SetName(text);
        break;
    // Types without a branch above, Point among them, are offered to this one slot. While it is
    // empty, the attribute stays unchanged and the function still returns 0.
    default:
        if (InAttributeSetValueTextSlot.Get())
            InAttributeSetValueTextSlot.Get()(attribute, text);
        break;
    }
    return 0;
}
