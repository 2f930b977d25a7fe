// The arithmetic of the aggregate functions of field scripts ("sum", "average", "min",
// "max") over the value texts the executor collected from the database, and the warning line
// about values that took no part. Numbers are read and printed in the C locale whatever the
// process locale is, so a script gives the same text on every workstation.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

enum class FieldAggregate { Sum, Average, Min, Max };

// Values that took no part in the result.
struct FieldAggregateCounts {
    int32_t empty = 0;
    int32_t notNumeric = 0;
    int32_t numeric = 0;
};

// The aggregate's name as a script calls it; false for any other name.
bool FieldAggregateByName(const ZTWString &name, FieldAggregate &out);

// One value: digits only stand as they are (leading zeros kept). More: the digits-only values
// are folded, the result written without trailing fraction zeros and without a point for a
// whole number; empty when no value is numeric.
ZTWString FoldFieldValues(FieldAggregate function, const std::vector<ZTWString> &values, FieldAggregateCounts &counts);

// A double as "%f" gives it, read back and written without trailing fraction zeros.
ZTWString TrimmedFixedText(double value);

// "WARNING: Script function <name> problems: ..." or empty when there is nothing to report.
ZTWString FieldAggregateWarning(const ZTWString &name, bool undefined, const FieldAggregateCounts &counts);
