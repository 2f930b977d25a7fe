/*
 * Takes the three temporary document messages from the host's delivery and hands the document each
 * one carries to the matching handler of the module. SubscribeAll has to run first, since
 * OnMessage depends on those subscriptions.
 */
#include "modules/sections/tempdoc/ModTempDocMsgEventReceiver.h"

#include "app/core/MessageIds.h"
#include "app/core/UIDMessage.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "modules/sections/tempdoc/ModTempDoc.h"

int32_t ModTempDocMsgEventReceiver::SubscribeAll() {
    for (int32_t id : kIds)
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModTempDocMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    // An id outside the three is left before the reader is touched, so the last branch below can
    // stand for the close alone.
    if (id != MessageIds::kTempDocumentOpened && id != MessageIds::kTempDocumentBeforeSave &&
        id != MessageIds::kTempDocumentBeforeClose)
        return 0;
    UIDMessage message(id);
    ModTempDoc *module = &m_module;
    if (reader.Read(message) != 0)
        return 0;
    const int32_t rc = id == MessageIds::kTempDocumentOpened       ? module->OnOpened(message.m_handle)
                       : id == MessageIds::kTempDocumentBeforeSave ? module->OnSaving(message.m_handle)
                                                                   : module->OnClosed(message.m_handle);
    // The handler's code ends here as an alert; passing it on would break the 0 this receiver
    // answers with.
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}
