/*
 * Turns host events into calls on ModOverflow: OnMessage sorts the messages registered by
 * SubscribeAll by their id, and OnBeforeOutputDoc handles an output. Without a module both do
 * nothing, and both show an error here instead of handing it back.
 */
#include "modules/textlimits/ModOverflowReceivers.h"

#include "app/core/MessageIds.h"
#include "app/core/UIDMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/textlimits/ModOverflow.h"

int32_t ModOverflowMsgEventReceiver::SubscribeAll() {
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModOverflowMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    IModuleApp *app = m_module ? m_module->GetApp() : nullptr;
    if (!m_module || (app && app->GetAutomationMode()))
        return 0;
    int32_t rc = 0;
    if (id == MessageIds::kDocumentBeforeSave || id == MessageIds::kDocumentBeforeSaveAs) {
        UIDMessage message(id);
        // A message that cannot be read, or one with a null document, leaves rc at 0, so the save
        // goes on without an alert.
        if (reader.Read(message) == 0 && !message.m_handle.IsNull())
            rc = ModOverflow::DeleteOverflowFrames(message.m_handle);
    } else if (id == MessageIds::kLayoutSelectionChanged) {
        IxUIDRef front;
        if (IxDocUtils::GetFrontDocument(front) && !front.IsNull())
            rc = m_module->OnSelectionChanged(front);
    } else if (id == MessageIds::kSettingsChanged) {
        rc = m_module->ReadShowBoxes();
        IxUIDRef front;
        if (rc == 0 && !m_module->showBoxes && IxDocUtils::GetFrontDocument(front) && !front.IsNull()) {
            ZTDiscard(ModOverflow::DeleteOverflowFrames(front), "the frames' removal after a switch is not shown");
            // OnSelectionChanged compares this flag with the next selection; a 1 left here would
            // start another removal once the switch is on again.
            m_module->overflowShown = 0;
        }
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

void ModOverflowDocEventReceiver::OnBeforeOutputDoc(const IxUIDRef &doc, ZTWString &) {
    if (!m_module)
        return;
    if (const int32_t rc = ModOverflow::DeleteOverflowFrames(doc))
        IxErrorAlert(rc);
}
