// The rule above a document's footnotes, as the host's footnote options hold it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InFootnoteRuleSettings : public ZTStruct {
public:
    InFootnoteRuleSettings();
    InFootnoteRuleSettings(const InFootnoteRuleSettings &other);
    ~InFootnoteRuleSettings() override;
    InFootnoteRuleSettings &operator=(const InFootnoteRuleSettings &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InFootnoteRuleSettings &other) const;
    bool operator!=(const InFootnoteRuleSettings &other) const { return !(*this == other); }

    // Tags 1501 to 1504: offsets and widths, points.
    double measures[4] = {};
    // Tag 1505; -1 when not set.
    int32_t ruleType = -1;
    // Tag 1506.
    int32_t ruleMode = 0;
    // Tags 1507 to 1509: the stroke colour, its tint, overprint.
    ZTWString colorName;
    double tint = 0.0;
    int16_t overprint = 0;
    // Tags 1510 to 1512: the gap colour, its tint, overprint.
    ZTWString gapColorName;
    double gapTint = 0.0;
    int16_t gapOverprint = 0;
};
