#include "modules/fields/ModFieldMsgEventReceiver.h"

#include "app/contracts/IModExport.h"
#include "app/core/MessageIds.h"
#include "app/core/ModExportPtr.h"
#include "app/core/UIDMessage.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxStorageReader.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/fields/ModField.h"

int32_t ModFieldMsgEventReceiver::SubscribeAll() {
    if (const int32_t rc = Subscribe(MessageIds::kDocumentOpened))
        return rc;
    return Subscribe(MessageIds::kDocumentBeforeSave);
}

int32_t ModFieldMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    if (id != MessageIds::kDocumentOpened && id != MessageIds::kDocumentBeforeSave)
        return 0;
    if (id == MessageIds::kDocumentBeforeSave) {
        UIDMessage message(id);
        ModExportPtr exporter;
        // Only the database documents the export writes out; a user's own file that the run saves
        // in place keeps its marks.
        DokSlug database;
        if (exporter && exporter->IsRunning() && reader.Read(message) == 0 && !message.m_handle.IsNull() &&
            IxSlugUtils::GetSlugUnchecked(message.m_handle, database) == 1)
            ZTDiscard(m_module.BlankDocumentMarks(message.m_handle), "the blanking shows its own first failure");
    }
    // Without a database the fields keep the date and time they had.
    ZTDiscard(m_module.RefreshDbTime(), "a document message has no one to report the server's time to");
    return 0;
}
