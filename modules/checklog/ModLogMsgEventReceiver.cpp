/*
 * Turns document messages into checks and palette updates. OnMessage reads the document from the
 * message and passes it to the handler for its id; opening and saving lead to CheckDocument, while
 * a finished save and the request to show the log lead to Bring. Each handler tests its own
 * preconditions and leaves quietly when one is not met, except that a saved document without a
 * loaded context is reported as an error.
 */
#include "modules/checklog/ModLogMsgEventReceiver.h"

#include "app/core/DocumentCheck.h"
#include "app/core/MessageIds.h"
#include "app/core/UIDMessage.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/checklog/ModLog.h"
#include "modules/checklog/PalLogList.h"

namespace mod_log_msg_event_receiver {

// Only "s", in any case, asks for the log after a save.
bool ShowAfterSave(DataModelFactory *factory) {
    // An unreadable configuration counts as no here, whereas CheckAfterOpen takes it as yes: the
    // check is on by default, the palette after a save is not.
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return false;
    central->SetSectionA("DocumentCheck", 0);
    ZTWString value;
    if (central->GetString("ShowWhenOpenOrSave", value, u"") != 0)
        return false;
    // The value must be exactly one character: "S" passes, "save" does not.
    return value.GetLength() == 1 && (value.GetAt(0) == u's' || value.GetAt(0) == u'S');
}

// "ShowWhenOpenOrSave" of the central configuration, as the check after opening reads it; a
// configuration that cannot be read leaves the check on.
bool CheckAfterOpen(DataModelFactory *factory) {
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return true;
    return DocumentCheck::IsWanted(*central, DocumentCheck::kAfterOpen) != 0;
}

// The palette is shown first because Reload does nothing while it is hidden.
void Bring(PalLogList &palette) {
    if (!palette.IsShown())
        palette.ShowPanel();
    palette.Reload(1);
}

} // namespace mod_log_msg_event_receiver

using namespace mod_log_msg_event_receiver;

int32_t ModLogMsgEventReceiver::SubscribeAll() {
    // The first failing subscription ends the loop and its code is returned; the ids before it
    // stay subscribed.
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModLogMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    if (id == MessageIds::kShowDocumentCheckLog) {
        OnShowLog();
    } else if (id == MessageIds::kDbDocumentOpened || id == MessageIds::kDbDocumentBeforeSave) {
        UIDMessage message(id);
        // A message that cannot be read is dropped without an alert, and OnMessage still returns
        // 0.
        if (reader.Read(message) == 0) {
            if (id == MessageIds::kDbDocumentOpened)
                OnDocOpened(message.m_handle);
            else
                OnDocBeforeSave(message.m_handle);
        }
    } else if (id == MessageIds::kDbDocumentAfterSave) {
        UIDMessage message(id);
        if (reader.Read(message) == 0)
            if (const int32_t rc = OnDocSaved(message.m_handle))
                IxErrorAlert(rc);
    }
    return 0;
}

void ModLogMsgEventReceiver::OnDocOpened(const IxUIDRef &document) {
    IModuleApp *app = m_module.GetApp();
    DataModelFactory *factory = m_module.GetFactory();
    dvfKeyObj file;
    if (!app || !factory || !ReadDvfKeyFromDokSlug(document, file))
        return;
    // Only a database document the documents module has loaded is checked.
    if (!GetDocDbContextByDokSlug(factory, document))
        return;
    // Unattended work is tested first, so the central configuration is not read while a batch
    // runs.
    if (NoBatchWorkRunning(0) && CheckAfterOpen(factory))
        ZTDiscard(app->CheckDocument(document, DocumentCheck::kAfterOpen), "the check shows its own findings");
}

void ModLogMsgEventReceiver::OnDocBeforeSave(const IxUIDRef &document) {
    IModuleApp *app = m_module.GetApp();
    dvfKeyObj file;
    // The result of the check is discarded further down, so a finding or an error does not hold
    // back the save from here.
    if (!app || !app->IsLoggedIn() || !NoBatchWorkRunning(0) || !ReadDvfKeyFromDokSlug(document, file))
        return;
    // The check decides by the central configuration whether it runs before a save.
    ZTDiscard(app->CheckDocument(document, DocumentCheck::kBeforeSave), "the check shows its own findings");
}

int32_t ModLogMsgEventReceiver::OnDocSaved(const IxUIDRef &document) {
    IModuleApp *app = m_module.GetApp();
    DataModelFactory *factory = m_module.GetFactory();
    if (!app || !app->IsLoggedIn() || !factory)
        return 0;
    dvfKeyObj file;
    // A document without a file key, or with key 0, is no database document and is no error.
    if (!ReadDvfKeyFromDokSlug(document, file) || file.dvfkeyi == 0)
        return 0;
    if (!GetDocDbContextByDokSlug(factory, document))
        return VESKNGERR_DOK_NOTFOUND;
    PalLogList *palette = m_module.GetPalette();
    // A hidden palette stays hidden and is not reloaded unless the configuration asks for it; one
    // already shown is reloaded in either case.
    if (palette && (ShowAfterSave(factory) || palette->IsShown()))
        Bring(*palette);
    return 0;
}

void ModLogMsgEventReceiver::OnShowLog() {
    if (PalLogList *palette = m_module.GetPalette())
        Bring(*palette);
}
