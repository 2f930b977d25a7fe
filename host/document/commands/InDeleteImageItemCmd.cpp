/*
 * Looks at the items as they are when the command runs and reports those whose first child is
 * missing or is not graphic content. Items that still hold a graphic are left out, and if that
 * leaves none, no receiver is called.
 */
#include "host/document/commands/InDeleteImageItemCmd.h"

#include "host/core/InUIDRefConvert.h"
#include "host/core/InLayoutUtils.h"
#include "host/document/common/InLayoutMsgCmdUtils.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/UIDList.h"

void InDeleteImageItemCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db)
        return;
    // The frames that no longer hold graphic content.
    IxUIDRefList frames;
    for (int32_t i = 0; i < items.Length(); ++i) {
        // The command runs some time after it was scheduled, so an item may have been deleted
        // meanwhile. Its UID must be skipped before its child is looked up.
        if (!db->IsValidUID(items[i]))
            continue;
        const UID child = InLayoutMsgCmdUtils::FirstChildOf(db, items[i]);
        // The missing child is tested first, so GetClass is not asked about an invalid UID.
        if (child == kInvalidUID || !InLayoutUtils::IsGraphicClass(db->GetClass(child)))
            (void)frames.Add(UIDRefToIxUIDRef(items.GetRef(i)));
    }
    if (frames.GetCount() == 0)
        return;
    const IxUIDRef doc = InLayoutMsgCmdUtils::DocumentOf(items);
    InTellReceivers(IxLayoutEventManager::Get(),
                    [&](IxLayoutEventReceiver &receiver) { receiver.OnDeleteImageItems(doc, frames); });
}

PMString InDeleteImageItemCmd::CreateName() {
    return PMString("0xAD000kInDeleteImageItemCmdKey", PMString::kNoTranslate);
}
