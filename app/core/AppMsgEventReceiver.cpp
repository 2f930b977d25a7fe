/*
 * Translates the host's document messages into module messages chosen by what the document is.
 * OnMessage unpacks the document reference and calls the handler of the event; the handler maps
 * the document's kind through IdFor to a message ID and passes it to Post or Send. Created and
 * opened are posted, while the events around saving and closing are sent. Before a save, plain
 * documents go to RemoveHiddenDataOnExport instead, as do temporary ones before a save under a new
 * name.
 */
#include "app/core/AppMsgEventReceiver.h"

#include "app/core/MessageIds.h"
#include "app/core/SlugMarkInventory.h"
#include "app/core/UIDMessage.h"
#include "app/core/UnattendedWork.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxRemoveObjectsCmd.h"
#include "ix/core/IxStorageReader.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxAllBoxScan.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxStorageType.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>

namespace app_msg_event_receiver {

// Only presence matters, so any nonzero answer counts and the record read is dropped.
int32_t HasSlug(const IxUIDRef &doc, int32_t storageType) {
    IxStorageData slug(storageType);
    return IxSlugUtils::GetSlugUnchecked(doc, slug) != 0 ? 1 : 0;
}

// The module message of each document message by kind (database, template, temporary); 0: none.
struct KindIds {
    int32_t database;
    int32_t templ;
    int32_t temporary;
};

// A 0 in the table and the Plain kind both give 0, which Post and Send ignore, so handlers need no
// check of their own. A created temporary document, for example, maps to 0 and nothing goes out.
int32_t IdFor(const KindIds &ids, AppDocKind kind) {
    switch (kind) {
    case AppDocKind::Database:
        return ids.database;
    case AppDocKind::Template:
        return ids.templ;
    case AppDocKind::Temporary:
        return ids.temporary;
    case AppDocKind::Plain:
        break;
    }
    return 0;
}

} // namespace app_msg_event_receiver

using namespace app_msg_event_receiver;

AppMsgEventReceiver::AppMsgEventReceiver(VeskLayoutAppImpl *application)
    : IxMsgEventReceiver(0), m_application(application) {
    // Relies on the IDs running without gaps from created to before-close. An ID added in between
    // would be subscribed here but end in the default branch of OnMessage until it gets a case.
    for (int32_t id = MessageIds::kDocumentCreated; id <= MessageIds::kDocumentBeforeClose; ++id)
        ZTDiscard(Subscribe(id), "a receiver that cannot subscribe simply hears nothing");
}

AppDocKind AppMsgEventReceiver::GetDocKind(const IxUIDRef &doc) {
    if (HasSlug(doc, IxStorageType::DokSlug))
        return AppDocKind::Database;
    if (HasSlug(doc, IxStorageType::VgbSlug))
        return AppDocKind::Template;
    if (HasSlug(doc, IxStorageType::TempDocSlug))
        return AppDocKind::Temporary;
    return AppDocKind::Plain;
}

int32_t AppMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    UIDMessage message(id);
    // A payload that cannot be read is dispatched empty.
    if (reader.Read(message) != 0)
        message.m_handle.Clear();
    const IxUIDRef &doc = message.m_handle;
    switch (id) {
    case MessageIds::kDocumentCreated:
        OnDocCreated(doc);
        break;
    case MessageIds::kDocumentOpened:
        OnDocOpened(doc);
        break;
    case MessageIds::kDocumentBeforeSave:
        OnDocBeforeSave(doc);
        break;
    case MessageIds::kDocumentAfterSave:
        OnDocAfterSave(doc);
        break;
    case MessageIds::kDocumentBeforeSaveAs:
        OnDocBeforeSaveAs(doc);
        break;
    case MessageIds::kDocumentAfterSaveAs:
        OnDocAfterSaveAs(doc);
        break;
    case MessageIds::kDocumentBeforeClose:
        OnDocBeforeClose(doc);
        break;
    default:
        break;
    }
    return 0;
}

// The payload carries the document either way; `withTarget` also names it as the target of the
// message.
void AppMsgEventReceiver::Post(int32_t id, const IxUIDRef &doc, int32_t withTarget) {
    if (id == 0)
        return;
    UIDMessage message(id, doc);
    if (withTarget)
        ZTDiscard(IxMsgUtils::PostTargetMessage(id, message, doc, ZTWString()),
                  "a document event has no one to report a lost message to");
    else
        ZTDiscard(IxMsgUtils::PostDataMessage(id, message, ZTWString()),
                  "a document event has no one to report a lost message to");
}

void AppMsgEventReceiver::Send(int32_t id, const IxUIDRef &doc) {
    if (id == 0)
        return;
    UIDMessage message(id, doc);
    ZTDiscard(IxMsgUtils::SendDataMessage(id, message, nullptr, ZTWString()),
              "the modules' answers do not stop the host's document action");
}

void AppMsgEventReceiver::OnDocCreated(const IxUIDRef &doc) {
    Post(IdFor({MessageIds::kDbDocumentCreated, MessageIds::kTemplateDocumentCreated, 0}, GetDocKind(doc)), doc, 1);
}

void AppMsgEventReceiver::OnDocOpened(const IxUIDRef &doc) {
    // Without a data model factory the message still goes out, but without the document as its
    // target.
    const int32_t session = m_application && m_application->GetDataModelFactory() ? 1 : 0;
    Post(IdFor({MessageIds::kDbDocumentOpened, MessageIds::kTemplateDocumentOpened, MessageIds::kTempDocumentOpened},
               GetDocKind(doc)),
         doc, session);
}

void AppMsgEventReceiver::OnDocBeforeSave(const IxUIDRef &doc) {
    const AppDocKind kind = GetDocKind(doc);
    // Tested before the suppress flag, so suppressing save events does not stop the removal of
    // hidden data from plain documents.
    if (kind == AppDocKind::Plain) {
        RemoveHiddenDataOnExport(doc);
        return;
    }
    if (m_application && m_application->GetSuppressSaveEvents())
        return;
    if (kind == AppDocKind::Database) {
        // The modules store the document's data in the database: not while unattended work runs.
        if (NoBatchWorkRunning(1) == 0)
            return;
        // Created and opened messages may still be queued. Delivering them first lets the modules
        // handle them before they hear of the save.
        if (IxMsgEventManager *manager = IxMsgEventManager::Get())
            ZTDiscard(manager->DeliverQueued(nullptr), "what was posted goes out before the save either way");
    }
    Send(IdFor({MessageIds::kDbDocumentBeforeSave, MessageIds::kTemplateDocumentBeforeSave,
                MessageIds::kTempDocumentBeforeSave},
               kind),
         doc);
}

void AppMsgEventReceiver::OnDocAfterSave(const IxUIDRef &doc) {
    if (m_application && m_application->GetSuppressSaveEvents())
        return;
    Send(IdFor({MessageIds::kDbDocumentAfterSave, MessageIds::kTemplateDocumentAfterSave,
                MessageIds::kTempDocumentAfterSave},
               GetDocKind(doc)),
         doc);
}

void AppMsgEventReceiver::OnDocBeforeSaveAs(const IxUIDRef &doc) {
    const int32_t id =
        IdFor({MessageIds::kDbDocumentBeforeSaveAs, MessageIds::kTemplateDocumentBeforeSaveAs, 0}, GetDocKind(doc));
    // Plain and temporary documents both map to 0 here, so both lose their hidden data; database
    // and template documents keep it and are announced to the modules.
    if (id)
        Send(id, doc);
    else
        RemoveHiddenDataOnExport(doc);
}

void AppMsgEventReceiver::OnDocAfterSaveAs(const IxUIDRef &doc) {
    Send(IdFor({MessageIds::kDbDocumentAfterSaveAs, MessageIds::kTemplateDocumentAfterSaveAs, 0}, GetDocKind(doc)),
         doc);
}

void AppMsgEventReceiver::OnDocBeforeClose(const IxUIDRef &doc) {
    Send(IdFor({MessageIds::kDbDocumentBeforeClose, MessageIds::kTemplateDocumentBeforeClose,
                MessageIds::kTempDocumentBeforeClose},
               GetDocKind(doc)),
         doc);
}

// Collects the mark and slug kinds the items carry, takes off those that may stay, and runs the
// removal command only if something is left. A document without hidden data is thus saved without
// being changed.
void AppMsgEventReceiver::RemoveHiddenDataOnExport(const IxUIDRef &doc) {
    if (HasSlug(doc, IxStorageType::SectionSlug))
        return;
    // Every page item, the masters' too: what the saved file would carry.
    IxUIDRefList items;
    IxAllBoxScan scanner(&items);
    int32_t code = IxBoxScaner::Scan(scanner, doc, 0, 0x7FFFFFFF, 1, 0, 1, 1, 0);
    ZTKeyArr markKinds(1, 0);
    ZTKeyArr slugKinds(1, 0);
    if (code == 0)
        code = SlugMarkInventory::CollectMarkKindsOfItems(items, markKinds);
    if (code == 0)
        code = SlugMarkInventory::CollectSlugKindsOfItems(items, slugKinds);
    // An error from any of the three steps lands here, because each runs only after the one before
    // succeeded. The user sees it and the document stays as it is; the save itself is not stopped,
    // since nothing is returned.
    if (code != 0) {
        IxErrorAlert(code);
        return;
    }
    // Unattended work saves documents of its own; it decides itself what they carry.
    if (NoBatchWorkRunning(0) == 0)
        return;
    // Both start at 0, so without a data model factory strike marks and image slugs are kept.
    int32_t removeStrikes = 0;
    int32_t removeSlugs = 0;
    if (DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr) {
        ZTWConfig *central = nullptr;
        code = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
        // Success without a section is turned into an error, because `central` is dereferenced
        // below.
        if (code == 0 && !central)
            code = ZTErr::ALLOCERR;
        if (code != 0) {
            IxErrorAlert(code);
            return;
        }
        // SetSectionA selects where the following GetLong looks, so each pair must stay together
        // and in this order.
        central->SetSectionA("Strike", 0);
        ZTDiscard(central->GetLong("AlwaysRemoveStrikesOnExport", removeStrikes, 0), "a missing key reads as 0");
        central->SetSectionA("Images", 0);
        ZTDiscard(central->GetLong("AlwaysRemoveSlugsOnExport", removeSlugs, 0), "a missing key reads as 0");
    }
    // Kinds that are kept must not count as something to remove. With strike marks as the only
    // find and the setting at 0, the list becomes empty and the function returns, unless the
    // document has a temporary-document slug.
    if (!removeStrikes)
        ZTDiscard(markKinds.RemoveKey(IxMarkType::StrikeMark), "a kind not found is not kept");
    if (!removeSlugs)
        ZTDiscard(slugKinds.RemoveKey(IxStorageType::BldSlug), "a kind not found is not kept");
    // A temporary document saved under a new name leaves the system with its own slug, marked
    // items or not.
    if (markKinds.GetCount() == 0 && slugKinds.GetCount() == 0 && !HasSlug(doc, IxStorageType::TempDocSlug))
        return;
    auto *command = new (std::nothrow) IxRemoveObjectsCmd;
    if (!command) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // The command is told what to keep, the reverse of the kinds found above. A setting of 1
    // leaves its list empty, so that kind is removed as well.
    ZTKeyArr marks(1, 0);
    ZTKeyArr slugs(1, 0);
    if (!removeStrikes)
        code = marks.Add(IxMarkType::StrikeMark);
    if (code == 0 && !removeSlugs)
        code = slugs.Add(IxStorageType::BldSlug);
    if (code == 0)
        code = command->SetKeptMarkTypes(marks);
    if (code == 0)
        code = command->SetKeptRecordTypes(slugs);
    if (code != 0) {
        // The command has not been handed over yet, so it must be deleted here.
        delete command;
        IxErrorAlert(code);
        return;
    }
    // The command path owns the command from here on.
    if (const int32_t run = IxCmdUtils::ProcessCommand(doc, command, 0))
        IxErrorAlert(run);
}
