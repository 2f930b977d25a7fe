#include "ix/objects/IxTextTabArr.h"

int32_t IxTextTabArr::AppendAll(IxTextTabArr &target, const IxTextTabArr &source) {
    // The count is taken first, so appending an array to itself ends.
    const int32_t count = source.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        // A copy: the source's block may move when the target is the source and grows.
        const IxTextTabulator tab(source.GetAt(i));
        const int32_t rc = target.Add(tab);
        if (rc != 0)
            return rc;
    }
    return 0;
}
