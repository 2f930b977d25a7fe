#include "modules/export/ModExportAppHost.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModDoku.h"
#include "app/core/CmdSetColor2White.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/SlugMarkInventory.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/aquData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxAllBoxScan.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/PlaceholderSubstitute.h"
#include "modules/export/ExportNameRows.h"
#include "modules/export/ModExport.h"
#include "modules/compcmds/CmdDeleteUnvisibleBoxes.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"
#include "modules/corrections/CorrectionCommands.h"
#include "modules/documents/CmdSaveAsPrepDoc.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictCopyParams.h"
#include "modules/templates/CmdTemplateStyles.h"
#include "services/vfs/FileManager.h"

#include <new>

namespace {
// The automation's job that collects documents for output.
constexpr int16_t kCollectForOutputJob = 36;

// The white command hands its changed boxes and its messages over while it still lives: the
// command path deletes it once it has run.
class ExportColor2White : public CmdSetColor2White {
public:
    ExportColor2White(IModuleApp *app, IxUIDRefList &changed, std::vector<ZTWString> &messages)
        : CmdSetColor2White(app), m_changed(changed), m_messages(messages) {}
    int32_t Do() override {
        const int32_t rc = CmdSetColor2White::Do();
        if (rc != 0)
            return rc;
        if (const int32_t added = m_changed.Append(GetChangedItems()))
            return added;
        const LBArray &texts = GetMessages();
        for (int32_t i = 0; i < texts.GetCount(); ++i)
            if (const ZTString *text = texts.GetTextAt(i))
                m_messages.push_back(ZTStringToWide(*text, 0));
        return 0;
    }

private:
    IxUIDRefList &m_changed;
    std::vector<ZTWString> &m_messages;
};

// The document's slug; false for a document the system did not make.
bool ReadSlug(const IxUIDRef &document, DokSlug &slug) {
    return document.IsValid() && IxSlugUtils::GetSlugUnchecked(document, slug) == 1;
}

// Without the pictures module the images cannot go with the document: 0x70019 for a document
// that holds any.
int32_t ExportDocumentWithoutPictures(const IxUIDRef &document) {
    IxUIDRefList items;
    IxAllBoxScan scanner(&items);
    if (const int32_t rc = IxBoxScaner::Scan(scanner, document, 0, 0x7FFFFFFF); rc != 0)
        return rc;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &box = *items.GetAt(i);
        IxBldSlug image;
        ZTWString linked;
        const bool databaseImage = IxSlugUtils::GetSlug(box, image) == 1 && image.GetImageKey() != 0;
        const bool linkedImage = IxLayObjUtils::GetLinkedFilePath(box, linked) == 0 && !linked.IsEmpty();
        if (databaseImage || linkedImage)
            return ZTErr::ALLOCERR;
    }
    return 0;
}
} // namespace

int32_t ModExportAppHost::FillPictCopyParams(const ExportSettings &settings, PictCopyParams &params) {
    params.copyAssigned = settings.exportAssignedAssets;
    params.correctExtensions = settings.correctFileExtensions != 0;
    params.writeReport = settings.assetInfo != 0;
    params.scaleImages = settings.adjustAssetSize != 0;
    params.options.Clear();
    for (const auto &[type, mode] : settings.imageTypeModes)
        if (const int32_t rc = params.options.Add(type, mode))
            return rc;
    return 0;
}

int32_t ModExportAppHost::OpenDocument(DocParam &param, IxUIDRef &document) {
    ModDokuPtr documents;
    if (!documents)
        return ZTErr::ALLOCERR;
    return documents->OpenDocument(param, document, nullptr, 0);
}

bool ModExportAppHost::FindOpenDocument(int32_t dvfKey, IxUIDRef &document) {
    return SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(dvfKey), document) == 1;
}

int32_t ModExportAppHost::StoreBoxClasses(int32_t dvfKey, int32_t classes) {
    IModuleApp *app = m_module.GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    Document *document = factory ? DocumentMgr(factory).FindDocument(dvfKeyObj(dvfKey)) : nullptr;
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    document->SetOutputOptions(classes);
    return 0;
}

int32_t ModExportAppHost::ApplyBoxClasses(const IxUIDRef &document, int32_t classes, bool showHide, bool setWhite,
                                          std::vector<ZTWString> &messages) {
    if (showHide) {
        auto *boxes = new (std::nothrow) CmdShowHideCompBoxes();
        if (!boxes)
            return ZTErr::ALLOCERR;
        IxUIDRefList touched;
        boxes->SetFlags(classes & CmdShowHideCompBoxes::kShowAll);
        boxes->SetDelete(0);
        boxes->SetTouchedOut(&touched);
        if (const int32_t rc = IxCmdUtils::ProcessCommand(document, boxes, 1); rc != 0)
            return rc;
        // The boxes that went out of sight or came back are redrawn before the white command.
        if (const int32_t rc = IxDocUtils::RefreshDocumentOfItems(touched); rc != 0)
            return rc;
    }
    if (!setWhite)
        return 0;
    IxUIDRefList changed;
    auto *white = new (std::nothrow) ExportColor2White(m_module.GetApp(), changed, messages);
    if (!white)
        return ZTErr::ALLOCERR;
    white->SetFlags(classes & (CmdSetColor2White::kMode1 | CmdSetColor2White::kMode2));
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, white, 1); rc != 0)
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(changed);
}

int32_t ModExportAppHost::PrepareDocument(const IxUIDRef &document) {
    DokSlug slug;
    if (!ReadSlug(document, slug))
        return 0;
    auto *invisible = new (std::nothrow) CmdDeleteUnvisibleBoxes(m_module.GetApp());
    if (!invisible)
        return ZTErr::ALLOCERR;
    invisible->SetFile(dvfKeyObj(slug.dvfkey));
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, invisible, 1); rc != 0)
        return rc;
    auto *styles = new (std::nothrow) CmdLockAllStyles;
    if (!styles)
        return ZTErr::ALLOCERR;
    styles->SetLock(0);
    return IxCmdUtils::ProcessCommand(document, styles, 1);
}

int32_t ModExportAppHost::ReadNameData(const DocParam &param, const IxUIDRef &document, const ZTWString &pattern,
                                       ExportNameData &data) {
    IModuleApp *app = m_module.GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (const int32_t rc = ExportReadNameRows(factory, param, data); rc != 0)
        return rc;
    if (!pattern.IsEmpty() && document.IsValid()) {
        PlaceholderSubstitute substitute(factory);
        substitute.SetText(pattern);
        data.patternError = substitute.Substitute(document, data.patternName, nullptr, 0);
    }
    return 0;
}

int32_t ModExportAppHost::CopyDocumentImages(const IxUIDRef &document, const ExportSettings &settings,
                                             const ZTWPath &folder, std::vector<ExportImageTransfer> &transfers) {
    transfers.clear();
    ModPictPtr module;
    auto *pictures = module ? module.Get() : nullptr;
    if (!pictures)
        return ExportDocumentWithoutPictures(document);
    PictCopyParams params;
    if (const int32_t rc = FillPictCopyParams(settings, params))
        return rc;
    if (const int32_t rc = pictures->CopyDocumentImages(document, params, folder, 1); rc != 0)
        return rc;
    // What the copy left for the file server: the copies made for a server export.
    if (const LBArray2 *copied = pictures->CopiedImages())
        for (int32_t i = 0; i < copied->GetCount(); ++i)
            transfers.push_back(ExportImageTransfer{*copied->GetTextAt(i), copied->GetKeyAt(i)});
    return 0;
}

int32_t ModExportAppHost::SaveDocument(const IxUIDRef &document, const DocParam &param, const ZTWPath &target,
                                       const ZTWString &fileName, const ZTWString &variantName, int32_t removeStrikes) {
    DokSlug slug;
    if (!ReadSlug(document, slug))
        return 0;
    // The printed file shows no proof marks. Each operation's failure ends this document's save
    // at once: going on would write the file with its proof marks, or after a failed database save
    // release the document and write a file the database does not hold.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, new (std::nothrow) CmdDeleteAllCorrFromDoc, 1); rc != 0)
        return rc;
    if (const int32_t rc = IxDocUtils::SaveDocumentAs(document, fileName, variantName); rc != 0)
        return rc;
    auto *prepare = new (std::nothrow) CmdSaveAsPrepDoc;
    if (!prepare)
        return ZTErr::ALLOCERR;
    prepare->SetFile(dvfKeyObj(slug.dvfkey));
    prepare->SetRemoveStrikes(removeStrikes);
    // The images stay as the document shows them; their copies go beside the file.
    prepare->SetLoadImages(0);
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, prepare, 1); rc != 0)
        return rc;
    if (const int32_t rc = IxDocUtils::SetDocName(document); rc != 0)
        return rc;
    // From here on the file is a plain host document: the database lets go of it (and of the
    // user's lock of the variant file) before it is written.
    IModuleApp *app = m_module.GetApp();
    if (DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr)
        DocumentMgr(factory).ReleaseDocument(dvfKeyObj(param._nDvfKey), 1);
    if (ModDokuPtr documents; documents)
        documents->RemoveOpenDocument(document);
    if (ModContextPtr context; context)
        context->SetDocument(dvfKeyObj(), kavKeyObj());
    // The host prepares the document as before any save; a file that is there already stays
    // untouched.
    if (const int32_t rc = IxDocUtils::PrepareDocument(document); rc != 0)
        return rc;
    if (target.Exists())
        return 0;
    return IxDocUtils::SaveDocumentToPath(document, target);
}

int32_t ModExportAppHost::CloseDocument(const IxUIDRef &document, const DocParam &) {
    // The close runs after the current message; the application's receiver then posts 8.
    return IxDocUtils::ScheduleCommand(document);
}

int32_t ModExportAppHost::SendImage(int32_t imageKey, int32_t kind, const ZTWString &serverPath) {
    IModuleApp *app = m_module.GetApp();
    FileManager *files = app ? app->GetFileManager() : nullptr;
    if (!files)
        return ZTErr::ALLOCERR;
    return files->Export(imageKey, kind, serverPath);
}

ZTNotify *ModExportAppHost::GetProgress() {
    IModuleApp *app = m_module.GetApp();
    return app ? app->GetProgressNotifier() : nullptr;
}

bool ModExportAppHost::IsAutomationMode() {
    IModuleApp *app = m_module.GetApp();
    return app && app->GetAutomationMode() != 0;
}

bool ModExportAppHost::IsCollectJobRunning() {
    ModAutomatOldPtr automat;
    const aquData *job = automat ? automat->GetCurrentJobRow() : nullptr;
    return job && job->aqujobs == kCollectForOutputJob;
}

void ModExportAppHost::PostRunEnd(int32_t code) {
    KeyMessage message(MessageIds::kAutomationExportFinished, code);
    ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kAutomationExportFinished, message, ZTWString()),
              "the automation's job ends on its own time-out without it");
}

bool ModExportAppHost::PictureLogging() {
    ModPictPtr pictures;
    return IsAutomationMode() || (pictures && pictures->GetPictureTrace());
}

void ModExportAppHost::Alert(const ZTWString &text) {
    ZTDiscard(IxModalAlert(text, IxAlertOk, 0, IxAlertOk), "the message has only OK");
}

void ModExportAppHost::ErrorAlert(int32_t code) {
    IxErrorAlert(code);
}
