#include "host/document/commands/InPutTextMsgCmd.h"

#include "host/document/commands/InLayoutMsgCmdUtils.h"
#include "host/document/observers/InReceiverLoop.h"
#include "host/ui/registry/InFactory.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "host/core/InUIDRefConvert.h"

namespace in_put_text_msg_cmd {

const InFactory<InPutTextMsgCmd, ICommand> gFactory(hostid::kImpl_AD097, "InPutTextMsgCmd");

} // namespace in_put_text_msg_cmd

void InPutTextMsgCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (items.IsEmpty() || !db || !db->IsValidUID(items[0]))
        return;
    int32_t first = 0;
    int32_t last = 0;
    UIDList frames;
    if (!InLayoutMsgCmdUtils::GetRangeData(this, first, last) || !InLayoutMsgCmdUtils::GetUIDListData(this, frames))
        return;
    if (frames.IsEmpty())
        return;
    // The range is inclusive.
    const int32_t start = first;
    const int32_t length = last - first + 1;
    const IxUIDRef doc = InLayoutMsgCmdUtils::DocumentOf(items);
    const IxUIDRef story = UIDRefToIxUIDRef(items.GetRef(0));
    IxUIDRefList list;
    InLayoutMsgCmdUtils::AppendAll(frames, list);
    InTellReceivers(IxLayoutEventManager::Get(),
                    [&](IxLayoutEventReceiver &receiver) { receiver.OnPutText(doc, list, story, start, length); });
}

PMString InPutTextMsgCmd::CreateName() {
    return PMString("0xAD000kInPutTextMsgCmdKey", PMString::kNoTranslate);
}
