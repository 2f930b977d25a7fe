#include "modules/documents/ModDokuUIMsgEventReceiver.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModAutomatJobs.h"
#include "app/core/MessageIds.h"
#include "app/core/ModAutomatJobsPtr.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/jseData.h"
#include "datamodel/staData.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "app/contracts/IModLog.h"
#include "app/contracts/IModVgb.h"
#include "app/contracts/IPalElementList.h"
#include "app/core/ModLogPtr.h"
#include "app/core/ModVgbPtr.h"
#include "app/core/PalElementListSeam.h"
#include "datamodel/kavData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxAlert.h"
#include "datamodel/dokData.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/UnattendedWork.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "services/vfs/FileManager.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/utils/IxDocUtils.h"
#include "app/core/KeyMessage.h"
#include "app/core/FileMessage.h"
#include "modules/documents/DokuResults.h"
#include "app/core/UIDMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "app/core/VeskMergeObjectHelper.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/katData.h"
#include "modules/documents/ModDokuUI.h"
#include "modules/documents/ModDokuUIHooks.h"

namespace {
// The application's busy flag for the handler's length, its previous value put back.
class BusyScope {
public:
    explicit BusyScope(IModuleApp &app) : m_app(app), m_was(app.SetBusy(1)) {}
    ~BusyScope() { ZTDiscard(m_app.SetBusy(m_was), "the previous value is put back"); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    IModuleApp &m_app;
    int32_t m_was;
};

// The file kind of a variant file's local copy.
constexpr int32_t kLocalCopyKind = 0;
// The open document's mark of a save since it was opened, and its mark that new local boxes want
// the document compressed.
constexpr int32_t kSavedSinceOpen = 2;
constexpr int32_t kCompressionChange = 7;
// The e-proofs a status asks for when "ForceJob" is on.
constexpr int16_t kProofJobType = 16;
// The notes on an opened document: a project not in work, no right to keep changes, a locked
// component layout, and pages renumbered since the layout was made.
constexpr int32_t kTextProjectReadOnly = 0x60177, kTextNoEditRight = 0x60178, kTextLayoutLocked = 0x60179,
                  kTextResequenced = 0x6017A;
constexpr int16_t kNoteIcon = 3;
} // namespace

int32_t ModDokuUIMsgEventReceiver::SubscribeAll() {
    for (int32_t id :
         {MessageIds::kDocumentAfterClose, MessageIds::kDbDocumentOpened, MessageIds::kDbDocumentBeforeClose,
          MessageIds::kElementActivated, MessageIds::kCompressDocuments, MessageIds::kCurrentDocumentFile,
          MessageIds::kCurrentCatalogVariant, MessageIds::kCurrentIndexEntries, MessageIds::kCurrentElements,
          MessageIds::kDocumentFileStored, MessageIds::kOpenQueuedDocuments, MessageIds::kLoadRecoveredDocuments,
          MessageIds::kOpenRecoveredDocument})
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModDokuUIMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    if (id == MessageIds::kOpenQueuedDocuments) {
        ZTDiscard(m_module.OpenQueuedDocument(), "each failed open was shown");
    } else if (id == MessageIds::kLoadRecoveredDocuments) {
        ZTDiscard(m_module.LoadRecoveredDocuments(), "the records wait for the next login");
    } else if (id == MessageIds::kOpenRecoveredDocument) {
        ZTDiscard(m_module.OpenRecoveredDocument(), "the records left wait for the next login");
    } else if (id == MessageIds::kDocumentAfterClose) {
        IxPallete *palette = m_module.GetDocumentPalette();
        const auto refresh = ModDokuUIPalettesSlot.Get().refreshDocumentStates;
        if (palette && refresh && m_module.GetRefreshPaletteOnClose() != 0)
            refresh(*palette);
        // Without the closed document the index palette's buttons may no longer apply.
        m_module.UpdateIndexPaletteControls();
    } else if (id == MessageIds::kCurrentElements) {
        // The assign button follows the current elements.
        m_module.UpdateIndexPaletteControls();
    } else if (id == MessageIds::kDbDocumentOpened) {
        UIDMessage message(id);
        if (reader.Read(message) == 0) {
            OnDocOpened(message.m_handle);
            IxCmdUtils::NotifyDocumentChanged(message.m_handle);
        }
    } else if (id == MessageIds::kCompressDocuments) {
        KeyArrMessage message(id);
        if (reader.Read(message) == 0)
            OnCompressDocuments(message.m_keys);
    } else if (id == MessageIds::kDocumentFileStored) {
        // A closed file dealt with: a layout variant made from it opens now.
        FileMessage message(id);
        if (reader.Read(message) == 0)
            m_module.OpenCreatedVariant(ZTWPath(message.m_path, ZTWPath::PLATFORM_PATH_TYPE), dvfKeyObj(message.m_key));
    } else if (id == MessageIds::kElementActivated) {
        OnElementActivated();
    } else if (id == MessageIds::kCurrentDocumentFile || id == MessageIds::kCurrentCatalogVariant) {
        KeyMessage message(id);
        if (reader.Read(message) == 0)
            if (IPalElementList *elements = FindPalElementList())
                elements->RefreshForDocument(dvfKeyObj(message.m_key), kavKeyObj(message.m_secondKey), 1, 0);
        if (id == MessageIds::kCurrentDocumentFile) {
            // Another front document: the pages, catchwords and check findings follow it.
            m_module.RefreshPagePalette();
            m_module.RefreshIndexPalette();
            if (ModLogPtr checks; checks)
                checks->ReloadPalette();
        }
    } else if (id == MessageIds::kCurrentIndexEntries) {
        DataSetArrMessage message(id);
        if (reader.Read(message) == 0)
            m_module.SelectIndexCatchwords(message.m_keys);
    } else if (id == MessageIds::kDbDocumentBeforeClose) {
        UIDMessage message(id);
        if (reader.Read(message) == 0)
            OnDocClosing(message.m_handle);
    }
    return 0;
}

// The context stores the front document while it opens but posts nothing then, so the palettes
// and the core receiver learn of it here, once the database document is there.
void ModDokuUIMsgEventReceiver::OnDocOpened(const IxUIDRef &document) {
    IModuleApp *app = m_module.GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    DokSlug slug;
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return;
    // Menu actions wait while the notes below are up.
    const BusyScope busy(*app);
    if (IxDocUtils::IsRecovered(document) && RecordRecovered(document, slug) != 0)
        return;
    const Document *opened = DocumentMgr(factory).FindDocument(dvfKeyObj(slug.dvfkey));
    if (!opened)
        return;
    if (NoBatchWorkRunning(0))
        WarnAboutRights(*opened, slug);
    KeyMessage message(MessageIds::kCurrentDocumentFile, opened->GetDvfKey().dvfkeyi,
                       opened->GetVariantKavKey().kavkeyi);
    ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kCurrentDocumentFile, message, ZTWString()),
              "the document stays open without the palettes' refresh");
}

// Told, not enforced: the document stays open. Of the three rights only the first missing one is
// named; the renumbering note may follow it.
void ModDokuUIMsgEventReceiver::WarnAboutRights(const Document &document, const DokSlug &slug) {
    DataModelFactory *factory = m_module.GetApp()->GetDataModelFactory();
    int32_t text = 0;
    if (!ClientRightsMgr(factory).IsKatInWork(document.GetKatKey()))
        text = kTextProjectReadOnly;
    else if (!DocumentRightsMgr(factory).MaySaveLocalDoc(document.GetDvfKey(), nullptr))
        text = kTextNoEditRight;
    else if (!ComponentRightsMgr(factory).MayModifyCompLayout(dokKeyObj(slug.dokkey, slug.kavkey), nullptr))
        text = kTextLayoutLocked;
    if (text)
        ZTDiscard(IxModalAlert(GetTextById(text), IxAlertOk, kNoteIcon, 0), "a note");
    if (document.IsResequenced())
        ZTDiscard(IxModalAlert(GetTextById(kTextResequenced), IxAlertOk, kNoteIcon, 0), "a note");
}

// Saved into its own file, so that the file of the recorded version holds what the host restored.
int32_t ModDokuUIMsgEventReceiver::RecordRecovered(const IxUIDRef &document, const DokSlug &slug) {
    if (SubErrHand *log = SubErrHand::GetInstance())
        ZTDiscard(log->WriteLogA(ZTString("Found a recovered document.")), "a lost log line changes nothing");
    DocParam record;
    record._nDokKey = slug.dokkey;
    record._nKavKey = slug.kavkey;
    record._nDvaKey = slug.dvakey;
    record._nDvfKey = slug.dvfkey;
    record._nVersion = uint16_t(slug.version);
    ZTWPath file;
    if (const int32_t rc = IxDocUtils::GetDocFilePath(document, file))
        return rc;
    // The cache names the file by its version; the slug may lag behind a save the crash cut off.
    if (const int32_t version = FileManager::VersionFromFileName(slug.dvfkey, kLocalCopyKind, file.GetName());
        version >= 0)
        record._nVersion = uint16_t(version);
    const int32_t saved = IxDocUtils::SaveDocumentToPath(document, file);
    const int32_t added = m_module.AddRecoveredDocument(record);
    return saved != 0 ? saved : added;
}

// Runs ahead of the core receiver's close, while the database document is still there: a
// recovered record of the file is released, and its local copy deleted unless the file still has
// to go to the file server.
void ModDokuUIMsgEventReceiver::OnDocClosing(const IxUIDRef &document) {
    IModuleApp *app = m_module.GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    DokSlug slug;
    if (!factory || !NoBatchWorkRunning(0))
        return;
    if (ModLogPtr checks; checks)
        checks->ReloadPalette();
    if (ModVgbPtr templates; templates)
        templates->SaveTemplatePaletteSettings();
    if (IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return;
    const dvfKeyObj file(slug.dvfkey);
    Document *closing = DocumentMgr(factory).FindDocument(file);
    if (!closing)
        return;
    // Saved since it opened: the user may be asked to move it on in its plan.
    int32_t rc = 0;
    int32_t changed = 0;
    if (closing->IsMarked(kSavedSinceOpen) && m_module.IsStatusQuestionDue(*closing)) {
        rc = m_module.ChangeDocumentStatus(file, &changed);
        if (rc == 0 && changed) {
            VeskMergeObjectHelper merge;
            rc = DocumentMgr(factory).SaveDocumentRecord(file, &merge);
        }
    }
    if (rc == 0)
        rc = SubmitJobsOnClose(document, slug, *closing, changed);
    // Marked for compression by new local boxes: the server compresses it once it is closed. The
    // compress right is the one the boxes were marked under.
    if (closing->IsMarked(kCompressionChange) && CentralConfig(factory).GetCompressionEnabled() &&
        DocumentRightsMgr(factory).StatusAllowsComponentEdit(file)) {
        ZTKeyArr keys;
        int32_t built = keys.Add(closing->GetDokKeyValue());
        if (built == 0)
            built = keys.Add(closing->GetVariantKavKeyValue());
        // The documents an element moved out of go along.
        for (int32_t i = 0; built == 0 && i < closing->GetCompressionKeys().GetCount(); ++i)
            if (closing->GetCompressionKeys().GetAt(i) != closing->GetDokKeyValue())
                built = keys.Add(closing->GetCompressionKeys().GetAt(i));
        if (built == 0) {
            KeyArrMessage message(MessageIds::kCompressDocuments, keys, 0);
            built = IxMsgUtils::PostDataMessage(MessageIds::kCompressDocuments, message, ZTWString());
        }
        if (rc == 0)
            rc = built;
        closing->SetMarked(kCompressionChange, 0);
        closing->ClearCompressionKeys();
    }
    const int16_t saved = closing->GetSavedVersion();
    const ZTWPath path =
        DocumentFileMgr(factory).GetPath(file.dvfkeyi, kLocalCopyKind, saved, slug.dokkey, slug.kavkey);
    const int32_t keep = saved != closing->GetVariantFileVersion() ? 1 : 0;
    ZTDiscard(m_module.ReleaseRecoveredVariantFile(file, path, keep), "always 0");
    if (rc != 0)
        IxErrorAlert(rc);
}

// At the desk, before the close of a database document: with "ForceJob" the e-proofs of its
// status are asked for, the automation jobs still pending go to the queue and, unless the user
// set the status at this close, the workflow statuses it passed queue their jobs. 0 or the error.
int32_t ModDokuUIMsgEventReceiver::SubmitJobsOnClose(const IxUIDRef &document, const DokSlug &slug,
                                                     const Document &closing, int32_t statusChanged) {
    DataModelFactory *factory = m_module.GetApp()->GetDataModelFactory();
    ModAutomatJobsPtr jobs;
    if (!jobs || !jobs->IsInstalled())
        return 0;
    int32_t rc = 0;
    // "ForceJob": the e-proofs the document's status asks for, when the user may open it.
    if (jobs->IsForceJob()) {
        // The right's answer, 1 when granted; no result code.
        const int32_t access =
            DocumentRightsMgr(factory).MayAccessDocument(dokKeyObj(slug.dokkey, slug.kavkey), nullptr);
        ZTObjArr proofs;
        if (access == 1)
            rc = LoadStatusJobSettings(factory, closing.GetStatusKey(), proofs, kProofJobType);
        ZTKeyArr keys;
        for (int32_t i = 0; rc == 0 && i < proofs.GetCount(); ++i)
            rc = keys.Add(static_cast<const jseKeyObj *>(proofs.GetAt(i))->jsekeyi);
        if (rc == 0 && keys.GetCount() > 0)
            rc = jobs->CreateProofJobs(document, 0, &keys);
    }
    int32_t previewBySave = 0;
    ZTWConfig *central = nullptr;
    if (rc == 0)
        rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    if (rc == 0 && central && central->SetSectionA("Document", 0) == 0)
        ZTDiscard(central->GetBool("CreatePreviewBySave", previewBySave, 0), "absent: the default");
    if (rc == 0)
        rc = jobs->SubmitJobs();
    // The save made the previews already when it is asked to.
    if (rc == 0 && !statusChanged)
        rc = jobs->CreateWorkflowJobs(slug.dvfkey, previewBySave ? 0 : 1);
    return rc;
}

// An element made active changes what the front document shows: it counts as changed and is
// drawn again. Unattended nobody looks at it.
void ModDokuUIMsgEventReceiver::OnElementActivated() {
    IModuleApp *app = m_module.GetApp();
    if (!app || app->GetAutomationMode())
        return;
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return;
    IxDocUtils::SetModified(front, 1);
    IxDocUtils::RefreshDocument(front);
}

// The keys are the first document, the catalogue variant of them all, then the further documents.
void ModDokuUIMsgEventReceiver::OnCompressDocuments(const ZTKeyArr &keys) {
    if (keys.GetCount() < 2)
        return;
    const int32_t variant = keys.GetAt(1);
    ZTObjArr documents;
    int32_t rc = documents.Add(dokKeyObj(keys.GetAt(0), variant));
    for (int32_t i = 2; rc == 0 && i < keys.GetCount(); ++i)
        rc = documents.Add(dokKeyObj(keys.GetAt(i), variant));
    if (rc == 0)
        rc = m_module.CompressDocumentList(documents);
    if (rc != 0)
        IxErrorAlert(rc);
}
