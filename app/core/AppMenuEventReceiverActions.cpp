// The overflow item of the application menu: the selected text threads' overflow resolved.
#include "app/contracts/IModComp.h"
#include "app/core/AppMenuEventReceiver.h"
#include "app/core/ModCompPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

int32_t AppMenuEventReceiver::ResolveSelectedOverflow(const IxUIDRef &document) {
    ModCompPtr components;
    if (!components)
        return 0;
    IxUIDRefList selection;
    ZTDiscard(IxLayoutUtils::GetSelection(&selection, 1), "without a selection nothing is resolved");
    // Several frames of one thread resolve it once, through its last frame.
    IxUIDRefList handled;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const IxUIDRef &item = *selection.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(item))
            continue;
        IxUIDRef last;
        IxTextUtils::GetLastFrame(last, item);
        if (!last.IsValid() || handled.Find(last) >= 0)
            continue;
        if (const int32_t rc = handled.Add(last))
            return rc;
        if (const int32_t rc = components->ResolveTextOverflow(document, last, nullptr))
            return rc;
    }
    return 0;
}

int32_t AppMenuEventReceiver::RunResolveOverflow(const IxUIDRef *front) {
    return front ? ResolveSelectedOverflow(*front) : 0;
}
