/*
 * Holds the settings of the footnote rule and moves them to and from a tagged stream. A
 * default-constructed object is the reference for the whole class: Clear assigns one, IsEmpty
 * compares with one, and the conditions in WriteValues test the numbers against the same defaults.
 * A new member therefore has to be added to the assignment, the comparison, the reader and the
 * writer alike.
 */
#include "host/values/text/InFootnoteRuleSettings.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_footnote_rule_settings {
enum : int16_t {
    // Stands for four consecutive tags, 1501 to 1504, one for each measure; 1505 is already the
    // rule type.
    kFirstMeasure = 1501,
    kRuleType = 1505,
    kRuleMode = 1506,
    kColor = 1507,
    kTint = 1508,
    kOverprint = 1509,
    kGapColor = 1510,
    kGapTint = 1511,
    kGapOverprint = 1512,
};
} // namespace in_footnote_rule_settings

InFootnoteRuleSettings::InFootnoteRuleSettings() = default;

// The members first take their defaults and are then assigned; the base starts fresh and is not
// copied from the other object.
InFootnoteRuleSettings::InFootnoteRuleSettings(const InFootnoteRuleSettings &other) : ZTStruct() {
    *this = other;
}

InFootnoteRuleSettings::~InFootnoteRuleSettings() = default;

InFootnoteRuleSettings &InFootnoteRuleSettings::operator=(const InFootnoteRuleSettings &other) {
    if (this != &other) {
        for (int32_t i = 0; i < 4; ++i)
            measures[i] = other.measures[i];
        ruleType = other.ruleType;
        ruleMode = other.ruleMode;
        colorName = other.colorName;
        tint = other.tint;
        overprint = other.overprint;
        gapColorName = other.gapColorName;
        gapTint = other.gapTint;
        gapOverprint = other.gapOverprint;
    }
    return *this;
}

// The assignment copies the settings only, so m_error keeps its value.
int32_t InFootnoteRuleSettings::Clear() {
    *this = InFootnoteRuleSettings();
    return 0;
}

// A rule type of 0 already makes the settings non-empty, since the default is -1.
bool InFootnoteRuleSettings::IsEmpty() const {
    return *this == InFootnoteRuleSettings();
}

// Doubles are compared exactly, without a tolerance.
bool InFootnoteRuleSettings::operator==(const InFootnoteRuleSettings &other) const {
    for (int32_t i = 0; i < 4; ++i)
        if (measures[i] != other.measures[i])
            return false;
    return ruleType == other.ruleType && ruleMode == other.ruleMode && colorName == other.colorName &&
           tint == other.tint && overprint == other.overprint && gapColorName == other.gapColorName &&
           gapTint == other.gapTint && gapOverprint == other.gapOverprint;
}

int32_t InFootnoteRuleSettings::ReadValues(ZTTagReader &reader) {
    using namespace in_footnote_rule_settings;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        // The tag gives the index: 1503 is read into measures[2]. This range has to be tested
        // apart from the switch, which has no cases for it.
        if (id >= kFirstMeasure && id < kFirstMeasure + 4)
            return reader.ReadDouble(measures[id - kFirstMeasure]);
        switch (id) {
        case kRuleType:
            return reader.ReadLong(ruleType);
        case kRuleMode:
            return reader.ReadLong(ruleMode);
        case kColor:
            return reader.ReadWString(colorName);
        case kTint:
            return reader.ReadDouble(tint);
        case kOverprint:
            return reader.ReadShort(overprint);
        case kGapColor:
            return reader.ReadWString(gapColorName);
        case kGapTint:
            return reader.ReadDouble(gapTint);
        case kGapOverprint:
            return reader.ReadShort(gapOverprint);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InFootnoteRuleSettings::WriteValues(ZTTagWriter &writer) {
    using namespace in_footnote_rule_settings;
    InValueWriter out(writer);
    // The reverse of the mapping in ReadValues: index 3 goes out under tag 1504.
    for (int32_t i = 0; i < 4; ++i)
        out.Double(static_cast<uint16_t>(kFirstMeasure + i), measures[i], measures[i] != 0.0);
    // Tested against -1 and not 0, because 0 is a rule type that has been set and must not be
    // lost.
    out.Long(kRuleType, ruleType, ruleType != -1);
    out.Long(kRuleMode, ruleMode, ruleMode != 0);
    out.WString(kColor, colorName);
    out.Double(kTint, tint, tint != 0.0);
    out.Short(kOverprint, overprint, overprint != 0);
    out.WString(kGapColor, gapColorName);
    out.Double(kGapTint, gapTint, gapTint != 0.0);
    out.Short(kGapOverprint, gapOverprint, gapOverprint != 0);
    // Failures of the calls above are not checked one by one; the writer object's result covers
    // them.
    return m_error = out.GetResult();
}
