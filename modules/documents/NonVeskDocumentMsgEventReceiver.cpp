/*
 * Watches document saves and offers to turn a document with database images into one that stands
 * on its own files. Configure subscribes to the messages when the central setting is on, and
 * Disable undoes that. OnMessage passes a save to OnDocumentSaved, which filters the document,
 * asks the user and hands over to DownloadAssets for copying and for clearing the database slugs.
 * Documents changed that way wait in m_documents until SaveRememberedDocuments writes and forgets
 * them, either when called from outside or when a document is about to close.
 */
#include "modules/documents/NonVeskDocumentMsgEventReceiver.h"

#include "app/contracts/IModExport.h"
#include "app/core/MessageIds.h"
#include "app/core/ModExportPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/UIDMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/config/ZTWConfig.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictCopyParams.h"
#include "modules/pictures/PictFunctions.h"

#include <climits>

namespace non_vesk_document_receiver {

constexpr int16_t kQuestionIcon = 3, kDefaultButton = 0;
constexpr int32_t kMessages[] = {MessageIds::kDocumentAfterSave, MessageIds::kDocumentAfterSaveAs,
                                 MessageIds::kDocumentBeforeClose};

// One slug of either kind is enough; OnDocumentSaved leaves such documents alone, so their ties to
// the database are not cut.
bool IsSystemDocument(const IxUIDRef &document) {
    DokSlug database;
    VgbSlug templateDocument;
    return IxSlugUtils::GetSlugUnchecked(document, database) == 1 ||
           IxSlugUtils::GetSlugUnchecked(document, templateDocument) == 1;
}

} // namespace non_vesk_document_receiver

using namespace non_vesk_document_receiver;

NonVeskDocumentMsgEventReceiver::NonVeskDocumentMsgEventReceiver(IModuleApp *application)
    : IxMsgEventReceiver(0), m_application(application) {}

NonVeskDocumentMsgEventReceiver::~NonVeskDocumentMsgEventReceiver() = default;

void NonVeskDocumentMsgEventReceiver::Configure() {
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    ZTWConfig *central = nullptr;
    // Without a factory or the "VESK" section the setting cannot be known, so earlier
    // subscriptions and remembered documents are dropped too.
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central) {
        Disable();
        return;
    }
    // Starts at 0, so a missing "Document" section or a missing key leaves the offer off.
    int32_t download = 0;
    if (central->SetSectionA("Document", 0) == 0)
        ZTDiscard(central->GetBool("DownloadHiResForNonVesk", download, 0), "absent: the default");
    if (!download)
        return;
    for (const int32_t id : kMessages)
        ZTDiscard(Subscribe(id), "only a failed allocation leaves a message out");
}

void NonVeskDocumentMsgEventReceiver::Disable() {
    for (const int32_t id : kMessages)
        Unsubscribe(id);
    while (m_documents.GetCount() > 0)
        m_documents.RemoveAt(m_documents.GetCount() - 1);
}

void NonVeskDocumentMsgEventReceiver::SaveRememberedDocuments() {
    for (int32_t i = 0; i < m_documents.GetCount(); ++i) {
        const IxUIDRef &document = *m_documents.GetAt(i);
        // A remembered document may have been closed in the meantime and is then skipped. A failed
        // save is reported but does not keep the other documents from being saved.
        if (IxDocUtils::IsDocOpen(document))
            if (const int32_t rc = IxDocUtils::SaveDocument(document))
                IxErrorAlert(rc);
    }
    while (m_documents.GetCount() > 0)
        m_documents.RemoveAt(m_documents.GetCount() - 1);
}

int32_t NonVeskDocumentMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    // The message is not read here: closing any document saves all the remembered ones, not just
    // the one being closed.
    if (id == MessageIds::kDocumentBeforeClose) {
        SaveRememberedDocuments();
        return 0;
    }
    if (id != MessageIds::kDocumentAfterSave && id != MessageIds::kDocumentAfterSaveAs)
        return 0;
    UIDMessage message(id);
    if (reader.Read(message) != 0)
        return 0;
    return OnDocumentSaved(message.m_handle);
}

int32_t NonVeskDocumentMsgEventReceiver::OnDocumentSaved(const IxUIDRef &document) {
    if (IsSystemDocument(document))
        return 0;
    IxUIDRefList images, linked;
    // Only the first list decides: a document without entries in images is not asked about,
    // whatever linked holds.
    if (!PictScanImageBoxes(document, images, linked) || images.GetCount() == 0)
        return 0;
    if (AskDownload(document) != IxAlertYes)
        return 0;
    ZTWPath file;
    // The target folder is derived from the document's own path, so a document without a file on
    // disk cannot go further.
    if (IxDocUtils::GetDocFilePath(document, file) != 0 || file.GetPartCount() == 0 || !file.Exists())
        return ZTErr::FILE_NOTFOUND;
    // Catalog.indd gets Catalog_links beside it.
    ZTWPath folder;
    file.CopyParentTo(folder, INT_MAX);
    ZTWString name = file.GetPartText(INT_MAX, 0);
    name += ZTWString(u"_links");
    folder.InsertPart(name, INT_MAX);
    ZTDiscard(folder.CreateFolders(), "a folder that cannot be made is told by the download");
    return DownloadAssets(document, folder, images);
}

int32_t NonVeskDocumentMsgEventReceiver::AskDownload(const IxUIDRef &document) const {
    ZTWString name;
    ZTDiscard(IxDocUtils::GetDocName(document, name), "an unnamed document is asked about all the same");
    ZTWString text = GetTextById(kTextAskStart);
    text += name;
    text += ZTWString(u" ");
    text += GetTextById(kTextAskEnd);
    return IxModalAlert(text, IxAlertYes | IxAlertNo, kQuestionIcon, kDefaultButton);
}

int32_t NonVeskDocumentMsgEventReceiver::DownloadAssets(const IxUIDRef &document, const ZTWPath &folder,
                                                        const IxUIDRefList &images) {
    // The failure is shown here and 0 returned, so the caller does not receive an error that has
    // already been reported.
    if (!folder.Exists()) {
        IxErrorAlert(ZTErr::FILE_NOTFOUND);
        return 0;
    }
    if (!IxDocUtils::IsDocOpen(document))
        return 0;
    ModPictPtr handle;
    if (auto *pictures = handle.Get()) {
        // Copying comes before the slugs are cleared, and an error returns at once. In the other
        // order a failed copy would leave images with neither a local file nor a link to the
        // database.
        PictCopyParams params;
        // Images that could not be copied keep their ties to the database.
        if (const int32_t rc = pictures->CopyDocumentImages(document, params, folder, 1))
            return rc;
    }
    // A default-constructed slug is written over the one on each image. The first failure stops
    // the loop, and images already handled stay cleared.
    IxBldSlug none;
    for (int32_t i = 0; i < images.GetCount(); ++i)
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*images.GetAt(i), none))
            return rc;
    ZTDiscard(IxDocUtils::SetDocName(document), "a document that still needs the plug-in keeps its tie");
    // Clearing the slugs changed the document after its save, so it is noted for another one. The
    // step set below asks the export module to do that; without an exporter the next close message
    // still does it.
    if (const int32_t rc = m_documents.Add(document))
        return rc;
    ModExportPtr exporter;
    if (exporter)
        exporter->SetStep(kExportStepSaveDocuments);
    return 0;
}
