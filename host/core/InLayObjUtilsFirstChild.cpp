#include "host/core/InLayObjUtils.h"
#include "host/core/InTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

void InLayObjUtils::GetFirstChildItem(const IxUIDRef &object, IxUIDRef &child) {
    child.Clear();
    // A story has no hierarchy of its own: what shows it comes first.
    InTextUtils::GetFirstStoryFrame(object, child);
    if (child.IsValid())
        return;
    IxUIDRefList children;
    GetChildItems(object, children);
    if (children.GetCount() > 0)
        child = *children.GetAt(0);
}
