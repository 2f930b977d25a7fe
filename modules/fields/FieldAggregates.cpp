/*
 * Folds a list of field texts into one result text and words a warning about the values that were
 * left out. FieldAggregateByName turns a script's name into a FieldAggregate, and FoldFieldValues
 * computes the result and fills fresh counts. FieldAggregateWarning then needs those counts.
 * Parsing and printing both go through ZTNumber.
 */
#include "modules/fields/FieldAggregates.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTNumber.h"

#include <string>

namespace field_aggregates {

constexpr double kMinStart = 1.7976931348623157e308;
// The smallest positive normal double. When all the values are 0 the maximum stays at this start,
// whose fixed text 0.000000 is trimmed to 0.
constexpr double kMaxStart = 2.2250738585072014e-308;

ZTWString Ascii(const char *text) {
    ZTWString out;
    // The step over unsigned char prevents sign extension: where char is signed, byte 0xE4 would
    // otherwise become 0xFFE4 instead of 0x00E4.
    for (; *text; ++text)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(*text)));
    return out;
}

ZTWString Decimal(int32_t value) {
    return Ascii(std::to_string(value).c_str());
}

} // namespace field_aggregates

// Leaves out untouched when the name is unknown, so the caller must test the return value before
// using it.
bool FieldAggregateByName(const ZTWString &name, FieldAggregate &out) {
    const struct {
        const char16_t *name;
        FieldAggregate function;
    } names[] = {{u"sum", FieldAggregate::Sum},
                 {u"average", FieldAggregate::Average},
                 {u"min", FieldAggregate::Min},
                 {u"max", FieldAggregate::Max}};
    for (const auto &n : names) {
        if (name.EqualsText(n.name)) {
            out = n.function;
            return true;
        }
    }
    return false;
}

ZTWString TrimmedFixedText(double value) {
    ZTNumber number;
    ZTDiscard(number.SetDouble(value), "a repaired text is still the value's text");
    std::string text = number.GetText().GetText();
    const auto point = text.find('.');
    // Zeros are cut only behind a point, otherwise 100 would shrink to 1. 12.500000 becomes 12.5,
    // and 3.000000 becomes 3. and then 3.
    if (point != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return field_aggregates::Ascii(text.c_str());
}

ZTWString FoldFieldValues(FieldAggregate function, const std::vector<ZTWString> &values, FieldAggregateCounts &counts) {
    counts = FieldAggregateCounts();
    if (values.empty())
        return ZTWString();
    // A single value is never parsed, so "007" comes back as "007", whatever the function. The
    // numeric count stays 0 on this path.
    if (values.size() == 1) {
        const ZTWString &only = values.front();
        if (only.IsEmpty())
            counts.empty = 1;
        else if (only.IsDigits())
            return only;
        else
            counts.notNumeric = 1;
        return ZTWString();
    }
    double accumulator = function == FieldAggregate::Min   ? field_aggregates::kMinStart
                         : function == FieldAggregate::Max ? field_aggregates::kMaxStart
                                                           : 0;
    for (const ZTWString &value : values) {
        if (value.IsEmpty()) {
            ++counts.empty;
            continue;
        }
        if (!value.IsDigits())
            continue;
        ZTNumber number;
        double parsed = 0;
        if (number.SetWText(value) != 0 || number.GetDouble(parsed) != 0)
            continue;
        ++counts.numeric;
        switch (function) {
        case FieldAggregate::Min:
            if (parsed < accumulator)
                accumulator = parsed;
            break;
        case FieldAggregate::Max:
            if (parsed > accumulator)
                accumulator = parsed;
            break;
        case FieldAggregate::Sum:
        case FieldAggregate::Average:
            accumulator += parsed;
            break;
        }
    }
    // Derived by subtraction, so it also covers digit texts that ZTNumber failed to read, which
    // the loop skips without counting.
    counts.notNumeric = static_cast<int32_t>(values.size()) - counts.numeric - counts.empty;
    if (counts.numeric == 0)
        return ZTWString();
    // Only the parsed values divide the sum: 10, 20 and an empty text give 30 / 2 = 15.
    if (function == FieldAggregate::Average && counts.numeric > 1)
        accumulator /= counts.numeric;
    return TrimmedFixedText(accumulator);
}

ZTWString FieldAggregateWarning(const ZTWString &name, bool undefined, const FieldAggregateCounts &counts) {
    std::vector<ZTWString> parts;
    if (undefined)
        parts.push_back(ZTWString(u"undefined fields"));
    if (counts.empty > 0)
        parts.push_back(field_aggregates::Decimal(counts.empty) + ZTWString(u" empty fields"));
    if (counts.notNumeric > 0)
        parts.push_back(field_aggregates::Decimal(counts.notNumeric) + ZTWString(u" not numeric fields"));
    if (parts.empty())
        return ZTWString();
    // With name sum, 2 empty and 1 not numeric, the line ends in "sum problems: 2 empty fields, 1
    // not numeric fields".
    ZTWString line(u"WARNING: Script function ");
    line.Append(name);
    line.Append(u" problems: ");
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            line.Append(u", ");
        line.Append(parts[i]);
    }
    return line;
}
