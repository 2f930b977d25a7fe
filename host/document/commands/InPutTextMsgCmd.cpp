/*
 * Collects the document, frames, story and range of a text change and passes them together to the
 * layout receivers.
 */
#include "host/document/commands/InPutTextMsgCmd.h"

#include "host/document/common/InLayoutMsgCmdUtils.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"

void InPutTextMsgCmd::Do() {
    IxUIDRef doc;
    IxUIDRefList frames;
    IxUIDRef story;
    int32_t start = 0;
    int32_t length = 0;
    // The locals are filled through references and count only when the answer is true; on false
    // the command ends and no receiver hears of it.
    if (!InLayoutMsgCmdUtils::GetTextChange(this, GetItemListReference(0), doc, frames, story, start, length))
        return;
    InTellReceivers(IxLayoutEventManager::Get(),
                    [&](IxLayoutEventReceiver &receiver) { receiver.OnPutText(doc, frames, story, start, length); });
}

PMString InPutTextMsgCmd::CreateName() {
    return PMString("0xAD000kInPutTextMsgCmdKey", PMString::kNoTranslate);
}
