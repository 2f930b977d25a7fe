/*
 * Searches for an event of the same kind and key before adding, so AddOrUpdate holds one per row,
 * and lists the keys changed since a date.
 */
#include "managers/values/ChangeLogEventArr.h"

#include "managers/values/ChangeLogEvent.h"
#include "managers/values/ChangeLogEventComparator.h"

int32_t ChangeLogEventArr::AddOrUpdate(const ChangeLogEvent *event) {
    if (!event)
        return 0;
    // Flag 0 leaves the date out of the comparison, so the stored event is found whatever its
    // date.
    const ChangeLogEventComparator sameRow(0);
    const int32_t at = FindWith(*event, &sameRow);
    if (at >= 0) {
        if (GetAt(at).date.Compare(event->date) >= 0)
            return 0;
        // Grow first, so that a failure leaves the older event in place.
        if (int32_t rc = Add(*event))
            return rc;
        // Add appends, so the index found earlier still names the older event.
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
