#include "managers/values/ChangeLogEvent.h"

#include "base/core/container/ZTItemArg.h"

namespace {
// The 32-bit difference reported by its sign, so that far-apart kinds or keys never turn over.
int32_t SignOfDifference(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}
} // namespace

int32_t ChangeLogEventComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    const ChangeLogEvent &x = *ZTItemOf<ChangeLogEvent>(a);
    const ChangeLogEvent &y = *ZTItemOf<ChangeLogEvent>(b);
    if (x.kind != y.kind)
        return SignOfDifference(x.kind, y.kind);
    if (x.key != y.key)
        return SignOfDifference(x.key, y.key);
    return m_dateFlag ? x.date.Compare(y.date) : 0;
}

int32_t ChangeLogEventArr::AddOrUpdate(const ChangeLogEvent *event) {
    if (!event)
        return 0;
    const ChangeLogEventComparator sameRow(0);
    const int32_t at = FindWith(*event, &sameRow);
    if (at >= 0) {
        if (GetAt(at).date.Compare(event->date) >= 0)
            return 0;
        // Grow first, so that a failure leaves the older event in place.
        if (int32_t rc = Add(*event))
            return rc;
        RemoveAt(at);
        return 0;
    }
    return Add(*event);
}

void ChangeLogEventArr::CollectKeys(int32_t kind, const ZTDatum &since, ZTKeyArr &out) const {
    out.FreeBlock();
    for (int32_t i = 0; i < GetCount(); ++i) {
        const ChangeLogEvent &e = GetAt(i);
        if (e.kind == kind && e.date.Compare(since) >= 0)
            out.AddUnique(e.key);
    }
}
