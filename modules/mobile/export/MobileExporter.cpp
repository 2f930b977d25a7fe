/*
 * Carries the settings, asset numbering, image file and shop lookup steps of the mobile export.
 * Settings are read key by key from one configuration section into a context. Numbering walks the
 * asset lists already attached to the nodes, so it has to run after those lists are filled. Image
 * output works from parallel lists of keys and kinds, and the shop lookups follow parent keys or
 * filter loaded rows. The only shared state is the application pointer, which is used but not
 * owned; database managers are built anew for a call.
 */
#include "modules/mobile/export/MobileExporter.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/geometry/bitmap/ConversionRequest.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobileDescriptor.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobilePage.h"
#include "datamodel/mobile/VeskMobileSection.h"
#include "datamodel/mobile/VeskMobileShop.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/shoData.h"
#include "managers/objects/NumberTexts.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientShoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExportRules.h"
#include "modules/pictures/PictFunctions.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace mobile_exporter {

// Master types of a shop entry: a catalogue type or a catalogue.
constexpr int16_t kShopOfCatalogueType = 100;
constexpr int16_t kShopOfCatalogue = 130;

// A missing key and an empty value look the same to the caller, so the fallback keys in
// ReadMobileExportSettings are chosen by length alone.
ZTString Text(ZTWConfig &central, const char *key) {
    ZTString value;
    ZTDiscard(central.GetStringA(key, value, 0, ""), "a missing key reads as the empty text");
    return value;
}

// The clamp keeps the factor usable as a multiplier: 0 or -3 becomes 1, 250 becomes 100, and 2
// stays 2.
int32_t ScaleFactor(ZTWConfig &central, const char *key) {
    ZTString value;
    ZTDiscard(central.GetStringA(key, value, 0, "1"), "a missing key keeps the default 1");
    return std::clamp(ReadDecimalLong(value), 1, 100);
}

int32_t Flag(ZTWConfig &central, const char *key) {
    ZTString value;
    ZTDiscard(central.GetStringA(key, value, 0, ""), "a missing key keeps the default 0");
    // Only the first character decides, in either case: "1", "yes" and "Ja" give 1, while "0",
    // "no" and "true" give 0. The cast to unsigned char is needed because toupper is undefined for
    // negative values.
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(value.GetText()[0])));
    return first == '1' || first == 'J' || first == 'Y' ? 1 : 0;
}

// The highest asset id of a list of model nodes' asset lists.
int32_t HighestAssetId(const ZTObjArr &assets, int32_t highest) {
    // Carries a running maximum from list to list: with 7 passed in, ids 3 and 9 give 9, and an
    // empty list gives 7 back. Entries that are not assets are passed over.
    for (int32_t i = 0; i < assets.GetCount(); ++i)
        if (const auto *asset = dynamic_cast<const VeskMobileAsset *>(assets.GetAt(i)))
            highest = std::max(highest, asset->nUID);
    return highest;
}

// The counter is a reference, so numbering runs on through several lists: three assets with next
// at 8 get 8, 9 and 10 and leave 11. Ids the assets held before are overwritten.
void NumberList(ZTObjArr &assets, int32_t &next) {
    for (int32_t i = 0; i < assets.GetCount(); ++i)
        if (auto *asset = dynamic_cast<VeskMobileAsset *>(assets.GetAt(i)))
            asset->nUID = next++;
}

} // namespace mobile_exporter

using namespace mobile_exporter;

void ReadMobileExportSettings(ZTWConfig &central, MobileExportContext &context) {
    // The reads below name only their key, so the section has to be selected before the first of
    // them.
    central.SetSectionA("VeskMobile", 0);
    context.CurrencyField = Text(central, "CurrencyField");
    // The second key is consulted only when the first gives no text, so a filled CurrencyField
    // wins. The main text category below follows the same rule.
    if (context.CurrencyField.GetLength() == 0)
        context.CurrencyField = Text(central, "CatalogCurrencyField");
    context.ElementTitleField = Text(central, "ElementTitleField");
    context.ElementSubTitleField = Text(central, "ElementSubTitleField");
    context.PageTitleField = Text(central, "PageTitleField");
    context.PriceRecommendedField = Text(central, "PriceRecommendedField");
    context.CatalogDetailTextField = Text(central, "CatalogDetailTextField");
    context.CatalogDetailAssetField = Text(central, "CatalogDetailAssetField");
    context.AssetPinboardTypeField = Text(central, "AssetPinboardTypeField");
    context.MainTextCategory = Text(central, "MainTextCategory");
    if (context.MainTextCategory.GetLength() == 0)
        context.MainTextCategory = Text(central, "MultimediaMainTextCategory");
    context.MainAssetCategory = Text(central, "MainAssetCategory");
    context.GalleryAssetCategory = Text(central, "GalleryAssetCategory");
    context.OverlayCategory = Text(central, "OverlayCategory");
    context.PinboardAssetCategory = Text(central, "PinboardAssetCategory");
    context.PagePreviewScaleFactor = ScaleFactor(central, "PagePreviewScaleFactor");
    context.ImageScaleFactor = ScaleFactor(central, "ImageScaleFactor");
    context.CatalogTitlePageField = Text(central, "CatalogTitlePageField");
    context.MediaTitleScaleFactor = ScaleFactor(central, "MediaTitleScaleFactor");
    // Thumbnails are switched on here whatever the configuration holds; the device format names
    // further down are fixed in the same way.
    context.CreateThumbnails = 1;
    context.UseCoreTextForMainText = Flag(central, "UseCoreTextForMainText");
    context.CreateCatalogTitleThumb = Flag(central, "CreateCatalogTitleThumb");
    context.PadPortrait = ZTWString(u"Pad portrait");
    context.PadLandscape = ZTWString(u"Pad landscape");
    context.PadAll = ZTWString(u"Pad all");
    context.PhonePortrait = ZTWString(u"Phone portrait");
    context.PhoneLandscape = ZTWString(u"Phone landscape");
}

int32_t MobileExporter::ReadSettings(MobileExportContext &context) {
    // Comes before every early return, so a context used earlier carries no old values into this
    // run.
    context.Reset();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTWConfig *central = nullptr;
    // Settings that cannot be read leave the reset state, as a missing section does.
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return 0;
    ReadMobileExportSettings(*central, context);
    return 0;
}

// Gives new assets ids above those that stay in use. If the stored section holds 1 to 4, another
// page 5 to 7 and the replaced page 8 and 9, the highest is 7 and numbering starts at 8, provided
// no stored element holds a higher id.
void MobileExporter::NumberAssets(const ZTObjArr &stored, VeskMobileDescriptor &descriptor, VeskMobileSection &section,
                                  VeskMobilePage &page) {
    int32_t highest = 0;
    const ZTDataSetKeyComparator byKey;
    // The search goes by key. A negative result means the catalogue has not been stored yet; the
    // highest id then stays 0 and the first asset gets 1.
    const int32_t found = stored.FindWith(descriptor, &byKey);
    if (const auto *known = found >= 0 ? dynamic_cast<const VeskMobileDescriptor *>(stored.GetAt(found)) : nullptr) {
        for (int32_t s = 0; s < known->sections.GetCount(); ++s) {
            const auto *storedSection = dynamic_cast<const VeskMobileSection *>(known->sections.GetAt(s));
            if (!storedSection)
                continue;
            highest = HighestAssetId(storedSection->assets, highest);
            for (int32_t p = 0; p < storedSection->pages.GetCount(); ++p) {
                const auto *storedPage = dynamic_cast<const VeskMobilePage *>(storedSection->pages.GetAt(p));
                // The stored copy of the page that this run replaces gives up its ids.
                if (storedPage && storedPage->CompareKeys(page) != 0)
                    highest = HighestAssetId(storedPage->assets, highest);
            }
        }
        // Elements hang on the descriptor and not on a page, so all their stored ids count, even
        // where the page is being replaced.
        for (int32_t e = 0; e < known->elements.GetCount(); ++e)
            if (const auto *element = dynamic_cast<const VeskMobileElement *>(known->elements.GetAt(e)))
                highest = HighestAssetId(element->assets, highest);
    }
    int32_t next = highest + 1;
    // One counter serves all lists, which keeps ids unique across them: starting at 8, two section
    // assets get 8 and 9, three page assets 10 to 12, and the elements go on from 13. The section
    // and page come as parameters because the descriptor's own section list is not visited here.
    NumberList(section.assets, next);
    NumberList(page.assets, next);
    for (int32_t e = 0; e < descriptor.elements.GetCount(); ++e)
        if (auto *element = dynamic_cast<VeskMobileElement *>(descriptor.elements.GetAt(e)))
            NumberList(element->assets, next);
}

// Starts at 1 on each call and renumbers every element asset in the list, so an id is unique
// within the shop but can change when the list changes.
void MobileExporter::NumberShopAssets(VeskMobileShop &shop) {
    int32_t next = 1;
    for (int32_t e = 0; e < shop.elements.GetCount(); ++e)
        if (auto *element = dynamic_cast<VeskMobileElement *>(shop.elements.GetAt(e)))
            NumberList(element->assets, next);
}

int32_t MobileExporter::WriteImageFiles(const ZTKeyArr &keys, const ZTKeyArr &kinds, const char *pattern, int32_t size,
                                        const ZTWPath &folder) {
    // Both lists are read with the same index; with different lengths a key could be paired with
    // the wrong kind.
    if (keys.GetCount() != kinds.GetCount())
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // The value is handed on as minutes; 4 is used when there is no factory to read the
    // configuration through.
    const int32_t timeout = factory ? CentralConfig(factory).GetPhotoshopTimeout() : 4;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t key = keys.GetAt(i);
        const int32_t kind = kinds.GetAt(i);
        int16_t version = 0;
        int16_t placedKind = 0;
        ZTWString sourceText;
        // The version found here becomes part of the target name, so a picture with a new version
        // gets a new file, while an unchanged one is found by the existence test below.
        if (const int32_t rc = PictGetPlacementFile(key, version, sourceText, placedKind); rc != 0)
            return rc;
        const ZTWPath source(sourceText, ZTWPath::PLATFORM_PATH_TYPE);
        ZTWPath target(folder);
        target.InsertPart(ZTStringToWide(MobileFileName(pattern, key, version), 0), INT32_MAX);
        // An existing file is not converted again: the tree grows over many runs.
        if (target.Exists())
            continue;
        if (kind == kMobileMediaPicture || kind == kMobileMediaUnknown) {
            int32_t width = 0, height = 0, xResolution = 0, yResolution = 0;
            if (const int32_t rc = PictGetPixelSizeAndResolution(key, width, height, xResolution, yResolution); rc != 0)
                return rc;
            ConversionRequest request;
            request.timeoutMinutes = timeout;
            uint32_t scaledWidth = 0, scaledHeight = 0;
            // When no scale is worked out, no scaling option is added and the picture is converted
            // without one.
            if (MobileImageScale(width, height, size, scaledWidth, scaledHeight))
                AppendScale(request.options, static_cast<int32_t>(scaledWidth), static_cast<int32_t>(scaledHeight), 1);
            request.format = 1;
            ZTWPath written;
            if (const int32_t rc = request.Process(source, target, written); rc != 0)
                return rc;
            // The conversion reports the file it really wrote, which can differ from the target.
            // It is renamed because the next run looks for the target name.
            if (!written.IsEqual(target))
                if (const int32_t rc = written.Rename(target.GetName()); rc != 0)
                    return rc;
            continue;
        }
        // Other kinds are copied unconverted, so the file takes the source's extension in place of
        // the one in the pattern.
        target.SetExtension(source.GetExtension());
        ZTWPath from(source);
        if (const int32_t rc = from.Copy(target, 1, 0); rc != 0)
            return rc;
    }
    return 0;
}

// Walks from the entry up to the root and puts each parent's key in front. Entry 42 below 17 below
// 3 grows from "42" to "17-42" and then "3-17-42". The step limit keeps parents that point at each
// other from looping without end.
int32_t MobileExporter::GetShopPath(const shoData &entry, int32_t variant, ZTWString &path) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    std::string text = std::to_string(entry.shokeyi);
    int32_t parent = entry.shoshokeyi;
    // A tree that runs in a circle ends where it began.
    for (int32_t steps = 0; parent != 0 && steps < 10000; ++steps) {
        text = std::to_string(parent) + "-" + text;
        shoData row;
        int32_t rc = ClientShoMgr(factory).LoadByKey(shoKeyObj(parent, 0), row);
        // Only the "not in database" code leads to the second lookup in the given variant; any
        // other failure is returned as it is.
        if (rc == VESKNGERR_SHO_NOT_IN_DB)
            rc = ClientShoMgr(factory).LoadByKey(shoKeyObj(parent, variant), row);
        if (rc != 0)
            return rc;
        if (row.shokeyi == 0)
            break;
        parent = row.shoshokeyi;
    }
    // Set only after the walk has succeeded, so a failing load leaves the caller's path untouched.
    path = ZTWString(ZTStringToWide(ZTString(text.c_str()), 0));
    return 0;
}

// The entry's variant key is read in two ways: for a catalogue it is the catalogue variant itself,
// for a catalogue type it is a variant type to match against. The list is emptied first, so
// entries from an earlier call do not remain.
int32_t MobileExporter::GetShopVariants(const shoData &entry, ZTObjArr &variants) {
    variants.Reset(0);
    if (entry.shovarkeyi == 0)
        return 0;
    if (entry.shomtys == kShopOfCatalogue)
        return variants.Add(kavKeyObj(entry.shovarkeyi));
    if (entry.shomtys != kShopOfCatalogueType)
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTObjArr rows;
    // Loads all variants of the catalogue type named by the master key and filters them below.
    // With variant type 2 wanted and rows of types 1, 2 and 2, two keys are added.
    if (const int32_t rc = ClientKavMgr(factory).LoadByKty(ktyKeyObj(entry.shomaskeyi), rows); rc != 0)
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const kavData *>(rows.GetAt(i)); row && row->kavkvtkeyi == entry.shovarkeyi)
            if (const int32_t rc = variants.Add(kavKeyObj(row->kavkeyi)); rc != 0)
                return rc;
    return 0;
}
