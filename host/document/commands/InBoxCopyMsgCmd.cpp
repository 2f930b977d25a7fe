#include "host/document/commands/InBoxCopyMsgCmd.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/common/InLayoutMsgCmdUtils.h"
#include "host/document/common/InPendingBoxCopy.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_box_copy_msg_cmd {

// Clears the pending flag on every way out.
struct PendingReset {
    ~PendingReset() { InPendingBoxCopy::Set(0); }
};

void AppendFramesAndGroups(const UIDList &items, IxUIDRefList &out) {
    for (int32_t i = 0; i < items.Length(); ++i) {
        if (InLayoutMsgCmdUtils::IsFrameOrGroup(items.GetDataBase(), items[i]))
            (void)out.Add(UIDRefToIxUIDRef(items.GetRef(i)));
    }
}

} // namespace in_box_copy_msg_cmd

void InBoxCopyMsgCmd::Do() {
    using namespace in_box_copy_msg_cmd;
    PendingReset reset;
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (items.IsEmpty() || !db || !db->IsValidUID(items[0]))
        return;
    UIDList sources;
    if (!InLayoutMsgCmdUtils::GetUIDListData(this, sources) || sources.IsEmpty())
        return;
    IxUIDRefList listA;
    AppendFramesAndGroups(sources, listA);

    // The copies; a copy inside a frame that was not copied with it names that frame as its
    // container.
    IxUIDRefList listB;
    UID container = kInvalidUID;
    for (int32_t i = 0; i < items.Length(); ++i) {
        const UID uid = items[i];
        if (!InLayoutMsgCmdUtils::IsFrameOrGroup(db, uid))
            continue;
        (void)listB.Add(UIDRefToIxUIDRef(items.GetRef(i)));
        UID climb = uid;
        for (;;) {
            const UID parent = InLayoutMsgCmdUtils::ParentOf(db, climb);
            if (parent == kInvalidUID || db->GetClass(parent) != hostid::kClass_6201)
                break;
            if (items.Contains(parent)) {
                climb = parent;
                continue;
            }
            if (container == kInvalidUID)
                container = parent;
            break;
        }
    }
    // The frame the copy was put into holds the copy now, not an image: its image record goes.
    if (container != kInvalidUID) {
        const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, container));
        IxBldSlug image;
        if (IxSlugUtils::GetSlug(frame, image) == 1) {
            IxBldSlug none;
            ZTDiscard(IxSlugUtils::SetSlugOnItems(frame, none), "the receivers hear of the copy either way");
        }
    }
    if (listB.GetCount() == 0)
        return;
    const IxUIDRef doc = InLayoutMsgCmdUtils::DocumentOf(items);
    if (container != kInvalidUID) {
        const IxUIDRef containerHandle = UIDRefToIxUIDRef(UIDRef(db, container));
        InTellReceivers(IxLayoutEventManager::Get(), [&](IxLayoutEventReceiver &receiver) {
            receiver.OnBoxCopyIntoContainer(doc, containerHandle, listB, listA);
        });
    } else {
        InTellReceivers(IxLayoutEventManager::Get(),
                        [&](IxLayoutEventReceiver &receiver) { receiver.OnBoxCopy(listA, doc, listB, 0); });
    }
}

PMString InBoxCopyMsgCmd::CreateName() {
    return PMString("0xAD000kInBoxCopyMsgCmdKey", PMString::kNoTranslate);
}
