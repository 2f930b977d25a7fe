#pragma once

#include "base/core/container/ZTDynArr2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/value/ZTDatum.h"
#include "managers/values/ChangeLogEvent.h"

#include <cstdint>

class _ChangeLogEventArr : public ZTDynArr2Of<ChangeLogEvent> {};

// Without comparator: Add appends.
class ChangeLogEventArr : public _ChangeLogEventArr {
public:
    ChangeLogEventArr() = default;
    ~ChangeLogEventArr() override = default;

    // Keeps the latest event of a kind and key; a replaced event moves to the end. Null does
    // nothing. 0x70019 when the array cannot grow (the event is then not recorded).
    int32_t AddOrUpdate(const ChangeLogEvent *event);
    // The keys of the events of a kind at or after a date, each once, in array order.
    void CollectKeys(int32_t kind, const ZTDatum &since, ZTKeyArr &out) const;
};
