/*
 * Turns the character attributes at a text position into a compact option text with a colour list,
 * and lays such a text over a range again. Write asks the thread for each attribute and adds an
 * entry only where there is something to say. Apply first parses everything into a Wanted record,
 * so a malformed text is refused before the thread is touched, and then calls the setters in a
 * fixed order until one fails. Splitting runs in two passes, entries first and then name and
 * value, and only the second pass removes escapes.
 */
#include "host/values/text/InCharOptions.h"

#include "host/values/text/InStoryThread.h"
#include "ix/objects/IxErrors.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace in_char_options {

constexpr char16_t kSeparator = u';';
constexpr char16_t kAssign = u'=';
constexpr char16_t kEscape = u'\\';

// Puts a backslash before each character that has a meaning in the option text, so the name A;B
// becomes A\;B and is not cut when it is read.
void AppendEscaped(ZTWString &out, const ZTWString &text) {
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c == kSeparator || c == kAssign || c == kEscape)
            out.AppendChar(kEscape);
        out.AppendChar(c);
    }
}

void AppendAscii(ZTWString &out, const char *first, const char *last) {
    // Going through unsigned char keeps a byte above 0x7F from being sign-extended into a wrong
    // UTF-16 unit.
    for (; first != last; ++first)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(*first)));
}

void AddEntry(ZTWString &options, const char16_t *name, const ZTWString &value) {
    // The separator stands only between entries: an empty text gets none, and no text ends with
    // one. A trailing separator would read back as an empty entry, which Read refuses.
    if (!options.IsEmpty())
        options.AppendChar(kSeparator);
    options.Append(name);
    options.AppendChar(kAssign);
    AppendEscaped(options, value);
}

void AddNumber(ZTWString &options, const char16_t *name, double value) {
    // A missing entry means the attribute is left alone by Apply, so an unset, infinite or NaN
    // value is dropped here and not written as a number.
    if (value == InStoryThread::kNoValue || !std::isfinite(value))
        return;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (result.ec != std::errc())
        return;
    ZTWString text;
    // to_chars writes no terminating zero, so result.ptr marks where the digits end.
    AppendAscii(text, buffer, result.ptr);
    AddEntry(options, name, text);
}

// The text cut at its unescaped separators, each part unescaped; an escape at the very end
// stands for itself.
std::vector<ZTWString> SplitUnescaped(const ZTWString &text, char16_t separator, int32_t most) {
    // One part exists from the start: an empty text gives one empty part, and a text ending in a
    // separator gives an empty last part.
    std::vector<ZTWString> parts(1);
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c == kEscape && i + 1 < text.GetLength()) {
            parts.back().AppendChar(text.GetAt(++i));
        } else if (c == separator && (most <= 0 || static_cast<int32_t>(parts.size()) < most)) {
            // Once the limit is reached, further separators count as text: with a limit of 2,
            // font=A=B gives font and A=B. A limit of 0 or less means no limit.
            parts.emplace_back();
        } else {
            parts.back().AppendChar(c);
        }
    }
    return parts;
}

// The entries keep their escapes until the name and the value are parted.
std::vector<ZTWString> SplitEntries(const ZTWString &text) {
    std::vector<ZTWString> entries(1);
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c == kEscape && i + 1 < text.GetLength()) {
            // The backslash stays with its character, because SplitUnescaped removes escapes
            // later. Removing them here too would do it twice: a stored \\x, meaning \x, would end
            // up as x.
            entries.back().AppendChar(c);
            entries.back().AppendChar(text.GetAt(++i));
        } else if (c == kSeparator) {
            entries.emplace_back();
        } else {
            entries.back().AppendChar(c);
        }
    }
    return entries;
}

bool ReadNumber(const ZTWString &text, double &value) {
    std::string ascii;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        // Refused before narrowing, which would otherwise turn U+0131 into 0x31, the digit 1.
        if (c > 0x7F)
            return false;
        ascii.push_back(static_cast<char>(c));
    }
    if (ascii.empty())
        return false;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // The whole text has to be a finite number, so 12pt fails although 12 was read from it. The
    // value may have been overwritten by then; callers give up on false and do not use it.
    return result.ec == std::errc() && result.ptr == ascii.data() + ascii.size() && std::isfinite(value);
}

// What an option text asks for, read whole before anything is laid on.
struct Wanted {
    // The flags tell an entry that is absent from one that asks for an empty name or for style 0.
    bool hasFont = false, hasStyle = false, hasColor = false, hasStyleName = false;
    ZTWString font, color, styleName;
    int32_t style = 0;
    // size, tint, hscale, vscale, track, shift; NaN when not asked for.
    double numbers[6] = {NAN, NAN, NAN, NAN, NAN, NAN};
};

// The order must match Wanted::numbers and the fixed indexes in Apply: tint is 1 in all three
// places.
constexpr const char16_t *kNumberNames[6] = {u"size", u"tint", u"hscale", u"vscale", u"track", u"shift"};

int32_t Read(const ZTWString &options, const ZTWString &colors, Wanted &wanted) {
    // Splitting an empty list would give one empty name and make colour index 0 valid, so an empty
    // list becomes an empty palette.
    const std::vector<ZTWString> palette =
        colors.IsEmpty() ? std::vector<ZTWString>() : SplitUnescaped(colors, kSeparator, 0);
    // An empty option text asks for nothing and is valid; split up, it would give one entry
    // without '=' and be refused.
    if (options.IsEmpty())
        return 0;
    for (const ZTWString &entry : SplitEntries(options)) {
        const std::vector<ZTWString> pair = SplitUnescaped(entry, kAssign, 2);
        if (pair.size() != 2)
            return IxErr::INVALID;
        const ZTWString &name = pair[0];
        const ZTWString &value = pair[1];
        if (name.Compare(u"font") == 0) {
            wanted.hasFont = true;
            wanted.font = value;
        } else if (name.Compare(u"cstyle") == 0) {
            wanted.hasStyleName = true;
            wanted.styleName = value;
        } else if (name.Compare(u"style") == 0 || name.Compare(u"color") == 0) {
            double number = 0;
            // Only whole numbers from 0 to 65535 pass, which also keeps the casts below in range.
            // NaN cannot get here, since ReadNumber refuses it.
            if (!ReadNumber(value, number) || number < 0 || number != std::floor(number) || number > 0xFFFF)
                return IxErr::INVALID;
            if (name.Compare(u"style") == 0) {
                wanted.hasStyle = true;
                wanted.style = static_cast<int32_t>(number);
            } else {
                // The number is an index into the palette: with two names, 0 and 1 are accepted
                // and 2 is refused.
                if (number >= static_cast<double>(palette.size()))
                    return IxErr::INVALID;
                wanted.hasColor = true;
                wanted.color = palette[static_cast<size_t>(number)];
            }
        } else {
            // A name that matches no slot falls through the loop, and its value is never parsed.
            // When a known name appears twice, the later entry wins.
            for (int32_t i = 0; i < 6; ++i)
                if (name.Compare(kNumberNames[i]) == 0 && !ReadNumber(value, wanted.numbers[i]))
                    return IxErr::INVALID;
        }
    }
    return 0;
}

} // namespace in_char_options

int32_t InCharOptions::Write(const InStoryThread &thread, int32_t position, ZTWString &options, ZTWString &colors) {
    using namespace in_char_options;
    options = ZTWString();
    colors = ZTWString();
    ZTWString font = thread.GetFontName(position);
    const ZTWString face = thread.GetFontFace(position);
    if (!font.IsEmpty()) {
        if (!face.IsEmpty()) {
            // Family and face share one entry, as in Family#Face. A face without a family is not
            // written.
            font.AppendChar(u'#');
            font.Append(face);
        }
        AddEntry(options, u"font", font);
    }
    AddNumber(options, u"size", thread.GetPointSize(position));
    // A plain style is no attribute of its own: laid on again it would only reset the face.
    if (const int16_t style = thread.GetTypeStyle(position); style != 0) {
        ZTWString text;
        // Written unsigned, because Read refuses negative numbers: a style of -1 is stored as
        // 65535.
        const std::string digits = std::to_string(static_cast<uint16_t>(style));
        AppendAscii(text, digits.data(), digits.data() + digits.size());
        AddEntry(options, u"style", text);
    }
    const ZTWString color = thread.GetColorName(position);
    if (!color.IsEmpty()) {
        // The list holds at most this one name, so the index written is 0.
        AppendEscaped(colors, color);
        AddEntry(options, u"color", ZTWString(u"0"));
    }
    // A colour without a tint of its own reads -1, which the colour alone gives again.
    if (const double tint = thread.GetColorTint(position); tint >= 0)
        AddNumber(options, u"tint", tint);
    AddNumber(options, u"hscale", thread.GetHorizontalScale(position));
    AddNumber(options, u"vscale", thread.GetVerticalScale(position));
    AddNumber(options, u"track", thread.GetTracking(position));
    AddNumber(options, u"shift", thread.GetBaselineShift(position));
    const ZTWString styleName = thread.GetCharStyleName(position);
    if (!styleName.IsEmpty())
        AddEntry(options, u"cstyle", styleName);
    return 0;
}

int32_t InCharOptions::Apply(InStoryThread &thread, int32_t start, int32_t length, const ZTWString &options,
                             const ZTWString &colors) {
    using namespace in_char_options;
    Wanted wanted;
    // Parsing ends before the first setter runs, so an error here leaves the thread unchanged.
    if (const int32_t rc = Read(options, colors, wanted))
        return rc;
    int32_t rc = 0;
    if (wanted.hasFont)
        rc = thread.SetFont(start, length, wanted.font);
    // NaN can only mean that the entry was absent. Each step runs only while rc is 0, and a
    // failure does not undo the steps before it.
    if (rc == 0 && !std::isnan(wanted.numbers[0]))
        rc = thread.SetPointSize(start, length, wanted.numbers[0]);
    // Every part of the style is laid on, but a face the font names is kept: the style's bold
    // and italic were read from that face.
    const bool namedFace = wanted.hasFont && wanted.font.FindChar(u'#') >= 0;
    if (rc == 0 && wanted.hasStyle)
        rc = thread.SetTypeStyle(start, length, static_cast<int16_t>(wanted.style), namedFace ? 0x3 : 0);
    if (rc == 0 && wanted.hasColor)
        rc = thread.SetColor(start, length, wanted.color);
    if (rc == 0 && !std::isnan(wanted.numbers[1]))
        rc = thread.SetColorTint(start, length, wanted.numbers[1]);
    if (rc == 0 && !std::isnan(wanted.numbers[2]))
        rc = thread.SetHorizontalScale(start, length, wanted.numbers[2]);
    if (rc == 0 && !std::isnan(wanted.numbers[3]))
        rc = thread.SetVerticalScale(start, length, wanted.numbers[3]);
    if (rc == 0 && !std::isnan(wanted.numbers[4]))
        rc = thread.SetTracking(start, length, wanted.numbers[4]);
    if (rc == 0 && !std::isnan(wanted.numbers[5]))
        rc = thread.SetBaselineShift(start, length, wanted.numbers[5]);
    if (rc == 0 && wanted.hasStyleName)
        rc = thread.ApplyCharStyle(start, length, wanted.styleName);
    return rc;
}
