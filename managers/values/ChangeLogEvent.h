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

// Orders by kind, then key, then (with the date flag) date.
class ChangeLogEventComparator : public ZTComparator {
public:
    explicit ChangeLogEventComparator(int32_t dateFlag) : m_dateFlag(dateFlag) {}
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_dateFlag;
};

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
