// One recorded change of a row related to an article, attribute or price (its kind, the key of
// the row and when it happened), and the array of the change information that keeps only the
// latest event per kind and key.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/value/ZTDatum.h"

#include <cstdint>

struct ChangeLogEvent {
    int32_t kind = -1;
    int32_t key = 0;
    ZTDatum date;

    ChangeLogEvent() = default;
    ChangeLogEvent(int32_t kind_, int32_t key_, const ZTDatum &date_) : kind(kind_), key(key_) { date.Assign(date_); }
    ChangeLogEvent(const ChangeLogEvent &other) : kind(other.kind), key(other.key) { date.Assign(other.date); }
    ChangeLogEvent &operator=(const ChangeLogEvent &other) {
        kind = other.kind;
        key = other.key;
        date.Assign(other.date);
        return *this;
    }
};
