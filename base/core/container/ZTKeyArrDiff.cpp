#include "base/core/container/ZTKeyArrDiff.h"

#include "base/core/container/ZTKeyDiff.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace {

int32_t Repeat(ZTKeyArr &script, int32_t op, int32_t count) {
    for (int32_t x = 0; x < count; ++x)
        if (int32_t rc = script.Add(op))
            return rc;
    return 0;
}

} // namespace

int32_t ZTKeyArrDiff(const ZTKeyArr &a, const ZTKeyArr &b, ZTKeyArr &script) {
    script.FreeBlock();
    script.SetSorted(0);
    int32_t rc;
    if (a.GetCount() == 0)
        rc = Repeat(script, ZTKEYDIFF_INSERT, b.GetCount());
    else if (b.GetCount() == 0)
        rc = Repeat(script, ZTKEYDIFF_DELETE, a.GetCount());
    else if (a.IsEqual(b))
        rc = Repeat(script, ZTKEYDIFF_KEEP, a.GetCount());
    else
        rc = ZTKeyDiff(a, b).Run(script);
    if (rc != 0)
        script.FreeBlock();
    return rc;
}

int32_t ZTKeyArrCountNonZero(const ZTKeyArr &keys) {
    int32_t count = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (keys.GetAt(i) != 0)
            ++count;
    return count;
}
