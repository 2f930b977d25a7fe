/*
 * Collects the references of a page item tree, looks each one up again in the tree and lists those
 * whose item has a box name.
 */
#include "host/values/layout/InBoxNameInfoArr.h"

#include "host/values/layout/InPageItem.h"
#include "ix/objects/IxUIDRefList.h"

int32_t CollectBoxNames(const InPageItem &item, InBoxNameInfoArr &list, int32_t kind) {
    list.SetSize(0);
    IxUIDRefList refs;
    int32_t rc = item.CollectRefs(refs, kind);
    for (int32_t i = 0; rc == 0 && i < refs.GetCount(); ++i) {
        const IxUIDRef &each = *refs.GetAt(i);
        // FindMember searches below item only, so item itself is compared first.
        const InPageItem *named = item.ref == each ? &item : item.FindMember(each);
        InBoxNameInfo entry;
        if (named)
            entry.name = named->GetBoxName();
        if (entry.name.IsEmpty())
            continue;
        entry.ref = each;
        rc = list.Add(entry);
    }
    if (rc != 0)
        list.SetSize(0);
    return rc;
}
