// Key and value table of a configuration section: the translation table's pairs read as
// key and value. Clearing and resetting are the translation table's own operations.
#pragma once

#include <cstdint>

#include "base/core/container/TrEntry2Table.h"
#include "base/core/container/_TrEntry2Arr.h"
#include "base/core/string/ZTWString.h"

class _WTrTab : public _TrEntry2Arr {
public:
    ~_WTrTab() override;
};

class WTrTable : public TrEntry2Table {
public:
    // Always makes the entry array; n > 0 gives it room for n entries.
    explicit WTrTable(int32_t n = 0);

    // The table becomes a copy of the other, in the same order.
    int32_t CopyFrom(const WTrTable &other);
    // The value of the first entry with exactly this key, empty when none.
    ZTWString Translate(const ZTWString &key) const;
};
