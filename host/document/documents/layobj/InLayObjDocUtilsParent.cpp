// The frame that holds a page item: a table in a table's cell lies in the outer table, as the
// host nests their frames.
#include "host/core/InLayObjUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "ix/objects/IxUIDRef.h"

int32_t InLayObjDocUtils::GetHoldingFrame(const IxUIDRef &item, IxUIDRef &parent) {
    parent.Clear();
    if (IsTableObject(item)) {
        IxUIDRef story;
        int32_t anchor = -1;
        if (InTableDocUtils::GetTableTextRange(item, &story, &anchor) <= 0 || !story.IsValid())
            return 0;
        if (InTableDocUtils::GetCellAtTextIndex(story, anchor, &parent, nullptr, nullptr) == 1 && parent.IsValid())
            return 1;
        parent.Clear();
        InTextUtils::GetFirstStoryFrame(story, parent);
        return parent.IsValid() ? 1 : 0;
    }
    return GetEnclosingFrame(item, &parent);
}
