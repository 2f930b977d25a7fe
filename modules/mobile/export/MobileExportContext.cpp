/*
 * Clears the settings of an export run and turns configured category names into raster-category
 * keys and lists of image types. ResolveCategories works in two passes: the first matches the
 * names against the categories loaded for a catalogue type, the second collects the image types
 * assigned to the asset keys found. The name fields must be filled before that call, and Reset
 * empties them with everything else. Key 0 stands for "not found" throughout.
 */
#include "modules/mobile/export/MobileExportContext.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/rakData.h"
#include "datamodel/rbzData.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/proxies/ClientRbzMgr.h"

namespace {

// Raster-category types: main texts are type 1, assets type 3.
constexpr int16_t kTextCategory = 1;
constexpr int16_t kAssetCategory = 3;

// An empty setting matches nothing, so it cannot pick up a category whose own name is empty.
bool NameIs(const ZTWString &configured, const ZTWString &name) {
    return configured.GetLength() > 0 && configured.GetLength() == name.GetLength() && configured == name;
}

} // namespace

MobileExportContext::MobileExportContext() {
    Reset();
}

void MobileExportContext::Reset() {
    for (ZTString *text :
         {&CurrencyField, &ElementTitleField, &ElementSubTitleField, &PageTitleField, &CatalogTitlePageField,
          &PriceRecommendedField, &CatalogDetailTextField, &CatalogDetailAssetField, &AssetPinboardTypeField,
          &MainTextCategory, &MainAssetCategory, &GalleryAssetCategory, &OverlayCategory, &PinboardAssetCategory})
        *text = ZTString();
    for (int32_t *number :
         {&PagePreviewScaleFactor, &ImageScaleFactor, &MediaTitleScaleFactor, &CreateThumbnails,
          &UseCoreTextForMainText, &CreateCatalogTitleThumb, &ExportJpg, &ExportPdf, &OverlayCategoryKey,
          &MainTextCategoryKey, &MainAssetCategoryKey, &GalleryAssetCategoryKey, &PinboardAssetCategoryKey})
        *number = 0;
    for (ZTKeyArr *keys : {&MainAssetImageTypes, &GalleryImageTypes, &PinboardImageTypes})
        keys->FreeBlock();
    for (ZTWString *name : {&PadPortrait, &PadLandscape, &PadAll, &PhonePortrait, &PhoneLandscape})
        *name = ZTWString();
}

int32_t MobileExportContext::ResolveCategories(ZTUnknown *factory, const ktyKeyObj &catalogType) {
    // Results of an earlier call must not survive an early return or a name that no longer
    // matches; the lists would also keep growing, since they are filled by Add.
    OverlayCategoryKey = MainTextCategoryKey = MainAssetCategoryKey = GalleryAssetCategoryKey =
        PinboardAssetCategoryKey = 0;
    for (ZTKeyArr *keys : {&MainAssetImageTypes, &GalleryImageTypes, &PinboardImageTypes})
        keys->FreeBlock();
    if (!factory || catalogType.ktykeyi == 0)
        return 0;
    ZTObjArr categories;
    if (const int32_t rc = ClientRakMgr(factory).LoadByKty(catalogType, categories); rc != 0)
        return rc;
    const ZTWString overlay = ZTStringToWide(OverlayCategory, 0);
    const ZTWString mainText = ZTStringToWide(MainTextCategory, 0);
    const ZTWString mainAsset = ZTStringToWide(MainAssetCategory, 0);
    const ZTWString gallery = ZTStringToWide(GalleryAssetCategory, 0);
    const ZTWString pinboard = ZTStringToWide(PinboardAssetCategory, 0);
    for (int32_t i = 0; i < categories.GetCount(); ++i) {
        const auto *row = dynamic_cast<const rakData *>(categories.GetAt(i));
        if (!row)
            continue;
        // A later category of the same name wins.
        if (NameIs(overlay, row->rakbezc))
            OverlayCategoryKey = row->rakkeyi;
        // The overlay matches a category of any type, but a main text must also be of type 1, so
        // an asset category of the same name is passed over.
        if (row->raktyps == kTextCategory && NameIs(mainText, row->rakbezc))
            MainTextCategoryKey = row->rakkeyi;
        // Independent tests, not alternatives: when settings repeat a name, one category becomes
        // the key for several uses.
        if (row->raktyps == kAssetCategory) {
            if (NameIs(mainAsset, row->rakbezc))
                MainAssetCategoryKey = row->rakkeyi;
            if (NameIs(gallery, row->rakbezc))
                GalleryAssetCategoryKey = row->rakkeyi;
            if (NameIs(pinboard, row->rakbezc))
                PinboardAssetCategoryKey = row->rakkeyi;
        }
    }
    // Just the asset keys have type lists, so without one the second load is spared; overlay and
    // main text keys found above stay set.
    if (MainAssetCategoryKey == 0 && GalleryAssetCategoryKey == 0 && PinboardAssetCategoryKey == 0)
        return 0;
    ZTObjArr assignments;
    if (const int32_t rc = ClientRbzMgr(factory).LoadAll(assignments); rc != 0)
        return rc;
    for (int32_t i = 0; i < assignments.GetCount(); ++i) {
        const auto *row = dynamic_cast<const rbzData *>(assignments.GetAt(i));
        if (!row)
            continue;
        const struct {
            int32_t category;
            ZTKeyArr *types;
        } lists[] = {{MainAssetCategoryKey, &MainAssetImageTypes},
                     {GalleryAssetCategoryKey, &GalleryImageTypes},
                     {PinboardAssetCategoryKey, &PinboardImageTypes}};
        // One assignment can feed several lists: with main asset and gallery both resolved to key
        // 7, a row of category 7 adds its type to both. A failing add leaves the keys and the
        // types added so far in place.
        for (const auto &list : lists)
            if (list.category != 0 && row->rbzrakkeyi == list.category)
                if (const int32_t rc = list.types->Add(row->rbzbtykeyi); rc != 0)
                    return rc;
    }
    return 0;
}
