// The media entry of the exported catalogue: its header, its text from the configured column, the
// thumbnail of its title page and the detail picture named in the configured column, written
// into the catalogue's Navigation folder.
#include "modules/mobile/export/MobileExporter.h"

#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/vfs/FileManager.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobileMedia.h"
#include "datamodel/mobile/VeskMobileMediaList.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/MobileExportCodes.h"
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExportRules.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"

#include <climits>
#include <memory>
#include <string>

namespace mobile_media_builder {

constexpr int32_t kDocumentFile = 0;

// Works on a copy of the folder path, so the caller's path is unchanged and can be reused for the
// next name.
ZTWPath FileIn(const ZTWPath &folder, const ZTWString &name) {
    ZTWPath file(folder);
    file.InsertPart(name, INT_MAX);
    return file;
}

// The variant file of the title document in the exported variant, else its first one with a
// version; false without one.
bool TitleVariantFile(DataModelFactory *factory, const dokData &title, int32_t variant, dvfData &file,
                      int32_t &rc) {
    // The two ways of returning false differ in rc: 0 means the title document has no variant file
    // with a version, anything else is the error of the list load. A failed LoadOne is not
    // reported; it leads to the search through all variants.
    ClientDvfMgr files(factory);
    rc = 0;
    if (files.LoadOne(title.dokdvakeyi, variant, file) == 0 && file.dvfvnrs >= 1)
        return true;
    ZTObjArr rows;
    if ((rc = files.LoadByVariants(dokKeyObj(title.dokkeyi, title.dokkavkeyi), dvaKeyObj(title.dokdvakeyi), rows)) !=
        0)
        return false;
    // Rows whose version is 0 are passed over, so the file handed back carries a version of at
    // least 1, which the caller puts into the picture's name.
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const dvfData *>(rows.GetAt(i)); row && row->dvfvnrs > 0) {
            file = *row;
            return true;
        }
    return false;
}

// The spread of the document holding its page `page` (1 the first) drawn into the file; nothing
// when no spread holds it.
[[nodiscard]] int32_t RenderPage(const IxUIDRef &document, int32_t page, int32_t size, const ZTWPath &file) {
    // Spreads carry no page number here, so the walk adds up their page counts. With spreads of 1,
    // 2 and 2 pages and page 4, first runs 1, 2, 4, and the third spread matches because 4 <= 4
    // and 4 < 6. The whole spread is drawn, not the single page.
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads); rc != 0)
        return rc;
    for (int32_t i = 0, first = 1; i < spreads.GetCount(); ++i) {
        const int32_t count = IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(i));
        if (first <= page && page < first + count)
            return MobileWritePicture(*spreads.GetAt(i), size, file);
        first += count;
    }
    // Reaching this point means the page lies outside the document: no picture is written and the
    // result is still 0.
    return 0;
}

} // namespace mobile_media_builder

using namespace mobile_media_builder;

// Joins two independent parts: BuildTitleThumbnail finds or draws the title picture, and
// BuildMediaOfCatalog fills the header, the text and the detail picture. A document without a
// database entry or without a variant file key gives 0 and an empty media, so a caller has to look
// at the media as well as at the return value.
int32_t MobileExporter::BuildMedia(const IxUIDRef &document, const MobileExportContext &context,
                                   const katData &catalog, const ZTDatum &runDate, const VeskMobileMediaList &list,
                                   const ZTWPath &folder, VeskMobileMedia &media) {
    media.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const Document *object = GetDocDbContextByDokSlug(factory, document);
    if (!object || object->GetDvfKey().dvfkeyi == 0)
        return 0;
    // Kept in a local until the end, because BuildMediaOfCatalog clears the media and would wipe
    // an asset added before it.
    VeskMobileAsset thumbnail;
    bool titled = false;
    ZTWString old;
    if (context.CreateCatalogTitleThumb) {
        if (const int32_t rc = BuildTitleThumbnail(document, *object, context, catalog, list, folder, thumbnail, old);
            rc != 0)
            return rc;
        // An empty file name is how BuildTitleThumbnail says that it succeeded without having a
        // thumbnail to offer.
        titled = !thumbnail.bldfilc.IsEmpty();
    }
    if (const int32_t rc = BuildMediaOfCatalog(context, catalog, runDate, list, folder, media); rc != 0)
        return rc;
    if (!titled)
        return 0;
    // The title page's thumbnail comes before the detail picture.
    if (const int32_t rc = media.assets.InsertAt(0, thumbnail); rc != 0)
        return MobileExportStage(rc, MobileExportCodes::kErrProjectAssets);
    // The replaced thumbnail is deleted last, once the new entry is complete. If a step above
    // fails, the file named by the existing list is still in the folder.
    if (!old.IsEmpty())
        ZTDiscard(FileIn(folder, old).DeleteTree(), "an old thumbnail left behind does no harm");
    return 0;
}

// Leaves thumbnail.bldfilc empty and returns 0 when there is no title document or it has no
// versioned file. On success the name is set, and old holds the name of a listed thumbnail that it
// replaces, or stays empty. Nothing is deleted here; BuildMedia does that with old.
int32_t MobileExporter::BuildTitleThumbnail(const IxUIDRef &document, const Document &exported,
                                            const MobileExportContext &context, const katData &catalog,
                                            const VeskMobileMediaList &list, const ZTWPath &folder,
                                            VeskMobileAsset &thumbnail, ZTWString &old) {
    thumbnail.bldfilc = ZTWString();
    old = ZTWString();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // The title document is looked for in the variant of the exported document, so the thumbnail
    // follows the variant being exported.
    const int32_t variant = exported.GetVariantKavKeyValue();
    ZTObjArr documents;
    if (const int32_t rc = ClientDokMgr(factory).LoadByVariantPages(kavKeyObj(variant), 0, INT_MAX, documents);
        rc != 0)
        return MobileExportStage(rc, MobileExportCodes::kErrProjectData);
    ZTWString titleText;
    ZTDiscard(MobileConfiguredColumn(context.CatalogTitlePageField, "kat", catalog, titleText), "else the first page");
    int32_t titlePage = 0;
    // Returns the index of the title document in the list, negative for none, and sets titlePage,
    // which is counted in the same numbering as the documents' doksnei.
    const int32_t found = MobileTitleDocument(documents, titleText, titlePage);
    const auto *title = found >= 0 ? dynamic_cast<const dokData *>(documents.GetAt(found)) : nullptr;
    if (!title)
        return 0;
    dvfData file;
    int32_t rc = 0;
    if (!TitleVariantFile(factory, *title, variant, file, rc))
        return rc != 0 ? MobileExportStage(rc, MobileExportCodes::kErrProjectData) : 0;

    // Catalogue key, variant file key and version are all part of the name: 7, 12 and 3 give
    // media-7-12-3-thumb.jpg. A new version or another title document therefore gives a new name,
    // and comparing names is enough to notice that a listed thumbnail is out of date.
    const ZTWString name = ZTStringToWide(ZTString(("media-" + std::to_string(catalog.katkeyi) + "-" +
                                                    std::to_string(file.dvfkeyi) + "-" + std::to_string(file.dvfvnrs) +
                                                    "-thumb.jpg")
                                                       .c_str()),
                                          0);
    bool exists = false;
    // Looks through the thumbnails already listed for this catalogue. The same name means that the
    // picture need not be drawn again; a different one is remembered as the file to remove.
    // Entries of other catalogues are skipped, since their files share the folder.
    for (int32_t i = 0; i < list.medias.GetCount(); ++i) {
        const auto *known = dynamic_cast<const VeskMobileMedia *>(list.medias.GetAt(i));
        if (!known || known->katkeyi != catalog.katkeyi)
            continue;
        for (int32_t a = 0; a < known->assets.GetCount(); ++a)
            if (const auto *asset = dynamic_cast<const VeskMobileAsset *>(known->assets.GetAt(a));
                asset && asset->bThumbnail) {
                if (asset->bldfilc == name)
                    exists = true;
                else
                    old = asset->bldfilc;
            }
    }
    if (!exists) {
        // Turns the catalogue page into a page of the document counted from 1, as RenderPage
        // expects: title page 18 in a document starting at page 17 gives 18 - 17 + 1 = 2.
        const int32_t page = titlePage - title->doksnei + 1;
        // The size in pixels grows with the configured factor: a factor of 2 gives 400.
        const int32_t size = context.MediaTitleScaleFactor * 200;
        const ZTWPath target = FileIn(folder, name);
        // When the title page lies in the document being exported, that open document is drawn
        // directly. Any other title document has to be fetched and opened first, and closed again
        // afterwards.
        if (file.dvfkeyi == exported.GetDvfKey().dvfkeyi) {
            if (const int32_t drawn = RenderPage(document, page, size, target); drawn != 0)
                return MobileExportStage(drawn, MobileExportCodes::kErrTitleThumbnail);
        } else {
            FileManager *files = m_app ? m_app->GetFileManager() : nullptr;
            if (!files)
                return VESKNGERR_FILEMANAGER_MISSING;
            ZTWPath cached;
            IxUIDRef opened;
            // The version passed here is the one used in the picture's name, so name and content
            // belong together. The three steps are chained through rc, and the first failure skips
            // the rest.
            rc = files->Get(file.dvfkeyi, kDocumentFile, cached, file.dvfvnrs, 0, 0, nullptr);
            if (rc == 0)
                rc = IxDocUtils::OpenDocument(cached, opened, 1);
            if (rc == 0)
                rc = IxDocUtils::ActivateLayout(opened);
            // The document can already be open when activating its layout fails, so it is closed
            // here before the error is returned.
            if (rc != 0) {
                if (!opened.IsNull())
                    ZTDiscard(IxDocUtils::ScheduleCommand(opened), "the open already failed");
                return MobileExportStage(rc, MobileExportCodes::kErrTitleDocument);
            }
            // The drawing result is held back until the document is closed; returning it at once
            // would leave the document open after a failed drawing.
            const int32_t drawn = RenderPage(opened, page, size, target);
            ZTDiscard(IxDocUtils::ScheduleCommand(opened), "a document opened to draw it is closed in any case");
            if (drawn != 0)
                return MobileExportStage(drawn, MobileExportCodes::kErrTitleThumbnail);
        }
    }
    // Filled in after all steps that can fail, so a name in the asset means that the picture was
    // drawn or was already listed. The picture key is 0 because the file comes from a document
    // page and not from an image record.
    thumbnail.nUID = 1;
    thumbnail.bldkeyi = 0;
    thumbnail.bldfilc = name;
    thumbnail.bThumbnail = 1;
    thumbnail.bBackground = 0;
    return 0;
}

// Fills the media without regard to the title page. Header and text are complete before the detail
// picture is looked for, so a catalogue with no configured picture, or with a name that matches no
// image, still gives a usable entry and returns 0.
int32_t MobileExporter::BuildMediaOfCatalog(const MobileExportContext &context, const katData &catalog,
                                            const ZTDatum &runDate, const VeskMobileMediaList &,
                                            const ZTWPath &folder, VeskMobileMedia &media) {
    media.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    media.katkeyi = catalog.katkeyi;
    media.katbezc = catalog.katbezc;
    media.katinac = catalog.katinac;
    media.katexpd = runDate;
    media.katvfrd = catalog.katvfrd;
    media.katvtod = catalog.katvtod;
    // Must be set before the configured column is read, because it is the text that remains when
    // that column yields none.
    media.kattxtc = catalog.katinfc;
    ZTDiscard(MobileConfiguredColumn(context.CatalogDetailTextField, "kat", catalog, media.kattxtc),
              "else the info text");

    ZTWString name;
    if (!MobileConfiguredColumn(context.CatalogDetailAssetField, "kat", catalog, name) || name.GetLength() == 0)
        return 0;
    const auto stage = [](int32_t rc) { return MobileExportStage(rc, MobileExportCodes::kErrProjectAssets); };
    ZTKeyArr found;
    if (const int32_t rc = ClientBldMgr(factory).LoadKeysByName(name, found); rc != 0)
        return stage(rc);
    if (found.GetCount() == 0)
        return 0;
    // Several images may match the name; the first key found is used and the others are ignored.
    const int32_t image = found.GetAt(0);
    ZTPict2 *opened = nullptr;
    const int32_t rc = PictOpenImage(image, opened);
    // Takes ownership before rc is examined, so the picture object is freed on the error return
    // too.
    std::unique_ptr<ZTPict2> held(opened);
    if (rc != 0)
        return stage(rc);
    // Version and asset type have to be read while the picture is open. The version later goes
    // into the file name and the type is handed to WriteImageFiles.
    int32_t version = 0, kind = kMobileMediaUnknown;
    if (held) {
        ModPictPtr pictures;
        // If the pictures module uses the FPO file for this image, the name carries that file's
        // version instead of the image's own.
        version = pictures && pictures->UseFpoFile(held.get()) ? held->GetFpoVersion() : held->GetVersion();
        kind = held->GetAssetType();
    }
    // The picture is released before WriteImageFiles works on the same image by its key.
    held.reset();
    // The catalogue key is filled in now and the two placeholders stay for image key and version.
    // Catalogue 7 with image 55 in version 2 ends as media-7-55-2-details.jpg.
    const std::string pattern = "media-" + std::to_string(catalog.katkeyi) + "-%ld-%ld-details.jpg";
    // WriteImageFiles takes parallel lists: the kind at an index belongs to the key at the same
    // index. Both hold one entry here.
    ZTKeyArr keys, kinds;
    if (const int32_t added = keys.Add(image); added != 0)
        return stage(added);
    if (const int32_t added = kinds.Add(kind); added != 0)
        return stage(added);
    // The file is written before its asset is added, so a failed write leaves no entry pointing to
    // it.
    if (const int32_t written = WriteImageFiles(keys, kinds, pattern.c_str(), 400, folder); written != 0)
        return stage(written);
    VeskMobileAsset detail;
    // Differs from the 1 given to the title thumbnail, as both assets can stand in the same media.
    detail.nUID = 2;
    detail.bldkeyi = image;
    // Built from the same pattern that was handed to WriteImageFiles; changing one without the
    // other would make the entry name a file that does not exist.
    detail.bldfilc = ZTStringToWide(MobileFileName(pattern.c_str(), image, version), 0);
    detail.bThumbnail = 0;
    detail.bBackground = 0;
    if (const int32_t added = media.assets.Add(detail); added != 0)
        return stage(added);
    return 0;
}
