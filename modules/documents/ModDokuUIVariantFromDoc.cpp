// A layout variant made from the open database document: the variant created in the database,
// the open document's unsaved state written as a copy naming the new variant, the source closed,
// and once the close has dealt with the source's file, that file (or the copy) taken as the new
// variant's first version and opened.
#include "modules/documents/CreatedVariantInfo.h"
#include "modules/documents/ModDokuUI.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/documents/ModDokuUIHooks.h"

#include <climits>
#include <new>

namespace mod_doku_ui_variant {

// The file kind of a variant file's local copy.
constexpr int32_t kLocalCopy = 0;

// The local copy of the new variant file's first version with the name "Temp<key>.dku"; empty
// when the cache gives no path.
ZTWPath CopyPathFor(DataModelFactory *factory, const Document &made) {
    const int32_t key = made.GetDvfKey().dvfkeyi;
    ZTWPath path = DocumentFileMgr(factory).GetPath(key, kLocalCopy, 0, made.GetDokKeyValue(),
                                                    made.GetVariantKavKeyValue());
    if (path.GetPartCount() == 0)
        return path;
    ZTWString name(u"Temp");
    name.Append(ZTWStringFromInt(key));
    name.Append(u".dku");
    path.SetPartText(name, INT_MAX, 1);
    return path;
}

// The folder of the file made when missing; 0 or its error.
int32_t MakeFolderOf(const ZTWPath &file) {
    ZTWPath folder;
    file.CopyParentTo(folder, INT_MAX);
    return folder.Exists() ? 0 : folder.CreateFolders();
}

} // namespace mod_doku_ui_variant

int32_t ModDokuUI::CreateVariantFromOpenDoc(const IxUIDRef &document, const DocParam &param, int32_t keepUnsaved) {
    using namespace mod_doku_ui_variant;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory || param._nVgbKey == 0)
        return 0;
    const Document *source = GetDocDbContext(factory, document);
    if (!source)
        return 0;
    Document *made = nullptr;
    int32_t rc = DocumentMgr(factory).CreateDocumentVariantAndLoad(
        dokKeyObj(param._nDokKey, param._nKavKey), vgbKeyObj(param._nVgbKey), param._aName,
        kavKeyObj(param._nKavKey), app->GetProgressNotifier(), &made);
    if (rc == 0 && !made)
        rc = VESKNGERR_DOK_NOTFOUND;
    if (rc != 0) {
        IxErrorAlert(rc);
        return 0;
    }
    // The new variant shows the component frames as the source does.
    made->SetOutputOptions(source->GetOutputOptions());
    ZTWPath copy;
    if (keepUnsaved) {
        copy = CopyPathFor(factory, *made);
        DokSlug own;
        if (IxSlugUtils::GetSlugUnchecked(document, own) != 1)
            return 0;
        // The copy opens as the new variant, so it carries that variant's slug; the source keeps its own.
        DokSlug renamed(own);
        renamed.dvfkey = made->GetDvfKey().dvfkeyi;
        renamed.dvakey = made->GetDvaKeyValue();
        renamed.kavkey = made->GetVariantKavKeyValue();
        renamed.version = 0;
        rc = copy.GetPartCount() == 0 ? ZTErr::FILE_NOTFOUND : MakeFolderOf(copy);
        if (rc == 0)
            rc = IxSlugUtils::SetSlug(document, renamed);
        if (rc == 0)
            rc = IxDocUtils::SaveDocumentToPath(document, copy);
        if (const int32_t back = IxSlugUtils::SetSlug(document, own); rc == 0)
            rc = back;
        if (rc != 0) {
            IxErrorAlert(rc);
            return 0;
        }
    }
    DiscardCreatedVariant(1);
    m_createdVariant = new (std::nothrow) CreatedVariantInfo(
        source->GetDvfKey(), made->GetDvfKey(),
        keepUnsaved ? copy.GetPathText(ZTWPath::PLATFORM_PATH_TYPE) : ZTWString());
    if (!m_createdVariant) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return 0;
    }
    if (const int32_t closed = IxDocUtils::ScheduleCommand(document))
        IxErrorAlert(closed);
    return 0;
}

void ModDokuUI::OpenCreatedVariant(const ZTWPath &closedFile, const dvfKeyObj &file) {
    using namespace mod_doku_ui_variant;
    // Only the source's own close completes the creation; another document's leaves it waiting.
    if (!m_createdVariant || file.dvfkeyi == 0 || file.dvfkeyi != m_createdVariant->GetSourceFileKey().dvfkeyi)
        return;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    const dvfKeyObj made = m_createdVariant->GetNewFileKey();
    const ZTWString copyText = m_createdVariant->GetCopyPath();
    int32_t rc = 0;
    const Document *created = factory && made.dvfkeyi != 0 ? DocumentMgr(factory).FindDocument(made) : nullptr;
    if (factory && made.dvfkeyi != 0 && !created)
        rc = VESKNGERR_DOK_NOTFOUND;
    dvfData row;
    dokKeyObj owner;
    if (created) {
        rc = created->GetVariantFileRow(made, row);
        owner = created->GetDokKey();
    }
    const bool fromCopy = !copyText.IsEmpty();
    ZTWPath sourcePath = fromCopy ? ZTWPath(copyText, ZTWPath::PLATFORM_PATH_TYPE) : closedFile;
    if (created && rc == 0 && !fromCopy && !sourcePath.Exists()) {
        dvfData closedRow;
        if (ClientDvfMgr(factory).LoadByKey(file, closedRow, 0) == 0)
            sourcePath = DocumentFileMgr(factory).GetPath(file.dvfkeyi, kLocalCopy, closedRow.dvfvnrs,
                                                          owner.dokkeyi, closedRow.dvfkavkeyi);
    }
    if (created && rc == 0 && !sourcePath.Exists())
        rc = ZTErr::FILE_NOTFOUND;
    ZTWPath target;
    bool go = created && rc == 0;
    if (go) {
        target = DocumentFileMgr(factory).GetPath(made.dvfkeyi, kLocalCopy, 0, owner.dokkeyi, row.dvfkavkeyi);
        if (target.GetPartCount() == 0)
            rc = ZTErr::FILE_NOTFOUND;
        // A first version already there is kept as it is.
        go = rc == 0 && !target.Exists();
    }
    if (go)
        rc = MakeFolderOf(target);
    if (go && rc == 0)
        rc = sourcePath.CopyFile(target, 1);
    if (go && rc == 0 && fromCopy)
        rc = DeleteLocalCopy(sourcePath);
    if (go && rc == 0) {
        IxUIDRef opened;
        rc = IxDocUtils::OpenDocument(target, opened, 0);
        if (rc == 0) {
            DokSlug slug(owner.dokkeyi, row.dvfdvakeyi, row.dvfkeyi, owner.dokkavkeyi, 0);
            int32_t shown = IxSlugUtils::SetSlug(opened, slug);
            if (shown == 0)
                shown = IxDocUtils::ActivateLayout(opened);
            if (shown != 0)
                rc = IxDocUtils::ScheduleCommand(opened);
            if (shown != 0 && rc == 0)
                rc = shown;
        } else {
            DocumentMgr(factory).ReleaseDocument(made, 1);
        }
        IxPallete *palette = GetDocumentPalette();
        if (rc == 0 && palette && ModDokuUIPalettesSlot.Get().showLayoutVariant)
            ModDokuUIPalettesSlot.Get().showLayoutVariant(*palette, row.dvfdvakeyi);
    }
    DiscardCreatedVariant(0);
    if (rc != 0)
        IxErrorAlert(rc);
}

void ModDokuUI::DiscardCreatedVariant(int32_t tell) {
    if (!m_createdVariant)
        return;
    // The user learns that the variant was not opened, and where the unsaved changes are kept.
    if (tell) {
        ZTWString text = GetTextById(kTextCreatedVariantDropped);
        const ZTWString copyText = m_createdVariant->GetCopyPath();
        if (!copyText.IsEmpty()) {
            ZTWString kept = GetTextById(kTextCreatedVariantCopy);
            kept.Replace(u"<PATH>", copyText.GetText(), 0);
            text.Append(u"\n");
            text.Append(kept);
        }
        ZTDiscard(IxModalAlert(text, IxAlertOk, 3, IxAlertOk), "OK alone");
    }
    delete m_createdVariant;
    m_createdVariant = nullptr;
}
