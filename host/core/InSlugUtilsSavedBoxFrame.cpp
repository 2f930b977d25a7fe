// Saved frames dropped from a whole document.
#include "host/core/InLayObjUtils.h"
#include "host/core/InSlugUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSavedBoxFrameSlug.h"

int32_t InSlugUtils::RemoveSavedBoxFrameSlugs(const IxUIDRef &document) {
    if (document.IsNull())
        return 0;
    IxUIDRefList items;
    if (InLayObjUtils::GetDocumentItems(document, items, 1) == 0)
        return 0;
    const int32_t type = IxSavedBoxFrameSlug().GetType();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        // Only the record's presence counts: it need not decode to be dropped.
        if (FindSlugIndex(item, type) < 0)
            continue;
        IxSavedBoxFrameSlug fresh;
        rc = SetSlugOnItems(item, fresh);
    }
    return rc;
}
