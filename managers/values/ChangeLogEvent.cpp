#include "managers/values/ChangeLogEvent.h"

#include "base/core/container/ZTItemArg.h"
#include "managers/values/ChangeLogEventComparator.h"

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
