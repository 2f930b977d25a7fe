/*
 * Each handler builds its message as a local object and passes it to one shared send step, so the
 * message exists only while that call runs. The handlers return nothing and keep no state between
 * calls; every event stands on its own.
 */
#include "app/core/AppSelEventReceiver.h"

#include "app/core/MessageIds.h"
#include "app/core/TextRangeMessage.h"
#include "app/core/UIDListMessage.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace app_sel_event_receiver {

// The callers pass the same id that they gave the message's constructor; the two must stay equal.
void Send(int32_t id, IxStorageData &message) {
    ZTDiscard(IxMsgUtils::SendDataMessage(id, message, nullptr, ZTWString()),
              "a selection the context cannot follow leaves the user's selection as it is");
}

} // namespace app_sel_event_receiver

using namespace app_sel_event_receiver;

AppSelEventReceiver::AppSelEventReceiver(VeskLayoutAppImpl *application) : m_application(application) {}

void AppSelEventReceiver::OnFrontDocChanged(const IxUIDRef &previous, const IxUIDRef &current) {
    // Order carries the meaning here: the current document goes first. The previous one is added
    // only after that has worked, so it can never slip into the first place and pass for the
    // current document.
    UIDListMessage message(MessageIds::kFrontDocumentChanged);
    // A list that cannot grow still goes out: the receivers then see no front document.
    if (message.m_handles.Add(current) == 0)
        ZTDiscard(message.m_handles.Add(previous), "the previous document is only a hint");
    Send(MessageIds::kFrontDocumentChanged, message);
}

void AppSelEventReceiver::OnSelectionChanged(const IxUIDRefList &items) {
    UIDListMessage message(MessageIds::kLayoutSelectionChanged, items);
    Send(MessageIds::kLayoutSelectionChanged, message);
}

void AppSelEventReceiver::OnTextSelectionChanged(const IxUIDRef &frame, const IxUIDRef &story, int32_t start,
                                                 int32_t end, int32_t length) {
    TextRangeMessage message(MessageIds::kTextSelectionChanged, frame, story, start, end, length);
    Send(MessageIds::kTextSelectionChanged, message);
}
