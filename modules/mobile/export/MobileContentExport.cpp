// The content export of one database document: the news, the media list and the catalogue's
// media file of the export tree, each merged with what earlier runs left there, and the images.
#include "modules/mobile/export/MobileExporter.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/mobile/VeskMobileDescriptor.h"
#include "datamodel/mobile/VeskMobileMedia.h"
#include "datamodel/mobile/VeskMobileMediaList.h"
#include "datamodel/mobile/VeskMobileNews.h"
#include "datamodel/mobile/VeskMobilePage.h"
#include "datamodel/mobile/VeskMobileSection.h"
#include "datamodel/strData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/mobile/MobileMediaWriters.h"
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExportMerge.h"
#include "modules/mobile/export/MobileExportRules.h"
#include "modules/mobile/export/MobileExportTree.h"

namespace mobile_content_export {

constexpr int32_t kErrInvalidJobSetting = 0x100009;
constexpr char kProductFile[] = "pro-%d-%d.jpg";
constexpr char kProductThumb[] = "pro-%d-%d-thumb.jpg";
constexpr int32_t kThumbSize = 200;

} // namespace mobile_content_export

using namespace mobile_content_export;

// Runs in a fixed order: check the document and the settings, read what the tree already holds,
// write the news and the media list, then build and merge the catalogue's descriptor, write its
// media file and finally the images. The first failing step ends the run with its code, and files
// written before it stay as they are.
int32_t MobileExporter::ExportMobileContent(const IxUIDRef &document, const jseKeyObj &setting) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    Document *database = GetDocDbContextByDokSlug(factory, document);
    // A document without a database record or variant key has nothing to export and counts as
    // success. Past this point a missing part is an error.
    if (!database || database->GetDvfKey().dvfkeyi == 0)
        return 0;
    const lanKeyObj language = MobileDataLanguage();

    const DocVarFile *file = database->GetVariantFile();
    if (!file)
        return VESKNGERR_DVF_NOTFOUND;
    const dvfData dvf = file->GetData();
    const CatalogDocument *catalogDocument = database->GetCatalogDocument();
    const Catalog *catalog = database->GetCatalog();
    if (!catalogDocument || !catalog)
        return VESKNGERR_DOK_NOTFOUND;
    const dokData dok = catalogDocument->GetData();
    const katData kat = catalog->GetData();
    // A document whose catalogue variant or its type the session lacks exports without their
    // columns rather than not at all.
    kavData kav;
    kvtData kvt;
    // The type is reached through the variant, so without a variant both records stay empty.
    if (const CatalogVariant *variant = database->GetCatalogVariant(database->GetVariantKavKey())) {
        kav = variant->GetData();
        if (const CatalogVariantType *type = variant->GetVariantType())
            kvt = type->GetData();
    }
    // The import name leads to the stored catalogue, its media file and its folders, so an empty
    // one stops the run before the tree is touched.
    if (kat.katinac.IsEmpty())
        return VESKNGERR_PROJECT_DESCRIPTOR_MISSING;

    MobileExportContext context;
    if (const int32_t rc = ReadSettings(context); rc != 0)
        return rc;
    if (const int32_t rc = context.ResolveCategories(factory, database->GetKtyKey()); rc != 0)
        return rc;
    // A missing factory ends in the same error as an unknown job setting.
    const AutomatJobSetting *job = factory ? AutomatMgr(factory).GetJobSetting(setting) : nullptr;
    if (!job)
        return kErrInvalidJobSetting;
    // Free text 1 of the job gives the root of the tree, free text 2 the page formats to write.
    const ZTWPath root = MobileExportRoot(job->GetFreeText(1));
    MobileExportPageOutputs(job->GetFreeText(2), context.ExportJpg, context.ExportPdf);
    const MobileExportTree tree(root);
    // A catalogue whose import name would lead out of the tree gets nothing, not even the news.
    ZTWPath mediaFile;
    if (const int32_t rc = GetMobileMediaPath(root, kat.katinac, mediaFile); rc != 0)
        return rc;

    // News, media list and stored descriptors are all read before the first write, so a file that
    // fails to read ends the run with the tree unchanged.
    VeskMobileNews news;
    if (const int32_t rc = tree.ReadNews(news); rc != 0)
        return rc;
    VeskMobileMediaList list;
    if (const int32_t rc = tree.ReadMediaList(list); rc != 0)
        return rc;
    ZTObjArr stored;
    if (const int32_t rc = tree.ReadCatalog(kat.katinac, stored); rc != 0)
        return rc;
    // One time is taken for the whole run, so that news, media list, media entry and descriptor
    // carry the same date.
    ZTDatum runDate;
    runDate.SetNow();

    if (const int32_t rc = ExportCatalogPinboards(dok, context, tree.NewsFolder(), news); rc != 0)
        return rc;
    news._aExportDate = runDate;
    MobileCurrencySymbol(context.CurrencyField, kat, kav, kvt, news._aCurrency);
    // The folders are made before BuildMedia, which is handed the Navigation path.
    if (const int32_t rc = tree.MakeCatalogFolders(kat.katinac); rc != 0)
        return rc;
    const ZTWPath navigation = tree.CatalogFolder(kat.katinac, u"Navigation");
    const ZTWPath elementsFolder = tree.CatalogFolder(kat.katinac, u"Elements");

    VeskMobileMedia media;
    if (const int32_t rc = BuildMedia(document, context, kat, runDate, list, navigation, media); rc != 0)
        return rc;
    list._aExportDate = runDate;
    if (const int32_t rc = MergeMobileMedia(list, media); rc != 0)
        return rc;
    // The news repeats the date of the list, so it is copied only after the list has got this
    // run's date.
    news._nMediaListExportDate = list._aExportDate;
    // A failure after this step leaves the new news and media list beside the catalogue's earlier
    // media file.
    if (const int32_t rc = tree.WriteNewsAndMediaList(news, list); rc != 0)
        return rc;

    VeskMobileDescriptor descriptor;
    if (const int32_t rc = BuildDescriptor(*catalog, language, runDate, descriptor); rc != 0)
        return rc;
    VeskMobileSection section;
    if (const int32_t rc =
            BuildSection(document, context, strKeyObj(dok.dokstrkeyi), stored, descriptor, dok, dvf, navigation, section);
        rc != 0)
        return rc;
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads); rc != 0)
        return rc;
    // Without spreads there is no page to describe: the run ends as a success and the catalogue's
    // media file is not rewritten.
    if (spreads.GetCount() == 0)
        return 0;
    // The page and the bounds for its elements come from the first spread alone; further spreads
    // are not looked at here.
    const IxUIDRef first = *spreads.GetAt(0);
    ZTRealRect bounds;
    if (const int32_t rc = IxUIDRefUtils::GetBounds(first, bounds); rc != 0)
        return rc;

    VeskMobilePage page;
    // BuildPage fills this list and the merge below uses it.
    ZTKeyArr dropVariantTypes;
    if (const int32_t rc =
            BuildPage(document, context, dok, dvf, first, navigation, language, page, dropVariantTypes);
        rc != 0)
        return rc;
    ZTKeyArr imageKeys, kinds;
    if (const int32_t rc = BuildElements(document, context, bounds, page, descriptor.elements, imageKeys, kinds);
        rc != 0)
        return rc;
    // Numbering needs the finished section, page and elements, and has to come before the merge,
    // while stored and new descriptors are still apart.
    NumberAssets(stored, descriptor, section, page);
    if (const int32_t rc = MergeMobileDescriptor(stored, descriptor, section, page, dropVariantTypes, dok.doksnei);
        rc != 0)
        return rc;
    // The merge has put the new descriptor into the stored list, so that list is what gets
    // written.
    if (const int32_t rc = WriteMobileMedia(stored, mediaFile); rc != 0)
        return rc;

    // The product images grow with the scale factor, 2 giving a size of 800, while thumbnails keep
    // 200 whatever the factor. Both passes use the keys and kinds that BuildElements collected.
    if (const int32_t rc =
            WriteImageFiles(imageKeys, kinds, kProductFile, context.ImageScaleFactor * 400, elementsFolder);
        rc != 0)
        return rc;
    if (context.CreateThumbnails)
        if (const int32_t rc = WriteImageFiles(imageKeys, kinds, kProductThumb, kThumbSize, elementsFolder); rc != 0)
            return rc;
    return 0;
}
