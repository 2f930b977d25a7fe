/*
 * Subscribes to the opening and closing of database documents and hands the document that each
 * message carries to the section colours' module. A failed load shows up as an alert at most,
 * because the message itself is answered with 0 either way.
 */
#include "modules/sections/sections/ModSectionColorMsgEventReceiver.h"

#include "app/core/MessageIds.h"
#include "app/core/UIDMessage.h"
#include "app/core/UnattendedWork.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "modules/sections/sections/ModSectionColor.h"

int32_t ModSectionColorMsgEventReceiver::SubscribeAll() {
    for (int32_t id : kIds)
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModSectionColorMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    // Tested before the reader is touched, because the read below takes its content as a
    // UIDMessage.
    if (id != MessageIds::kDbDocumentOpened && id != MessageIds::kDbDocumentBeforeClose)
        return 0;
    UIDMessage message(id);
    ModSectionColor *module = &m_module;
    if (reader.Read(message) != 0)
        return 0;
    if (id == MessageIds::kDbDocumentBeforeClose) {
        module->OnDocumentClosed(message.m_handle);
        return 0;
    }
    const int32_t rc = module->OnDocumentOpened(message.m_handle);
    // Nobody answers an alert while an export, a batch print or the automation works.
    if (rc != 0 && NoBatchWorkRunning(0))
        IxErrorAlert(rc);
    return 0;
}
