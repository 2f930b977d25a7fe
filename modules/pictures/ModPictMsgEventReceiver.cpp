/*
 * Runs CmdUpdateAllImages on a document when its open is announced: OnMessage reads the document's
 * handle from the message, UpdateOpenedDocument tests the document and hands the command over, and
 * a failing read or command comes back to OnMessage as a code to be shown.
 */
#include "modules/pictures/ModPictMsgEventReceiver.h"

#include "app/core/MessageIds.h"
#include "app/core/UIDMessage.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/pictures/CmdUpdateAllImages.h"

#include <new>

int32_t ModPictMsgEventReceiver::SubscribeAll() {
    return Subscribe(MessageIds::kDocumentOpened);
}

int32_t ModPictMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    if (id != MessageIds::kDocumentOpened)
        return 0;
    UIDMessage message(id);
    int32_t rc = reader.Read(message);
    if (rc == 0)
        rc = UpdateOpenedDocument(message.m_handle);
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

int32_t ModPictMsgEventReceiver::UpdateOpenedDocument(const IxUIDRef &document) {
    if (!m_app || !m_app->IsLoggedIn())
        return 0;
    DataModelFactory *factory = m_app->GetDataModelFactory();
    if (!factory || GetDocDbContext(factory, document) || LoadVgbOfObject(factory, document))
        return 0;
    // A failed allocation gives null instead of an exception, which would pass by OnMessage and
    // its alert.
    auto *command = new (std::nothrow) CmdUpdateAllImages(m_module);
    if (!command)
        return ZTErr::ALLOCERR;
    // Set before the hand-over, since the command is no longer this method's to touch afterwards.
    command->application = m_app;
    // The command path owns the command from the call on, also when it fails.
    return IxCmdUtils::ProcessCommand(document, command, 1);
}
