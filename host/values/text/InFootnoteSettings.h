// A document's footnote options, as the host holds them, with the rules above the first
// footnote of a column and above continued footnotes.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/text/InFootnoteRuleSettings.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InFootnoteSettings : public ZTStruct {
public:
    InFootnoteSettings();
    InFootnoteSettings(const InFootnoteSettings &other);
    ~InFootnoteSettings() override;
    InFootnoteSettings &operator=(const InFootnoteSettings &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InFootnoteSettings &other) const;
    bool operator!=(const InFootnoteSettings &other) const { return !(*this == other); }

    // Tag 1401 (-1 not set), 1402, 1403 (-1 not set).
    int16_t numberingStyle = -1;
    int32_t startNumber = 0;
    int32_t restart = -1;
    // Tags 1404, 1405: prefix and suffix of the number.
    ZTWString prefix;
    ZTWString suffix;
    // Tags 1406, 1407 (-1 not set).
    int16_t position = -1;
    int16_t showPrefixSuffix = -1;
    // Tags 1408 to 1410: the character style, the paragraph style, the separator.
    ZTWString charStyleName;
    ZTWString paraStyleName;
    ZTWString separator;
    // Tags 1411, 1412: spacing, points.
    double spaceBefore = 0.0;
    double spaceBetween = 0.0;
    // Tag 1413 (-1 not set).
    int16_t firstBaseline = -1;
    // Tag 1414.
    double minFirstBaseline = 0.0;
    // Tags 1415, 1416.
    int16_t placeEnd = 0;
    int16_t allowSplit = 0;
    // Tags 1417 and 1418.
    InFootnoteRuleSettings firstRule;
    InFootnoteRuleSettings continuedRule;
};
