// The settings and resolved keys of one mobile export run, handed by reference to every builder.
// It lives on the stack of one export operation.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTUnknown;
class ktyKeyObj;

class MobileExportContext {
public:
    MobileExportContext();
    MobileExportContext(const MobileExportContext &) = delete;
    MobileExportContext &operator=(const MobileExportContext &) = delete;
    ~MobileExportContext() = default;

    // Every text and name empty, every number and flag 0, the key lists empty.
    void Reset();
    // The five category keys and three image-type lists from the configured category names;
    // without a factory or with key 0 they stay empty. 0 or the code of a failing load or add.
    [[nodiscard]] int32_t ResolveCategories(ZTUnknown *factory, const ktyKeyObj &catalogType);

    ZTString CurrencyField;
    ZTString ElementTitleField;
    ZTString ElementSubTitleField;
    ZTString PageTitleField;
    ZTString CatalogTitlePageField;
    ZTString PriceRecommendedField;
    ZTString CatalogDetailTextField;
    ZTString CatalogDetailAssetField;
    ZTString AssetPinboardTypeField;
    ZTString MainTextCategory;
    ZTString MainAssetCategory;
    ZTString GalleryAssetCategory;
    ZTString OverlayCategory;
    ZTString PinboardAssetCategory;
    int32_t PagePreviewScaleFactor = 0;
    int32_t ImageScaleFactor = 0;
    int32_t MediaTitleScaleFactor = 0;
    int32_t CreateThumbnails = 0;
    int32_t UseCoreTextForMainText = 0;
    int32_t CreateCatalogTitleThumb = 0;
    int32_t ExportJpg = 0;
    int32_t ExportPdf = 0;
    int32_t OverlayCategoryKey = 0;
    int32_t MainTextCategoryKey = 0;
    int32_t MainAssetCategoryKey = 0;
    int32_t GalleryAssetCategoryKey = 0;
    int32_t PinboardAssetCategoryKey = 0;
    ZTKeyArr MainAssetImageTypes;
    ZTKeyArr GalleryImageTypes;
    ZTKeyArr PinboardImageTypes;
    ZTWString PadPortrait;
    ZTWString PadLandscape;
    ZTWString PadAll;
    ZTWString PhonePortrait;
    ZTWString PhoneLandscape;
};
