// The template document's life as the receiver follows it: prepared after the open, its template
// row saved with the host's save, its changed file stored on the file server and the template's
// hold given back when it closes.
#include "app/core/MessageIds.h"
#include "modules/templates/ModVgbMsgEventReceiver.h"

#include "app/contracts/IModContext.h"
#include "app/core/FileMessage.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModDoku.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/core/ModRasterPtr.h"
#include "app/core/UIDMessage.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bloData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxPallete.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxVorgaben.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/CmdOpenPrepVgb.h"
#include "modules/templates/CmdSaveAsPrepVgb.h"
#include "modules/templates/CmdTemplateStyles.h"
#include "modules/templates/ModVgb.h"
#include "modules/templates/ModVgbHooks.h"

#include <new>

namespace mod_vgb_documents {

// The template's state mark of a document made new by the module, which has no stored file yet,
// and of one whose file still holds legacy objects.
constexpr int32_t kMadeNew = 4, kLegacyObjects = 3;
// The selection tool, active in a template document just made or opened.
constexpr int16_t kSelectionTool = 1;
constexpr int16_t kDunkaOpen = 4;
// Slug types of the layout instances of component templates and of element layouts.
constexpr int32_t kTemplateInstances = 27, kRasterInstances = 31;
// "Would you like to remove strikes?"
constexpr int32_t kRemoveStrikesText = 0x60288;
// The page of the path text a missing file's explanation carries.
constexpr int32_t kPathCodePage = 1000;

class HandlerBusyScope {
public:
    explicit HandlerBusyScope(IModuleApp *app) : m_app(app), m_was(app ? app->SetBusy(1) : 0) {}
    ~HandlerBusyScope() {
        if (m_app)
            ZTDiscard(m_app->SetBusy(m_was), "the previous value is put back");
    }
    HandlerBusyScope(const HandlerBusyScope &) = delete;
    HandlerBusyScope &operator=(const HandlerBusyScope &) = delete;

private:
    IModuleApp *m_app;
    int32_t m_was;
};

// One above the highest instance number of the slug type that the document's page items carry.
class NextInstanceScanner : public IxBoxScaner {
public:
    explicit NextInstanceScanner(int32_t slugType) : m_slugType(slugType) {}
    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override {
        InstSlug slug(m_slugType, 0);
        if (IxSlugUtils::GetSlug(item, slug) == 1 && slug.key >= m_next)
            m_next = slug.key + 1;
        return 0;
    }
    int32_t GetNext() const { return m_next; }

private:
    int32_t m_slugType;
    int32_t m_next = 1;
};

int32_t NextInstance(const IxUIDRef &document, int32_t slugType, int32_t &next) {
    NextInstanceScanner scanner(slugType);
    const int32_t rc = IxBoxScaner::Scan(scanner, document, 0, 0x7FFFFFFF);
    next = scanner.GetNext();
    return rc;
}

void ExplainMissingFile(const ZTWPath &path) {
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTWideToString(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), kPathCodePage),
                             ZTErr::FILE_NOTFOUND);
}

void LogLine(const char *text, int32_t key) {
    if (SubErrHand *errors = SubErrHand::GetInstance()) {
        ZTString line(text);
        line += ZTStringFromInt(key);
        ZTDiscard(errors->WriteLogA(line), "a log line");
    }
}

} // namespace mod_vgb_documents

using namespace mod_vgb_documents;

void ModVgbMsgEventReceiver::DocumentMessage(int32_t id, IxStorageReader &reader) {

    if (id == MessageIds::kStoreTemplateFile) {
        FileMessage message(id);
        if (const int32_t rc = reader.Read(message); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
        StoreTemplateFile(message.m_key, ZTWPath(message.m_path, ZTWPath::PLATFORM_PATH_TYPE), message.m_number);
        return;
    }
    UIDMessage message(id);
    if (const int32_t rc = reader.Read(message); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    switch (id) {
    case MessageIds::kTemplateDocumentCreated:
        OnTemplateDocumentCreated(message.m_handle);
        break;
    case MessageIds::kTemplateDocumentOpened:
        OnTemplateDocumentOpened(message.m_handle);
        break;
    case MessageIds::kTemplateDocumentBeforeSave:
        OnTemplateDocumentSave(message.m_handle);
        break;
    case MessageIds::kTemplateDocumentAfterSave:
        OnTemplateDocumentSaved(message.m_handle);
        break;
    case MessageIds::kTemplateDocumentBeforeSaveAs:
        OnTemplateDocumentSaveAs(message.m_handle);
        break;
    case MessageIds::kTemplateDocumentBeforeClose:
        OnTemplateDocumentClose(message.m_handle);
        break;
    default:
        break;
    }
}

void ModVgbMsgEventReceiver::OnTemplateDocumentCreated(const IxUIDRef &document) {
    VgbSlug slug;
    if (IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return;
    HandlerBusyScope busy(m_app);
    ZTDiscard(IxLayoutUtils::SwitchTool(kSelectionTool), "the tool only eases the first step in the document");
    if (const int32_t rc = StoreNewTemplateDocument(document, vgbKeyObj(slug.vgbkey))) {
        ZTDiscard(IxDocUtils::ScheduleCommand(document), "the error is the one to show");
        IxErrorAlert(rc);
    }
}

int32_t ModVgbMsgEventReceiver::StoreNewTemplateDocument(const IxUIDRef &document, const vgbKeyObj &key) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(key, 1);
    if (!templ)
        return VESKNGERR_VGB_NOTFOUND;
    if (!templ->IsMarked(kMadeNew))
        return 0;
    ModVgb *templates = m_module;
    if (templates) {
        kvtKeyObj variantType(0);
        templates->GetDefaultVariantType(ktyKeyObj(templ->GetData().vgbktykeyi), variantType);
        if (variantType.kvtkeyi != 0)
            templ->SetVariantType(variantType);
        // A new template is offered the General Template's objects in any case.
        if (const int32_t rc = templates->SyncWithGeneralTemplate(*templ, document, 1))
            return rc;
    }
    DocumentFileMgr files(factory);
    const ZTWPath path = files.GetPath(key.vgbkeyi, ModVgb::kTemplateFileType, templ->GetLoadedVersion(), 0, 0);
    if (!path.Exists()) {
        ExplainMissingFile(path);
        return ZTErr::FILE_NOTFOUND;
    }
    int32_t rc = files.Put(key.vgbkeyi, ModVgb::kTemplateFileType, path, templ->GetData().vgbvnrs, 1, 1, 1, 0, 0);
    if (rc == 0 && templates)
        rc = templates->SetNextInstance(key, 1);
    if (rc == 0)
        if (ModRasterPtr raster; raster)
            rc = raster->SetNextInstanceNumber(key, 1);
    if (rc == 0)
        rc = IxDocUtils::SaveDocumentAs(document, templ->GetData().vgbbezc, ZTWString());
    if (rc == 0 && templates)
        rc = templates->AddOpenDocument(document);
    return rc;
}

int32_t ModVgbMsgEventReceiver::NoteRecoveredDocument(const IxUIDRef &document, const VgbSlug &slug) {
    LogLine("Found a recovered template document. ", slug.vgbkey);
    // Saved in place, so that the recovered state is the file's and the list below can offer it.
    if (const int32_t rc = IxDocUtils::SaveDocument(document))
        return rc;
    ModDokuUIPtr documents;
    if (!documents)
        return 0;
    DocParam recovered;
    recovered._nVgbKey = slug.vgbkey;
    recovered._nVersion = static_cast<uint16_t>(slug.version);
    return documents->AddRecoveredDocument(recovered);
}

void ModVgbMsgEventReceiver::OnTemplateDocumentOpened(const IxUIDRef &document) {
    VgbSlug slug;
    if (IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return;
    HandlerBusyScope busy(m_app);
    int32_t rc = IxDocUtils::IsRecovered(document) ? NoteRecoveredDocument(document, slug) : 0;
    if (rc == 0)
        rc = PrepareOpenedDocument(document, vgbKeyObj(slug.vgbkey));
    if (rc == 0)
        return;
    // A template file opened by hand, whose template this session does not hold, just closes.
    if (rc != VESKNGERR_VGB_NOTFOUND)
        IxErrorAlert(rc);
    // A document that could not be made ready is not worked in.
    ZTDiscard(IxDocUtils::ScheduleCommand(document), "the open's error is the one to show");
}

int32_t ModVgbMsgEventReceiver::PrepareOpenedDocument(const IxUIDRef &document, const vgbKeyObj &key) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTDiscard(IxLayoutUtils::SwitchTool(kSelectionTool), "the tool only eases the first step in the document");
    DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(key, 1);
    if (!templ)
        return VESKNGERR_VGB_NOTFOUND;
    ModVgb *templates = m_module;
    // The Dunka edition opens a template in its catalogue type's default variant type.
    if (templates && CentralConfig(factory).IsCustomer(kDunkaOpen)) {
        kvtKeyObj variantType(0);
        templates->GetDefaultVariantType(ktyKeyObj(templ->GetData().vgbktykeyi), variantType);
        if (variantType.kvtkeyi != 0)
            templ->SetVariantType(variantType);
    }
    auto *styles = new (std::nothrow) CmdUpdateStyles;
    if (!styles)
        return ZTErr::ALLOCERR;
    styles->SetFactory(factory);
    styles->SetTemplate(key);
    styles->SetVariantType(templ->GetKvtKey());
    styles->SetEdit(1);
    int32_t rc = IxCmdUtils::ProcessCommand(document, styles, 1);
    // A changed General Template is offered once the styles are in line.
    if (rc == 0 && templates)
        rc = templates->SyncWithGeneralTemplate(*templ, document, 0);
    // The instance numbers go on from the highest the page items carry.
    int32_t next = 1;
    if (rc == 0 && templates && (rc = NextInstance(document, kTemplateInstances, next)) == 0)
        rc = templates->SetNextInstance(key, next);
    if (rc == 0)
        if (ModRasterPtr raster; raster && (rc = NextInstance(document, kRasterInstances, next)) == 0)
            rc = raster->SetNextInstanceNumber(key, next);
    // A template marked for it loses the objects older releases left in its file.
    if (rc == 0 && templ->IsMarked(kLegacyObjects))
        if (ModDokuPtr documents; documents)
            rc = documents->RemoveLegacyObjects(document, 1);
    if (rc == 0) {
        auto *prepare = new (std::nothrow) CmdOpenPrepVgb(factory);
        if (!prepare)
            return ZTErr::ALLOCERR;
        prepare->SetTemplate(key);
        rc = IxCmdUtils::ProcessCommand(document, prepare, 0);
    }
    if (rc == 0 && templates)
        rc = templates->AddOpenDocument(document);
    if (rc == 0)
        templ->SetMarked(kMadeNew, 0);
    if (rc == 0 && IxDocUtils::IsConverted(document))
        rc = KeepConvertedDocument(document, key);
    if (rc == 0)
        IxDocUtils::RefreshDocument(document);
    return rc;
}

int32_t ModVgbMsgEventReceiver::KeepConvertedDocument(const IxUIDRef &document, const vgbKeyObj &key) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    DocTemplateMgr templates(factory);
    const DocTemplate *templ = factory ? templates.FindTemplate(key, 1) : nullptr;
    if (!templ)
        return VESKNGERR_VGB_NOTFOUND;
    // The file is kept in this host's format under its cache path, so that the close stores that one.
    const ZTWPath path =
        DocumentFileMgr(factory).GetPath(key.vgbkeyi, ModVgb::kTemplateFileType, templ->GetLoadedVersion(), 0, 0);
    if (const int32_t rc = IxDocUtils::SaveDocumentToPath(document, path))
        return rc;
    // The save stored the template again: its object may be a new one.
    const DocTemplate *saved = templates.FindTemplate(key, 1);
    if (!saved)
        return VESKNGERR_VGB_NOTFOUND;
    return IxDocUtils::SaveDocumentAs(document, saved->GetData().vgbbezc, ZTWString());
}

void ModVgbMsgEventReceiver::OnTemplateDocumentSave(const IxUIDRef &document) {
    if (const int32_t rc = SaveTemplateOfDocument(document))
        IxErrorAlert(rc);
}

int32_t ModVgbMsgEventReceiver::SaveTemplateOfDocument(const IxUIDRef &document) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    VgbSlug slug;
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return 0;
    const vgbKeyObj key(slug.vgbkey);
    DocTemplateMgr templates(factory);
    DocTemplate *templ = templates.FindTemplate(key, 1);
    if (!templ)
        return 0;
    // The page size of the document's first page is the template's.
    IxUIDRef page;
    if (!IxUIDRefUtils::GetRelatedOne(page, document, 0).IsNull()) {
        templ->SetPageWidth(IxPageUtils::GetPageWidth(page));
        templ->SetPageHeight(IxPageUtils::GetPageHeight(page));
    }
    // The document's styles go into the template's editing rows, which the save below writes
    // with the template: a failing save leaves no styles stored without it.
    if (ModVgb *module = m_module) {
        if (const int32_t rc = module->StoreTemplateImageUsages(document))
            return rc;
        if (const int32_t rc = module->StoreTemplateStyles(document, 1))
            return rc;
    }
    // The document's defaults are kept with the template; copies from it read them there.
    IxVorgaben defaults;
    if (const int32_t rc = IxDocUtils::GetDocumentDefaults(document, defaults))
        return rc;
    if (!defaults.IsEmpty() && defaults.GetData()) {
        if (defaults.GetPageWidth() > 0 && defaults.GetPageHeight() > 0) {
            templ->SetPageWidth(defaults.GetPageWidth());
            templ->SetPageHeight(defaults.GetPageHeight());
        }
        bloData row;
        row.bloobjkeyi = key.vgbkeyi;
        row.blotyps = 0;
        row.blokavkeyi = 0;
        if (const int32_t rc = ClientBlobMgr(factory).WriteObject(*defaults.GetData(), row.bloblob))
            return rc;
        // The template's own blob write updates a stored row at the save; a template that never
        // stored its defaults has none to update, so its row is made here.
        bloData stored;
        const int32_t found = ClientBloMgr(factory).LoadByKey(bloKeyObj(key.vgbkeyi, 0, 0), stored);
        if (found == VESKNGERR_BLO_NOTFOUND || found == VESKNGERR_BLO_NOT_IN_DB) {
            if (const int32_t rc = ClientBloMgr(factory).UpdateOrInsert(0, row))
                return rc;
        } else if (found != 0) {
            return found;
        } else if (const int32_t rc = templ->WriteBlob(row.bloblob)) {
            return rc;
        }
    }
    if (const int32_t rc = templates.SaveTemplate(key))
        return rc;
    // Only the saved template's own row: the slug names the version the file is saved as.
    const DocTemplate *saved = templates.FindTemplate(key, 1);
    if (!saved)
        return VESKNGERR_VGB_NOTFOUND;
    slug.version = saved->GetData().vgbvnrs;
    return IxSlugUtils::SetSlug(document, slug);
}

void ModVgbMsgEventReceiver::OnTemplateDocumentSaved(const IxUIDRef &document) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    VgbSlug slug;
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return;
    const DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(slug.vgbkey), 1);
    if (!templ)
        return;
    if (const int32_t rc = IxDocUtils::SaveDocumentAs(document, templ->GetData().vgbbezc, ZTWString()))
        IxErrorAlert(rc);
}

void ModVgbMsgEventReceiver::OnTemplateDocumentSaveAs(const IxUIDRef &document) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    VgbSlug slug;
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return;
    const vgbKeyObj key(slug.vgbkey);
    // Only a template this session holds is prepared and given back.
    if (!DocTemplateMgr(factory).FindTemplate(key, 1)) {
        IxErrorAlert(VESKNGERR_VGB_NOTFOUND);
        return;
    }
    auto *prepare = new (std::nothrow) CmdSaveAsPrepVgb;
    if (!prepare) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    const int32_t answer = IxModalAlert(GetTextById(kRemoveStrikesText), IxAlertYes | IxAlertNo, 1, 0);
    prepare->SetRemoveAll(answer == IxAlertYes ? 1 : 0);
    prepare->SetTemplate(key);
    // The command path owns the command from here on.
    int32_t rc = IxCmdUtils::ProcessCommand(document, prepare, 1);
    // The file written under the other name is no template document: the hold goes.
    if (rc == 0)
        rc = DocTemplateMgr(factory).ReleaseTemplate(key, 1);
    if (rc == 0) {
        if (ModContextPtr context; context)
            context->SetTemplateDocument(vgbKeyObj(0));
        // The records are gone outside the undo history: the host marks the document changed.
        IxCmdUtils::NotifyDocumentChanged(document);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void ModVgbMsgEventReceiver::OnTemplateDocumentClose(const IxUIDRef &document) {
    HandlerBusyScope busy(m_app);
    if (m_app && m_app->GetDataModelFactory())
        if (PalCompTemplatePtr palette; palette && palette->IsShown() && ModVgbPalettesSlot.Get().saveExpandedGroups)
            ModVgbPalettesSlot.Get().saveExpandedGroups(*palette.Get());
    if (const int32_t rc = CloseTemplateOfDocument(document))
        IxErrorAlert(rc);
}

int32_t ModVgbMsgEventReceiver::CloseTemplateOfDocument(const IxUIDRef &document) {
    VgbSlug slug;
    if (IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory) {
        // Nothing can be stored or released: the hold stays until its holder takes it back.
        LogLine("TEMPLATE CLOSED WITHOUT LOGIN, HOLD KEPT: ", slug.vgbkey);
        return 0;
    }
    if (ModVgb *templates = m_module)
        templates->RemoveOpenDocument(document);
    const vgbKeyObj key(slug.vgbkey);
    DocTemplateMgr manager(factory);
    DocTemplate *templ = manager.FindTemplate(key, 1);

    if (!templ)
        return 0;
    const int16_t version = templ->GetData().vgbvnrs;
    const int16_t fileVersion = templ->GetLoadedVersion();

    int32_t rc = 0;
    // The file was saved under the cache path of the version it was opened as.
    const ZTWPath path = DocumentFileMgr(factory).GetPath(key.vgbkeyi, ModVgb::kTemplateFileType, fileVersion, 0, 0);
    // A changed file stays in the cache while no unattended work runs; a recovered entry of an
    // unchanged one goes with its copy.
    const int32_t keep = fileVersion != version && NoBatchWorkRunning(0) ? 1 : 0;
    if (fileVersion != version) {
        if (!path.Exists()) {
            rc = ZTErr::FILE_NOTFOUND;
            ExplainMissingFile(path);
        } else {
            FileMessage message(MessageIds::kStoreTemplateFile, key.vgbkeyi,
                                path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), version);
            rc = IxMsgUtils::SendDataMessage(MessageIds::kStoreTemplateFile, message, nullptr, ZTWString());
        }
    }
    // The document goes whatever happened to its file: a hold kept after a failed store would lock
    // the template against everyone else, also in unattended runs.
    if (const int32_t released = manager.ReleaseTemplate(key, 1); rc == 0)
        rc = released;
    if (ModDokuUIPtr documents; documents)
        if (const int32_t released = documents->ReleaseRecoveredTemplate(key, path, keep); rc == 0)
            rc = released;
    return rc;
}

void ModVgbMsgEventReceiver::StoreTemplateFile(int32_t key, const ZTWPath &path, int32_t version) {
    HandlerBusyScope busy(m_app);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory || key == 0)
        return;
    int32_t rc = 0;
    if (!path.Exists()) {
        rc = ZTErr::FILE_NOTFOUND;
        ExplainMissingFile(path);
    } else {
        rc = DocumentFileMgr(factory).Put(key, ModVgb::kTemplateFileType, path, version, 1, 0, 1, 0, 0);
        if (rc == 0) {
            FileMessage done(MessageIds::kTemplateFileStored, key, path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE),
                             version);
            rc = IxMsgUtils::PostDataMessage(MessageIds::kTemplateFileStored, done, ZTWString());
        }
    }
    if (rc != 0)
        IxErrorAlert(rc);
}
