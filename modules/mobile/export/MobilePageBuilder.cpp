// The page node of the exported document: keys, title, folio, the variant types it serves, the
// marked free fields of the document and its pages, and the names of its files.
#include "modules/mobile/export/MobileExporter.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWPath.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/dveData.h"
#include "datamodel/dvfData.h"
#include "datamodel/fdfData.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobilePage.h"
#include "datamodel/mobile/VeskMobileProperty.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/MobileExportCodes.h"
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExportRules.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>

namespace mobile_page_builder {

constexpr int16_t kCatalogueTypeFields = 0;

ZTWString Wide(const std::string &text) {
    return ZTStringToWide(ZTString(text.c_str()), 0);
}

[[nodiscard]] int32_t AddProperty(VeskMobilePage &page, const ZTWString &name, const ZTWString &value) {
    VeskMobileProperty property;
    property.name = name;
    property.value = value;
    return page.properties.Add(property);
}

// The name comes from the pattern with file key and version: 12 and 3 turn page-%d-%d.jpg into
// page-12-3.jpg. This records the name without writing anything; BuildPage writes the files.
[[nodiscard]] int32_t AddFile(VeskMobilePage &page, const char *pattern, const dvfData &dvf, int32_t thumbnail) {
    VeskMobileAsset asset;
    asset.nUID = 0;
    asset.bldkeyi = 0;
    asset.bldfilc = ZTStringToWide(MobileFileName(pattern, dvf.dvfkeyi, dvf.dvfvnrs), 0);
    asset.bThumbnail = thumbnail;
    asset.bBackground = 0;
    return page.assets.Add(asset);
}

constexpr int32_t kJpegFormat = 3;
constexpr int32_t kJpegQuality = 100;
constexpr int32_t kPictureResolution = 72;
constexpr int32_t kThumbSize = 200;
constexpr char16_t kPagePreset[] = u"Correction Documents Settings";

// Builds the name exactly as AddFile does. The patterns used in BuildPage must stay equal to those
// in BuildPageOfDocument, or the page would list files under names that were not written.
ZTWPath FileIn(const ZTWPath &folder, const char *pattern, const dvfData &dvf) {
    ZTWPath file(folder);
    file.InsertPart(ZTStringToWide(MobileFileName(pattern, dvf.dvfkeyi, dvf.dvfvnrs), 0), INT_MAX);
    return file;
}

} // namespace mobile_page_builder

// The host's snapshot may be a pixel off the size asked for: the bitmap is fitted to it.
int32_t MobileWritePicture(const IxUIDRef &item, int32_t size, const ZTWPath &file) {
    using namespace mobile_page_builder;
    // The steps are chained through rc rather than returning early, so that the image is released
    // on every path.
    ZTBitMapRef image;
    int32_t rc = IxSnapShotUtils::SnapshotItemScaled(item, size, 0, image, kPictureResolution);
    int32_t width = 0, height = 0;
    if (rc == 0)
        rc = BitmapGetSize(&image, width, height);
    // The longer side is the one that must equal the size asked for. With 200 wanted, a snapshot
    // of 199 by 150 is scaled, while one of 200 by 150 is saved as it is.
    if (rc == 0 && std::max(width, height) != size)
        rc = BitmapScaleToFit(&image, size);
    if (rc == 0)
        rc = BitmapSaveFile(file, &image, kJpegFormat, kJpegQuality);
    image.Release();
    return rc;
}

using namespace mobile_page_builder;

// Fills the page from the database and the context alone, without drawing or exporting. Variant
// types go two ways: all served types into the page's own list, and those of the other variants
// into variantTypes. On an error the page can be partly filled, so it must not be used unless the
// result is 0.
int32_t MobileExporter::BuildPageOfDocument(const Document &document, const MobileExportContext &context,
                                            const dokData &dok, const dvfData &dvf, const lanKeyObj &language,
                                            VeskMobilePage &page, ZTKeyArr &variantTypes) {
    page.Clear();
    variantTypes.FreeBlock();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const int32_t ownType = document.GetKvtKey().kvtkeyi;
    const ktyKeyObj catalogType = document.GetKtyKey();
    page.dvfkeyi = dvf.dvfkeyi;
    page.doksnei = dok.doksnei;
    page.dokkvtkeyi = ownType;

    // The title is taken from the document row, so a configured field without "dok" in its name,
    // or one the row does not have, leaves the title empty.
    const std::string titleField(context.PageTitleField.GetText(), context.PageTitleField.GetLength());
    if (titleField.find("dok") != std::string::npos)
        if (const int32_t column = dok.FindColumn(titleField.c_str()); column >= 0)
            page.dokbezc = dok.GetWText(column);

    ZTWString prefix, suffix;
    // A page number of 0 means no folio, and prefix and suffix are then dropped too. Prefix "A-"
    // with number 12 gives "A-12".
    if (const int16_t number = document.GetPaginationPageValue(0, &prefix, &suffix); number != 0) {
        page.dokpagc = prefix;
        page.dokpagc += Wide(std::to_string(number));
        page.dokpagc += suffix;
    }

    // The variant types the page serves; those of the other variants also go to the caller, whose
    // stored pages at this place they replace.
    ZTObjArr equivalents;
    if (const int32_t rc = ClientDveMgr(factory).LoadByDocumentLevel(document.GetDokKey(), 0, equivalents); rc != 0)
        return rc;
    // A set, because several variants can share a type; it drops the repeats and fixes the order
    // of the list.
    std::set<int32_t> served;
    const Catalog *catalog = document.GetCatalog();
    const int32_t ownVariant = document.GetDokKey().dokkavkeyi;
    for (int32_t i = 0; i < equivalents.GetCount(); ++i) {
        const auto *row = dynamic_cast<const dveData *>(equivalents.GetAt(i));
        // A row whose variant the catalogue does not hold, or any row when there is no catalogue,
        // is ignored.
        const CatalogVariant *variant = row && catalog ? catalog->GetVariant(kavKeyObj(row->dvekvekeyi)) : nullptr;
        if (!variant)
            continue;
        kvtKeyObj type;
        variant->GetVariantTypeKey(type);
        served.insert(type.kvtkeyi);
        // The document's own variant counts as served, but it is not reported to the caller as one
        // of the others.
        if (row->dvekvekeyi == ownVariant)
            continue;
        kavData other;
        if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(row->dvekvekeyi), other); rc != 0)
            return rc;
        if (const int32_t rc = variantTypes.Add(other.kavkvtkeyi); rc != 0)
            return rc;
    }
    // With no usable equivalent the page serves at least the type of its own variant, so the list
    // is not left empty.
    if (served.empty())
        served.insert(ownType);
    std::string list;
    // Types 3, 1 and 3 come out as "1 3": sorted, without repeats, and with a blank between two
    // entries but none at the start.
    for (const int32_t type : served)
        list += (list.empty() ? "" : " ") + std::to_string(type);
    page.dokkvtlistc = Wide(list);

    ZTObjArr definitions;
    if (const int32_t rc = ClientFdfMgr(factory).LoadByObject(catalogType.ktykeyi, kCatalogueTypeFields, definitions);
        rc != 0)
        return rc;
    LanguageMgr languages(factory);
    // Covers the columns dokvf1c to dokvf10c. A column for which MobileExportedField gives no
    // definition is left out.
    for (int n = 1; n <= 10; ++n) {
        const std::string column = "dokvf" + std::to_string(n) + "c";
        const fdfData *definition = MobileExportedField(definitions, column);
        if (!definition)
            continue;
        const int32_t index = dok.FindColumn(column.c_str());
        // The label in the export language is preferred; without a translation the name from the
        // field definition is used.
        ZTWString label = languages.GetDocumentFieldTranslation(catalogType, index, language);
        if (label.GetLength() == 0)
            label = definition->fdfbezc;
        if (const int32_t rc = AddProperty(page, label, dok.GetWText(index)); rc != 0)
            return rc;
    }
    // Page fields dpgvf1c to dpgvf5c become one property for each page of the document that has a
    // record, so a double page can give two properties for one field.
    for (int n = 1; n <= 5; ++n) {
        const std::string column = "dpgvf" + std::to_string(n) + "c";
        const fdfData *definition = MobileExportedField(definitions, column);
        if (!definition)
            continue;
        ZTWString label = languages.GetPageFieldTranslation(catalogType, dpgData().FindColumn(column.c_str()), language);
        if (label.GetLength() == 0)
            label = definition->fdfbezc;
        // The loop runs over catalogue page numbers, while the records are addressed from 0. For
        // pages 17 to 18 the offsets are 0 and 1, and a label "Color" becomes "Color_page17" and
        // "Color_page18", which keeps the names apart.
        for (int32_t p = dok.doksnei; p <= dok.doksnli; ++p) {
            const DocumentPage *record =
                document.GetDocumentPage(document.GetDokKey(), static_cast<int16_t>(p - dok.doksnei));
            if (!record)
                continue;
            ZTWString name = label;
            name += Wide("_page" + std::to_string(p));
            // The column names count from 1 but the field texts from 0, hence n - 1.
            if (const int32_t rc = AddProperty(page, name, record->GetFieldText(n - 1)); rc != 0)
                return rc;
        }
    }

    // Marks errors from here on as belonging to the page's files; the database errors above are
    // returned unchanged.
    const auto stage = [](int32_t rc) { return MobileExportStage(rc, MobileExportCodes::kErrPageAssets); };
    if (context.ExportJpg)
        if (const int32_t rc = AddFile(page, "page-%d-%d.jpg", dvf, 0); rc != 0)
            return stage(rc);
    if (context.ExportPdf)
        if (const int32_t rc = AddFile(page, "page-%d-%d.pdf", dvf, 0); rc != 0)
            return stage(rc);
    // The thumbnail does not depend on the JPG and PDF switches, just as BuildPage writes it in
    // any case.
    if (const int32_t rc = AddFile(page, "page-%d-%d-thumb.jpg", dvf, 1); rc != 0)
        return stage(rc);
    return 0;
}

// Combines the page data from BuildPageOfDocument with the writing of the files it names. The data
// comes first, so a database error ends the call before any file is written. A document without a
// database entry or variant file key returns 0 with an empty page and no files.
int32_t MobileExporter::BuildPage(const IxUIDRef &document, const MobileExportContext &context, const dokData &dok,
                                  const dvfData &dvf, const IxUIDRef &object, const ZTWPath &folder,
                                  const lanKeyObj &language, VeskMobilePage &page, ZTKeyArr &variantTypes) {
    page.Clear();
    variantTypes.FreeBlock();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const Document *database = GetDocDbContextByDokSlug(factory, document);
    if (!database || database->GetDvfKey().dvfkeyi == 0)
        return 0;
    if (const int32_t rc = BuildPageOfDocument(*database, context, dok, dvf, language, page, variantTypes); rc != 0)
        return rc;

    const auto stage = [](int32_t rc) { return MobileExportStage(rc, MobileExportCodes::kErrPageAssets); };
    if (context.ExportJpg) {
        // Without a PDF the size depends on the factor alone: a factor of 2 gives 2048. If a PDF
        // is exported too, the size is worked out from the bounds of the exported object instead.
        int32_t size = context.PagePreviewScaleFactor * 1024;
        if (context.ExportPdf) {
            ZTRealRect bounds;
            if (const int32_t rc = IxUIDRefUtils::GetBounds(object, bounds); rc != 0)
                return stage(rc);
            size = MobilePagePictureSize(1, context.PagePreviewScaleFactor, bounds.right - bounds.left,
                                         bounds.bottom - bounds.top);
        }
        if (const int32_t rc = MobileWritePicture(object, size, FileIn(folder, "page-%d-%d.jpg", dvf)); rc != 0)
            return stage(rc);
    }
    if (context.ExportPdf) {
        IxPdfExportSettings params;
        const ZTWPath file = FileIn(folder, "page-%d-%d.pdf", dvf);
        if (const int32_t rc = params.SetPath(file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), ZTWPath::PLATFORM_PATH_TYPE);
            rc != 0)
            return stage(rc);
        params.SetStyleName(ZTWString(kPagePreset));
        // First and last are then indexes of spreads. Both get the index of the exported object,
        // so the PDF holds that one spread and not the whole document.
        params.SetSpreads(1);
        const int32_t index = IxUIDRefUtils::GetItemIndex(object);
        params.SetFirst(index);
        params.SetLast(index);
        // A file the export wrote is kept even when it reports an error.
        params.SetTolerateErrors(1);
        if (const int32_t rc = IxExportUtils::ExportPdf(document, params); rc != 0)
            return stage(rc);
    }
    // Uses the fixed thumbnail size, independent of the preview factor. It comes last, so a
    // failure here leaves the JPG and PDF written before it in the folder.
    if (const int32_t rc = MobileWritePicture(object, kThumbSize, FileIn(folder, "page-%d-%d-thumb.jpg", dvf)); rc != 0)
        return stage(rc);
    return 0;
}
