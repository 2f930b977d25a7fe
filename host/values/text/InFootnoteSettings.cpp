/*
 * Holds, compares and streams a document's footnote options, with one stored tag per field. The
 * defaults in the class stand for values not set: clearing assigns a fresh object, and an object
 * is empty when it equals one. Copying, clearing and the emptiness test all rest on the assignment
 * and equality operators here, so a field added to the class needs an entry in both of them as
 * well as in the reader and the writer. Reader and writer share one table of tags and must agree
 * on the type of each value.
 */
#include "host/values/text/InFootnoteSettings.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_footnote_settings {
// Stored data carries these numbers, so giving a number to another field would make existing data
// load into the wrong place.
enum : int16_t {
    kNumberingStyle = 1401,
    kStartNumber = 1402,
    kRestart = 1403,
    kPrefix = 1404,
    kSuffix = 1405,
    kPosition = 1406,
    kShowPrefixSuffix = 1407,
    kCharStyle = 1408,
    kParaStyle = 1409,
    kSeparator = 1410,
    kSpaceBefore = 1411,
    kSpaceBetween = 1412,
    kFirstBaseline = 1413,
    kMinFirstBaseline = 1414,
    kPlaceEnd = 1415,
    kAllowSplit = 1416,
    kFirstRule = 1417,
    kContinuedRule = 1418,
};

// The members whose default is -1 count as 16-bit values: a stored 0xFFFF is the default.
bool NotUnset(int16_t value) {
    // The cast matters: an int16_t of -1 compared directly with 0xFFFF would be promoted to the
    // int -1 and never equal 65535. With it, -1 becomes 65535 and gives false, while 0 gives true.
    return static_cast<uint16_t>(value) != 0xFFFF;
}
} // namespace in_footnote_settings

InFootnoteSettings::InFootnoteSettings() = default;

// The base starts fresh instead of being copied, so an error code held there does not come along.
InFootnoteSettings::InFootnoteSettings(const InFootnoteSettings &other) : ZTStruct() {
    *this = other;
}

InFootnoteSettings::~InFootnoteSettings() = default;

InFootnoteSettings &InFootnoteSettings::operator=(const InFootnoteSettings &other) {
    if (this != &other) {
        numberingStyle = other.numberingStyle;
        startNumber = other.startNumber;
        restart = other.restart;
        prefix = other.prefix;
        suffix = other.suffix;
        position = other.position;
        showPrefixSuffix = other.showPrefixSuffix;
        charStyleName = other.charStyleName;
        paraStyleName = other.paraStyleName;
        separator = other.separator;
        spaceBefore = other.spaceBefore;
        spaceBetween = other.spaceBetween;
        firstBaseline = other.firstBaseline;
        minFirstBaseline = other.minFirstBaseline;
        placeEnd = other.placeEnd;
        allowSplit = other.allowSplit;
        firstRule = other.firstRule;
        continuedRule = other.continuedRule;
    }
    return *this;
}

// Works through the assignment, so a field missing there would keep its old value after a clear.
// The assignment leaves m_error alone.
int32_t InFootnoteSettings::Clear() {
    *this = InFootnoteSettings();
    return 0;
}

bool InFootnoteSettings::IsEmpty() const {
    // One field off its default is enough to make the object not empty, for example a start number
    // of 1.
    return *this == InFootnoteSettings();
}

bool InFootnoteSettings::operator==(const InFootnoteSettings &other) const {
    // Spacings are compared exactly, without a tolerance.
    return numberingStyle == other.numberingStyle && startNumber == other.startNumber && restart == other.restart &&
           prefix == other.prefix && suffix == other.suffix && position == other.position &&
           showPrefixSuffix == other.showPrefixSuffix && charStyleName == other.charStyleName &&
           paraStyleName == other.paraStyleName && separator == other.separator && spaceBefore == other.spaceBefore &&
           spaceBetween == other.spaceBetween && firstBaseline == other.firstBaseline &&
           minFirstBaseline == other.minFirstBaseline && placeEnd == other.placeEnd && allowSplit == other.allowSplit &&
           firstRule == other.firstRule && continuedRule == other.continuedRule;
}

int32_t InFootnoteSettings::ReadValues(ZTTagReader &reader) {
    using namespace in_footnote_settings;
    // Values go straight into the fields, so those read before a failure stay set.
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kNumberingStyle:
            return reader.ReadShort(numberingStyle);
        case kStartNumber:
            return reader.ReadLong(startNumber);
        case kRestart:
            return reader.ReadLong(restart);
        case kPrefix:
            return reader.ReadWString(prefix);
        case kSuffix:
            return reader.ReadWString(suffix);
        case kPosition:
            return reader.ReadShort(position);
        case kShowPrefixSuffix:
            return reader.ReadShort(showPrefixSuffix);
        case kCharStyle:
            return reader.ReadWString(charStyleName);
        case kParaStyle:
            return reader.ReadWString(paraStyleName);
        case kSeparator:
            return reader.ReadWString(separator);
        case kSpaceBefore:
            return reader.ReadDouble(spaceBefore);
        case kSpaceBetween:
            return reader.ReadDouble(spaceBetween);
        case kFirstBaseline:
            return reader.ReadShort(firstBaseline);
        case kMinFirstBaseline:
            return reader.ReadDouble(minFirstBaseline);
        case kPlaceEnd:
            return reader.ReadShort(placeEnd);
        case kAllowSplit:
            return reader.ReadShort(allowSplit);
        case kFirstRule:
            return reader.ReadStruct(firstRule);
        case kContinuedRule:
            return reader.ReadStruct(continuedRule);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InFootnoteSettings::WriteValues(ZTTagWriter &writer) {
    using namespace in_footnote_settings;
    InValueWriter out(writer);
    // Each condition passed is true when the field differs from its default in the class, so a
    // default changed there has to change here too.
    out.Short(kNumberingStyle, numberingStyle, NotUnset(numberingStyle));
    out.Long(kStartNumber, startNumber, startNumber != 0);
    // This field is 32 bits wide and is compared with -1 directly: NotUnset would cut 65535 down
    // to -1 and take it for unset.
    out.Long(kRestart, restart, restart != -1);
    out.WString(kPrefix, prefix);
    out.WString(kSuffix, suffix);
    out.Short(kPosition, position, NotUnset(position));
    out.Short(kShowPrefixSuffix, showPrefixSuffix, NotUnset(showPrefixSuffix));
    out.WString(kCharStyle, charStyleName);
    out.WString(kParaStyle, paraStyleName);
    out.WString(kSeparator, separator);
    out.Double(kSpaceBefore, spaceBefore, spaceBefore != 0.0);
    out.Double(kSpaceBetween, spaceBetween, spaceBetween != 0.0);
    out.Short(kFirstBaseline, firstBaseline, NotUnset(firstBaseline));
    out.Double(kMinFirstBaseline, minFirstBaseline, minFirstBaseline != 0.0);
    // For these two flags 0 is the default, so NotUnset would not fit: it would count 0 as a value
    // that was set.
    out.Short(kPlaceEnd, placeEnd, placeEnd != 0);
    out.Short(kAllowSplit, allowSplit, allowSplit != 0);
    out.Struct(kFirstRule, firstRule);
    out.Struct(kContinuedRule, continuedRule);
    return m_error = out.GetResult();
}
