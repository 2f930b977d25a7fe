/*
 * Reacts to application messages that name a variant file by key or an open document by handle.
 * OnMessage reads the payload and passes it to a handler, which finds the loaded Document and the
 * host document that belong together and runs commands on them. An opened document is prepared
 * first, then entered in the module's open documents and last in m_recent; aligning sibling files
 * relies on both entries. m_recent is the state shared by the open, current-file, saved and
 * closing paths. A new catalogue variant is brought in by name, components, fields and tables, in
 * that order.
 */
#include "modules/documents/ModDokuMsgEventReceiver.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModField.h"
#include "app/core/FileMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModDebugPtr.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/SlugMarkInventory.h"
#include "app/core/UIDMessage.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/OfflineSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "datamodel/dokData.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/RasterLayoutMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdUpdateAllComps.h"
#include "modules/components/CopyTextBoxConverter.h"
#include "modules/components/HWPriceReduction.h"
#include "modules/components/PriceLabelExchanger.h"
#include "modules/documents/CmdAlignDoc.h"
#include "modules/documents/CmdOpenPrepDoc.h"
#include "modules/documents/DokuResults.h"
#include "modules/documents/ModDoku.h"
#include "modules/tables/CmdUpdateTables.h"

#include <functional>
#include <new>

using namespace doku;

namespace mod_doku_msg_event_receiver {

// Runs the step for every element of the document's variant file, in order, up to the first
// error.
int32_t ForEachElement(const Document &loaded, const std::function<int32_t(const proKeyObj &)> &step) {
    ZTObjArr elements;
    // A failed load is returned before the first step runs. Entries that are not a proKeyObj are
    // passed over without an error.
    if (const int32_t rc = loaded.LoadElements(elements); rc != 0)
        return rc;
    for (int32_t i = 0; i < elements.GetCount(); ++i)
        if (const auto *element = dynamic_cast<const proKeyObj *>(elements.GetAt(i)))
            if (const int32_t rc = step(*element); rc != 0)
                return rc;
    return 0;
}

// The job type that creates missing asset jobs: its documents open without the update.
constexpr int32_t kJobCreateMissingAssets = 32;
// The tool the open makes active.
constexpr int16_t kToolKind = 1;
// The display name's length limit.
constexpr int16_t kNameWidth = 255;

// The display name of the file given to the host document, the catalogue variant named always
// while unattended work runs.
int32_t NameDocument(Document &loaded, const dvfKeyObj &file, const IxUIDRef &document) {
    ZTWString name, suffix;
    loaded.BuildVariantFileDisplayTexts(file, name, suffix, NoBatchWorkRunning(0) ? 0 : 1, kNameWidth);
    return IxDocUtils::SaveDocumentAs(document, name, suffix);
}

} // namespace mod_doku_msg_event_receiver

using namespace mod_doku_msg_event_receiver;

// The module is held through its links and not as a pointer, so Module() has to be asked, and
// tested for null, each time a message needs it. The application is a plain pointer that the
// handlers test themselves.
ModDokuMsgEventReceiver::ModDokuMsgEventReceiver(ModDoku &module, IModuleApp *app)
    : IxMsgEventReceiver(kPriority), m_module(module.GetLinks()), m_app(app) {}

int32_t ModDokuMsgEventReceiver::SubscribeAll() {
    // Stops at the first id that fails; the ids subscribed before it stay subscribed, as nothing
    // is taken back here.
    for (int32_t id : kIds)
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModDokuMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    switch (id) {
    case MessageIds::kCurrentDocumentFile:
    case MessageIds::kCurrentCatalogVariant: {
        KeyMessage message(id);
        // A payload that cannot be read drops the message: no handler runs and the answer is still
        // 0.
        if (reader.Read(message) != 0)
            return 0;
        if (id == MessageIds::kCurrentDocumentFile)
            AlignWithRecentVariant(message.m_key);
        else
            OnCatalogVariantChanged(message.m_key);
        return 0;
    }
    case MessageIds::kDbDocumentOpened: {
        // The module is not asked for here, unlike in the cases below: PrepareOpened copes without
        // it, and OnDocOpened has application flags to reset in either case.
        UIDMessage message(id);
        if (reader.Read(message) == 0)
            OnDocOpened(message.m_handle);
        return 0;
    }
    case MessageIds::kDbDocumentBeforeSave:
    case MessageIds::kDbDocumentAfterSave:
    case MessageIds::kDbDocumentBeforeSaveAs:
    case MessageIds::kDbDocumentBeforeClose: {
        UIDMessage message(id);
        ModDoku *module = Module();
        // Without the module the payload is not even read. The saved and closing handlers are also
        // given m_recent, the list that alignment searches.
        if (!module || reader.Read(message) != 0)
            return 0;
        // Each handler shows its own error; the message goes on either way.
        if (id == MessageIds::kDbDocumentBeforeSave)
            ZTDiscard(module->OnDocSave(message.m_handle), "shown by the save");
        else if (id == MessageIds::kDbDocumentAfterSave)
            ZTDiscard(module->OnDocSaved(message.m_handle, m_recent), "shown by the saved handler");
        else if (id == MessageIds::kDbDocumentBeforeSaveAs)
            ZTDiscard(module->OnDocSaveAs(message.m_handle), "shown by the save-as");
        else
            ZTDiscard(module->OnDocClosing(message.m_handle, m_recent), "shown by the close");
        return 0;
    }
    case MessageIds::kUploadDocumentFile: {
        FileMessage message(id);
        ModDoku *module = Module();
        if (!module || reader.Read(message) != 0)
            return 0;
        // The message carries the path as text in platform form, so it is parsed as that type
        // before the module gets it.
        const ZTWPath path(message.m_path, ZTWPath::PLATFORM_PATH_TYPE);
        ZTDiscard(module->OnUploadDocumentFile(message.m_key, path, message.m_number), "shown by the upload");
        return 0;
    }
    default:
        return 0;
    }
}

void ModDokuMsgEventReceiver::AlignWithRecentVariant(int32_t file) {
    // The later uses of m_app in this method need no test of their own: a factory can only have
    // come from an application that is there.
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return;
    DocumentMgr documents(factory);
    Document *target = documents.FindDocument(dvfKeyObj(file));
    // Only the main variant is aligned. For another one the method ends before m_recent is
    // touched, so its place in the list does not change either.
    if (!target || !target->IsMainVariant())
        return;
    const int32_t at = m_recent.Find(file);
    // A file that is not listed has not been through PrepareOpened yet. One that is already last
    // was current before this message, so a repeated message does not align it again.
    if (at < 0 || at == m_recent.GetCount() - 1)
        return;
    // The move is made before a source is looked for and stays when none is found. With 7, 9, 12
    // in the list and 7 becoming current, the list is 9, 12, 7 afterwards.
    m_recent.RemoveAt(at);
    if (m_recent.Add(file) != 0)
        return;
    int32_t source = 0;
    IxUIDRef sourceDocument;
    // Searches from the most recent file back and stops at the first fit. In 9, 12, 7 with 7
    // current, 7 itself is skipped, then 12 is tried, then 9. A candidate must be loaded, belong
    // to the same dva key as the target and be open in the host.
    for (int32_t i = m_recent.GetCount() - 1; i >= 0 && !source; --i) {
        const int32_t candidate = m_recent.GetAt(i);
        Document *other = candidate == file ? nullptr : documents.FindDocument(dvfKeyObj(candidate));
        if (!other || other->GetDvaKeyValue() != target->GetDvaKeyValue())
            continue;
        IxUIDRef open;
        // The look-up answers 1 when it found the file's document.
        if (SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(candidate), open) == 1 && !open.IsNull()) {
            source = candidate;
            sourceDocument = open;
        }
    }
    ModDoku *module = Module();
    // The source must also be in the module's open documents, where PrepareOpened enters a
    // document only after its prepare command succeeded. A document still being prepared is
    // therefore not used as a source. The search is not resumed with an older file when this test
    // fails.
    if (!source || !module || !IxDocUtils::IsDocOpen(sourceDocument) ||
        module->GetOpenDocuments().Find(sourceDocument) < 0)
        return;
    IxUIDRef targetDocument;
    if (SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(file), targetDocument) != 1 || targetDocument.IsNull())
        return;
    auto *align = new (std::nothrow) CmdAlignDoc(m_app);
    if (align) {
        align->SetSource(dvfKeyObj(source));
        align->SetTargetFile(dvfKeyObj(file));
        align->SetProgress(m_app->GetProgressNotifier());
    }
    // Alignment, fields and tables run in this order, each only while the one before gave 0, so
    // the fields and tables are brought up to date from the aligned content. The first error ends
    // the chain and is shown once at the end.
    int32_t rc = ModDoku::RunCommand(targetDocument, align, 0);
    ModFieldPtr fields;
    if (rc == 0 && fields)
        rc = fields->UpdateAllFields(targetDocument, *target, target->GetTemplate(), 0, 0x7FFFFFFF);
    if (rc == 0) {
        auto *tables = new (std::nothrow) CmdUpdateTables(m_app);
        if (!tables) {
            rc = ZTErr::ALLOCERR;
        } else {
            tables->SetDocument(target);
            rc = IxCmdUtils::ProcessCommand(targetDocument, tables, 1);
        }
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void ModDokuMsgEventReceiver::OnCatalogVariantChanged(int32_t file) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return;
    IxUIDRef document;
    // The file has to be open in the host and, by the next test, loaded as a Document. If either
    // is not so there is nothing to update, and the message passes without an alert.
    if (SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(file), document) != 1 || document.IsNull())
        return;
    if (!DocumentMgr(factory).FindDocument(dvfKeyObj(file)))
        return;
    if (const int32_t rc = UpdateContent(document, file); rc != 0)
        IxErrorAlert(rc);
}

int32_t ModDokuMsgEventReceiver::UpdateContent(const IxUIDRef &document, int32_t file) {
    // The caller has made sure that m_app and its factory are there; this method uses them
    // untested. A Document that is not loaded counts as nothing to do, not as an error.
    Document *loaded = DocumentMgr(m_app->GetDataModelFactory()).FindDocument(dvfKeyObj(file));
    if (!loaded)
        return 0;
    if (const int32_t rc = NameDocument(*loaded, dvfKeyObj(file), document); rc != 0)
        return rc;
    // Components come before fields and tables, because the placement rules and price updates in
    // this call can change what those two show.
    if (const int32_t rc = UpdateComponentsForVariant(document, *loaded, file); rc != 0)
        return rc;
    ModCompPtr components;
    ModFieldPtr fields;
    if (fields)
        if (const int32_t rc = fields->UpdateAllFields(document, *loaded, loaded->GetTemplate(), 0, 0x7FFFFFFF);
            rc != 0)
            return rc;
    auto *tables = new (std::nothrow) CmdUpdateTables(m_app);
    if (!tables)
        return ZTErr::ALLOCERR;
    tables->SetDocument(loaded);
    const int32_t rc = IxCmdUtils::ProcessCommand(document, tables, 1);
    // The edition's conversion of copy-text boxes runs whatever the tables gave, and then speaks
    // for the handler.
    CopyTextBoxConverter *converter =
        components && CentralConfig(m_app->GetDataModelFactory()).IsCustomer(kCopyTextBoxEdition)
            ? components->GetCopyTextBoxConverter()
            : nullptr;
    // Without a converter, be it another edition, no component module or none supplied by it, the
    // result of the tables is the answer.
    return converter ? converter->Run(document) : rc;
}

// Up to three independent steps each set update when they apply, and one component update at the
// end serves them together. An error in a step returns at once, so that update does not run, while
// what earlier steps did stays done.
int32_t ModDokuMsgEventReceiver::UpdateComponentsForVariant(const IxUIDRef &document, Document &loaded, int32_t file) {
    DataModelFactory *factory = m_app->GetDataModelFactory();
    ModCompPtr components;
    int32_t update = 0;
    if (components && components->IsRuleBasedPlacement() && loaded.IsMainVariant() &&
        DocumentRightsMgr(factory).MayApplyPlacementRules(dvfKeyObj(file), loaded.GetStatusKey())) {
        if (const int32_t rc = RasterLayoutMgr(factory).ApplyPlacementRules(loaded.GetDokKey(), loaded.GetKavKey(),
                                                                            IxPlugin::GetHostType());
            rc != 0)
            return rc;
        // Set once the rules ran without error, whether or not they moved anything.
        update = 1;
    }
    // The editions' price updates change the elements' components in the database; what they
    // changed reaches the layout through the component update.
    if (CentralConfig(factory).IsCustomer(kReducedPriceEdition) &&
        DocumentRightsMgr(factory).MayUpdatePlaceHolders(loaded.GetDokKey(), nullptr)) {
        if (HWPriceReduction *prices = components ? components->GetPriceReduction() : nullptr)
            if (const int32_t rc = ForEachElement(
                    loaded,
                    [&](const proKeyObj &element) { return prices->ApplyToElement(element, loaded.GetVgbKey()); });
                rc != 0)
                return rc;
        // Set for the edition and right alone, even if there was no price reduction object to run;
        // the label exchange below does the same for its own condition.
        update = 1;
    }
    if (components && components->IsPriceLabelExchange()) {
        if (PriceLabelExchanger *labels = components->GetPriceLabelExchanger())
            if (const int32_t rc = ForEachElement(loaded,
                                                  [&](const proKeyObj &element) {
                                                      // The exchanger is given the open document as well
                                                      // as the element, whereas the price reduction above
                                                      // works without the document.
                                                      return labels->UpdateElement(document, element,
                                                                                   loaded.GetVgbKey());
                                                  });
                rc != 0)
                return rc;
        update = 1;
    }
    if (!update)
        return 0;
    ModDebugPtr debug;
    // While documents are queued there, the component update is left out and the answer is 0. The
    // steps above have already taken effect, and UpdateContent goes on with the fields and tables.
    if (debug && debug->HasQueuedDocuments())
        return 0;
    auto *all = new (std::nothrow) CmdUpdateAllComps(m_app);
    if (!all)
        return ZTErr::ALLOCERR;
    all->SetDocument(&loaded);
    all->SetProgress(m_app->GetProgressNotifier());
    return IxCmdUtils::ProcessCommand(document, all, 1);
}

void ModDokuMsgEventReceiver::OnDocOpened(const IxUIDRef &document) {
    if (!m_app)
        return;
    // SetBusy answers the previous value, which is put back below, so an open inside a longer busy
    // stretch does not end that stretch early.
    const int32_t wasBusy = m_app->SetBusy(1);
    int32_t rc = 0;
    DokSlug slug;
    // A document without this slug is not a database document: rc stays 0 and nothing is prepared,
    // but the flags below are still reset.
    if (IxSlugUtils::GetSlugUnchecked(document, slug) == 1)
        rc = PrepareOpened(document, slug.dvfkey);
    if (rc != 0) {
        // A document that was not found brings up no alert, but it is still noted for the
        // automation and scheduled like the other failures.
        if (rc != VESKNGERR_DOK_NOTFOUND)
            IxErrorAlert(rc);
        // The job whose document this was reports the cause, not a document that is missing.
        if (m_app->GetAutomationMode())
            if (ModAutomatOldPtr automat; automat)
                automat->NoteOpenFailure(rc);
        ZTDiscard(IxDocUtils::ScheduleCommand(document), "a document that cannot close stays as it is");
    }
    ZTDiscard(m_app->SetBusy(wasBusy), "the previous value is put back");
    // ModDoku::OpenDocument sets this flag and clears it itself only when it failed or fetched no
    // file. After a successful open it is left to this handler, so a return added between SetBusy
    // and here would leave it set.
    m_app->SetOpeningDocument(0);
    // A caller that held back the save events for the open gets them back with its end.
    m_app->SetSuppressSaveEvents(0);
}

int32_t ModDokuMsgEventReceiver::PrepareOpened(const IxUIDRef &document, int32_t fileKey) {
    DataModelFactory *factory = m_app->GetDataModelFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    // The content update is on unless something turns it off: an offline slug, an unattended job
    // of the type above, or Shift and Option held together while the document opens. An automation
    // without a current job leaves it on.
    int32_t update = 1;
    OfflineSlug offline;
    if (IxSlugUtils::GetSlugUnchecked(document, offline) == 1) {
        update = 0;
    } else if (m_app->GetAutomationMode()) {
        ModAutomatOldPtr automat;
        if (const DocParam *job = automat ? automat->GetCurrentDocParam() : nullptr)
            if (job->_nJobType == kJobCreateMissingAssets)
                update = 0;
    }
    if (update && IxUtils::IsShiftKeyPressed() && IxUtils::IsOptionKeyPressed())
        update = 0;
    ZTDiscard(IxLayoutUtils::SwitchTool(kToolKind), "the tool that was active stays");

    const dvfKeyObj file(fileKey);
    // RunOpen loads the Document before the host opens the file, if the job asks for it. Here it
    // is only looked up, and a missing one ends the preparation.
    Document *loaded = DocumentMgr(factory).FindDocument(file);
    if (!loaded)
        return VESKNGERR_DOK_NOTFOUND;
    ModDoku *module = Module();
    int32_t changed = 0;
    // RunOpen sets mark 1 when the file was newly made or the job asked for a new document, so the
    // content is rebuilt from the template. Without the module nothing is rebuilt, yet the
    // document still counts as changed.
    if (loaded->IsMarked(1)) {
        int32_t rc = module ? module->RebuildFromTemplate(document, *loaded) : 0;
        if (rc != 0)
            return rc;
        changed = 1;
    }
    // RunOpen sets mark 3 for a file in format 13. The removal does not set changed, so on its own
    // it does not cause the save below.
    if (loaded->IsMarked(3) && module)
        if (const int32_t rc = module->RemoveLegacyObjects(document, loaded->IsMainVariant()); rc != 0)
            return rc;
    if (changed || IxDocUtils::IsConverted(document)) {
        // The path is built for the saved version, which RunOpen sets to the requested version
        // when a job opens a particular one. The save thus goes to that version's file and not to
        // a new one.
        const ZTWPath path = DocumentFileMgr(factory).GetPath(file.dvfkeyi, 0, loaded->GetSavedVersion(),
                                                              loaded->GetDokKeyValue(), loaded->GetKavKeyValue());
        if (const int32_t rc = IxDocUtils::SaveDocumentToPath(document, path); rc != 0)
            return rc;
    }
    auto *prepare = new (std::nothrow) CmdOpenPrepDoc;
    if (!prepare)
        return ZTErr::ALLOCERR;
    prepare->SetFile(file);
    prepare->SetApp(m_app);
    prepare->SetUpdate(update);
    // This has to succeed before AddOpenDocument, since AlignWithRecentVariant takes an entry in
    // that list to mean that the document is prepared.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, prepare, 0); rc != 0)
        return rc;
    if (module)
        if (const int32_t rc = module->AddOpenDocument(document); rc != 0)
            return rc;
    if (IxDocUtils::IsConverted(document))
        if (const int32_t rc = NameDocument(*loaded, file, document); rc != 0)
            return rc;
    // Both marks were set by RunOpen for this open and are cleared only now. An error return above
    // leaves them set.
    loaded->SetMarked(1, 0);
    loaded->SetMarked(5, 0);
    // A file opened again is moved, not listed twice.
    for (int32_t at = m_recent.Find(fileKey); at >= 0; at = m_recent.Find(fileKey))
        m_recent.RemoveAt(at);
    // The first file has no other to be aligned with, so it is simply added.
    if (m_recent.GetCount() == 0)
        return m_recent.Add(fileKey);
    // The file goes to the front because AlignWithRecentVariant does nothing for one that is
    // already last. With 7, 9 in the list and 12 opened, the list becomes 12, 7, 9; for a main
    // variant the call then moves 12 to the end, giving 7, 9, 12, and tries 9 first as the source.
    if (const int32_t rc = m_recent.InsertAt(0, fileKey); rc != 0)
        return rc;
    // Alignment shows its own errors and returns none, so a failed alignment does not make
    // OnDocOpened treat the open as failed.
    AlignWithRecentVariant(fileKey);
    return 0;
}
