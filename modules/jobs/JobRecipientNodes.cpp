/*
 * Releases a loaded subtree depth first, so that a child's own children leave the table before the
 * child does.
 */
#include "modules/jobs/JobRecipientNodes.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/LBObjArr.h"

namespace jobrecipients {

int32_t ReleaseLoadedGroup(ZTObjHashTable *nodes, ZTObjGroup &group) {
    LBObjArr children;
    ZTDiscard(children.Assign(group.GetChildren()), "out of memory fewer nodes are released");
    for (int32_t i = 0; nodes && i < children.GetCount(); ++i) {
        const ZTDataSet2 *key = children.GetDataSet(i);
        auto *child = key ? static_cast<ZTObjGroup *>(nodes->Find(*key)) : nullptr;
        // A child that is not in the table has nothing to release; a group listing itself would
        // recurse without end.
        if (!child || child == &group)
            continue;
        ZTDiscard(ReleaseLoadedGroup(nodes, *child), "releasing always answers 0");
        nodes->Remove(*key);
    }
    group.Clear();
    return 0;
}

} // namespace jobrecipients
