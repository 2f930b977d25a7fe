/*
 * Routes two messages to the module: a settings change goes straight through, while a coming save
 * is first resolved from document handle to slug, whose dvfkey names the file to mark.
 */
#include "app/core/ModChgNotMsgEventReceiver.h"

#include "app/core/MessageIds.h"
#include "app/core/ModChangeNotification.h"
#include "app/core/UIDMessage.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/core/IxStorageReader.h"

int32_t ModChgNotMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    if (!m_module)
        return 0;
    if (id == MessageIds::kSettingsChanged) {
        m_module->ApplyLocalSelection();
        return 0;
    }
    if (id != MessageIds::kDbDocumentBeforeSave)
        return 0;
    UIDMessage message(id);
    if (const int32_t rc = reader.Read(message)) {
        IxErrorAlert(rc);
        return 0;
    }
    DokSlug slug;
    // A document without a readable slug has no dvfkey to mark by, so it is passed over without an
    // alert.
    if (IxSlugUtils::GetSlugUnchecked(message.m_handle, slug) != 1)
        return 0;
    if (const int32_t rc = m_module->MarkSavedElements(slug.dvfkey))
        IxErrorAlert(rc);
    return 0;
}
