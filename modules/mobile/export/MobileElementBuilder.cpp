// The element nodes of the export: keys, title and subtitle from the configured columns, the
// element's own article price, departments, marked free fields, articles and linked media; and
// the nodes of a shop entry's elements.
#include "modules/mobile/export/MobileExporter.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
// Whole: the layout's data is read as a blob.
#include "base/core/value/ZTStruct.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/etyData.h"
#include "datamodel/fdfData.h"
#include "datamodel/bloData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/lanData.h"
#include "datamodel/mlkData.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobileProperty.h"
#include "datamodel/proData.h"
#include "host/values/records/InternetMark.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientDepMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientMlkMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/MobileExportCodes.h"
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExportRules.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"

#include <memory>
#include <string>

namespace mobile_element_builder {

// Second argument when loading field definitions for an element's type; it has to go together with
// proetykeyi as the object key.
constexpr int16_t kElementFields = 2;
// Values of mlktyps. They also select which kind of link CreateMultimediaLinks is asked to make.
constexpr int16_t kMainAsset = 1;
constexpr int16_t kGallery = 0;
// Both patterns take the image key and then the version, so image 12 in version 3 becomes
// pro-12-3.jpg and its thumbnail pro-12-3-thumb.jpg. A new version therefore gets a new file name.
constexpr char kProductFile[] = "pro-%d-%d.jpg";
constexpr char kProductThumb[] = "pro-%d-%d-thumb.jpg";
// Value of komtyps that a component must have to supply the main text.
constexpr int16_t kTextComponent = 1;
// Part of the blob key, next to the component key and the component's variant key.
constexpr int16_t kLayoutBlob = 2;

// An image may appear twice in a node, once as itself and once as a thumbnail, so the key alone
// does not identify an asset. Both flags are reduced to zero or non-zero before they are compared.
bool HasAsset(const VeskMobileElement &node, int32_t image, int32_t thumbnail) {
    for (int32_t i = 0; i < node.assets.GetCount(); ++i)
        if (const auto *asset = dynamic_cast<const VeskMobileAsset *>(node.assets.GetAt(i));
            asset && asset->bldkeyi == image && (asset->bThumbnail != 0) == (thumbnail != 0))
            return true;
    return false;
}

// The full image and its thumbnail carry the same nUID and bldkeyi; only the file name and
// bThumbnail tell them apart.
[[nodiscard]] int32_t AddAsset(VeskMobileElement &node, int32_t image, const ZTWString &file, int32_t thumbnail) {
    VeskMobileAsset asset;
    asset.nUID = image;
    asset.bldkeyi = image;
    asset.bldfilc = file;
    asset.bThumbnail = thumbnail;
    asset.bBackground = 0;
    return node.assets.Add(asset);
}

// One linked image: its kind and placed version read from the pictures module, its key listed
// for the image step once, its asset (and a picture's thumbnail) added once.
[[nodiscard]] int32_t AddLinkedImage(const MobileExportContext &context, int32_t image, ZTKeyArr &keys,
                                     ZTKeyArr &kinds, VeskMobileElement &node) {
    ZTPict2 *opened = nullptr;
    const int32_t rc = PictOpenImage(image, opened);
    // Takes ownership before the code is checked, so an object handed out together with an error
    // is released as well.
    std::unique_ptr<ZTPict2> held(opened);
    if (rc != 0)
        return rc;
    // These values stay when the call succeeds without giving an object. The unknown kind then
    // sends the image down the branch that asks for its placed file.
    int32_t version = 0, kind = kMobileMediaUnknown;
    if (held) {
        ModPictPtr pictures;
        // The version goes into the file name, so it must be that of the file really used: the FPO
        // version when the pictures module says so, otherwise the image's own. Without the module
        // the own version is taken.
        version = pictures && pictures->UseFpoFile(held.get()) ? held->GetFpoVersion() : held->GetVersion();
        kind = held->GetAssetType();
    }
    held.reset();
    // keys and kinds are parallel lists, with the kind at index i belonging to the key at index i,
    // so both grow together. They span several elements: an image used by two elements is listed
    // once here but still becomes an asset in each node.
    if (keys.Find(image) < 0) {
        if (const int32_t added = keys.Add(image); added != 0)
            return added;
        if (const int32_t added = kinds.Add(kind); added != 0)
            return added;
    }
    ZTWPath name(ZTStringToWide(MobileFileName(kProductFile, image, version), 0), ZTWPath::PLATFORM_PATH_TYPE);
    // The pattern ends in .jpg, which fits pictures only. Any other kind keeps the base name and
    // takes the extension of its placed file, so a placed .mp4 turns pro-12-3.jpg into
    // pro-12-3.mp4.
    if (kind != kMobileMediaPicture) {
        int16_t placedVersion = 0, placedKind = 0;
        ZTWString placed;
        if (const int32_t found = PictGetPlacementFile(image, placedVersion, placed, placedKind); found != 0)
            return found;
        name.SetExtension(ZTWPath(placed, ZTWPath::PLATFORM_PATH_TYPE).GetExtension());
    }
    if (!HasAsset(node, image, 0))
        if (const int32_t added = AddAsset(node, image, name.GetName(), 0); added != 0)
            return added;
    // Thumbnails are made only when the context asks for them, and only for pictures. The separate
    // check with 1 is needed because the full image is already in the node at this point.
    if (context.CreateThumbnails && kind == kMobileMediaPicture && !HasAsset(node, image, 1))
        if (const int32_t added =
                AddAsset(node, image, ZTStringToWide(MobileFileName(kProductThumb, image, version), 0), 1);
            added != 0)
            return added;
    return 0;
}

// The plain text of story 0 of the component's stored layout object; with `coreText` only the
// text inside the story's first internet mark, when it has one.
[[nodiscard]] int32_t MainText(ZTUnknown *factory, const komData &component, int32_t coreText, ZTWString &text) {
    // Emptied first, because a layout without stories returns 0 below and the caller must then see
    // no text.
    text.Empty();
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    // The blob is read straight into the layout object's own data, which is why that data has to
    // exist before the call.
    if (const int32_t rc = ClientBlobMgr(factory).ReadBlobObject(
            bloKeyObj(component.komkeyi, kLayoutBlob, component.komkavkeyi), 1, *layout.GetData());
        rc != 0)
        return rc;
    if (layout.GetStoryCount() < 1)
        return 0;
    IxStory story;
    if (const int32_t rc = layout.GetStory(0, story); rc != 0)
        return rc;
    text = story.GetText();
    if (!coreText || story.GetLength() <= 0)
        return 0;
    InternetMark mark;
    int32_t start = 0, length = 0;
    // Only a return of 1 counts as a mark found; with any other result the full story text stays.
    // With start 5 and length 4 the text is cut to the four characters at positions 5 to 8.
    if (story.FindNextMark(0, start, length, mark) == 1)
        text = text.Mid(start, length);
    return 0;
}

} // namespace mobile_element_builder

using namespace mobile_element_builder;

// Works from the element object when the session has one and from database rows otherwise; both
// ways fill the same node. The node is cleared, but imageKeys and kinds are only added to, so a
// caller can collect the images of many elements. The first failure ends the build and is passed
// through the stage of its step: element data, main text or assets.
int32_t MobileExporter::BuildElement(const proKeyObj &element, const MobileExportContext &context,
                                     const lanKeyObj &language, VeskMobileElement &node, ZTKeyArr &imageKeys,
                                     ZTKeyArr &kinds) {
    node.Clear();
    // A zero key is no error: the caller gets a cleared node and 0.
    if (element.prokeyi == 0)
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // The two wrappers tie a code to its step. Everything up to the articles uses data, except the
    // main text, which has its own stage; the media part uses assets.
    const auto data = [](int32_t rc) { return MobileExportStage(rc, MobileExportCodes::kErrElementData); };
    const auto assets = [](int32_t rc) { return MobileExportStage(rc, MobileExportCodes::kErrElementAssets); };

    // The business object when the element is loaded, else the rows.
    const Element *object = ClientElementMgr(factory).FindElement(element, 0);
    proData row;
    int32_t variantType = 0;
    const CatalogVariant *variant = object ? object->GetCatalogVariant() : nullptr;
    if (object) {
        // The assignment itself yields a code, since copying the row can fail, so it is checked
        // like a load.
        if (const int32_t rc = (row = object->GetData()); rc != 0)
            return data(rc);
    } else if (const int32_t rc = ClientProMgr(factory).LoadByKey(element, row); rc != 0)
        return data(rc);
    // The test is on the variant and not on the element object, so a loaded element that has no
    // variant object also takes the database way.
    if (variant) {
        variantType = variant->GetData().kavkvtkeyi;
    } else {
        // No variant object to ask: its row gives the variant type.
        kavData variantRow;
        if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(row.prokavkeyi), variantRow); rc != 0)
            return data(rc);
        variantType = variantRow.kavkvtkeyi;
    }
    node.prokeyi = element.prokeyi;
    // Holds the variant type's key, not the key of the catalogue variant the element belongs to.
    node.prokvtkeyi = variantType;

    // A category of 0 switches the main text off and saves loading the components.
    if (context.MainTextCategoryKey != 0) {
        ZTKeyArr owner;
        ZTObjArr components;
        // The component query takes a list of elements, so this one is wrapped in a list of its
        // own.
        if (const int32_t rc = owner.Add(element.prokeyi); rc != 0)
            return data(rc);
        if (const int32_t rc = ClientKomMgr(factory).LoadByProList(owner, element.prokavkeyi, components); rc != 0)
            return data(rc);
        for (int32_t i = 0; i < components.GetCount(); ++i) {
            const auto *component = dynamic_cast<const komData *>(components.GetAt(i));
            // A component must match in both type and category. The first that does is used and
            // ends the search, even when its text turns out empty.
            if (!component || component->komtyps != kTextComponent ||
                component->komrakkeyi != context.MainTextCategoryKey)
                continue;
            if (const int32_t rc = MainText(factory, *component, context.UseCoreTextForMainText, node.protxtc);
                rc != 0)
                return MobileExportStage(rc, MobileExportCodes::kErrMainText);
            break;
        }
    }

    // Title and subtitle: a configured column of the row, even when empty.
    if (!MobileConfiguredColumn(context.ElementTitleField, "pro", row, node.protitc))
        node.protitc = row.probezc;
    ZTDiscard(MobileConfiguredColumn(context.ElementSubTitleField, "pro", row, node.prosutc),
              "no column leaves no subtitle");
    // The parts are joined as article key, variant type and price number: 4711, 3 and 2 give
    // "4711-3-2". If the article key or the price number is 0, there is no own price to point to
    // and proartc stays empty.
    if (row.proartkeyi != 0 && row.proprsnums != 0)
        node.proartc = ZTStringToWide(ZTString((std::to_string(row.proartkeyi) + "-" + std::to_string(variantType) +
                                                "-" + std::to_string(row.proprsnums))
                                                   .c_str()),
                                      0);

    ZTObjArr departments;
    if (const int32_t rc = ClientDepMgr(factory).LoadByElement(element, departments); rc != 0)
        return data(rc);
    if (const int32_t rc = MobileDepartmentText(departments, node.prodepc); rc != 0)
        return data(rc);

    ZTObjArr definitions;
    if (const int32_t rc = ClientFdfMgr(factory).LoadByObject(row.proetykeyi, kElementFields, definitions); rc != 0)
        return data(rc);
    LanguageMgr languages(factory);
    for (int n = 1; n <= 10; ++n) {
        const std::string column = "provf" + std::to_string(n) + "c";
        // Gives null for a column that has no definition or is not exported, so one test covers
        // both cases.
        const fdfData *definition = MobileExportedField(definitions, column);
        if (!definition)
            continue;
        VeskMobileProperty property;
        property.name =
            languages.GetElementFieldTranslation(etyKeyObj(row.proetykeyi), row.FindColumn(column.c_str()), language);
        // The translation wins; the definition's own name is used only when no translated text
        // comes back.
        if (property.name.GetLength() == 0)
            property.name = definition->fdfbezc;
        // There is no check for empty text, so a marked field is added even without a value.
        property.value = row.GetWText(row.FindColumn(column.c_str()));
        if (const int32_t rc = node.properties.Add(property); rc != 0)
            return data(rc);
    }

    ZTObjArr articles;
    // Both branches end with a list of artKeyObj: the object collects its own keys, otherwise each
    // assignment row supplies an article key together with its variant key. The loop below need
    // not know which one was taken.
    if (object) {
        if (const int32_t rc = object->CollectArticleKeys(articles, 0); rc != 0)
            return data(rc);
    } else {
        ZTObjArr assignments;
        if (const int32_t rc = ClientAezMgr(factory).LoadByElement(element, assignments); rc != 0)
            return data(rc);
        for (int32_t i = 0; i < assignments.GetCount(); ++i)
            if (const auto *a = dynamic_cast<const aezData *>(assignments.GetAt(i)))
                if (const int32_t rc = articles.Add(artKeyObj(a->aezartkeyi, a->aezkavkeyi)); rc != 0)
                    return data(rc);
    }
    for (int32_t i = 0; i < articles.GetCount(); ++i)
        if (const auto *article = dynamic_cast<const artKeyObj *>(articles.GetAt(i)))
            if (const int32_t rc = BuildArticles(*article, variantType, context, language, node); rc != 0)
                return data(rc);

    // Linked media: main assets first, then the gallery, each made from the used images when the
    // element has no link of its kind yet.
    ZTObjArr links;
    // Loaded once and filtered by type in each pass of the loop below.
    if (const int32_t rc = ClientMlkMgr(factory).LoadByPro(element, links); rc != 0)
        return assets(rc);
    // The order decides the order of the assets. An image linked as both main and gallery is added
    // in the first pass and found by HasAsset in the second, so it keeps its place among the main
    // assets.
    for (const int16_t type : {kMainAsset, kGallery}) {
        ZTKeyArr images;
        for (int32_t i = 0; i < links.GetCount(); ++i)
            if (const auto *link = dynamic_cast<const mlkData *>(links.GetAt(i)); link && link->mlktyps == type)
                if (const int32_t rc = images.Add(link->mlkbldkeyi); rc != 0)
                    return assets(rc);
        // Decided separately for each type: an element with a main link but no gallery link gets
        // only gallery links made.
        if (images.GetCount() == 0) {
            ZTObjArr made;
            if (const int32_t rc = CreateMultimediaLinks(element, context, type, made); rc != 0)
                return assets(rc);
            // The links list was read before these were made and does not contain them, so the
            // image keys are taken from the returned link keys. If nothing was made, the pass ends
            // without assets.
            for (int32_t m = 0; m < made.GetCount(); ++m)
                if (const auto *key = dynamic_cast<const mlkKeyObj *>(made.GetAt(m)))
                    if (const int32_t rc = images.Add(key->mlkbldkeyi); rc != 0)
                        return assets(rc);
        }
        for (int32_t i = 0; i < images.GetCount(); ++i)
            if (const int32_t rc = AddLinkedImage(context, images.GetAt(i), imageKeys, kinds, node); rc != 0)
                return assets(rc);
    }
    return 0;
}

// Gives language key 0 when the configuration or its data is not available. Page elements and shop
// elements both take their language from here, so their labels agree.
lanKeyObj MobileDataLanguage() {
    int32_t dataLanguage = 0;
    if (ModConfigPtr config; config)
        if (const ConfigData *settings = config->GetConfigData())
            dataLanguage = settings->FieldLanguage;
    return lanKeyObj(dataLanguage);
}

// Builds one node per element key, in list order. The node list and the two image lists are
// appended to and not emptied first; on a failure they keep what earlier elements added.
int32_t MobileExporter::BuildShopElements(const ZTObjArr &elements, const MobileExportContext &context,
                                          ZTObjArr &nodes, ZTKeyArr &imageKeys, ZTKeyArr &kinds) {
    const lanKeyObj language = MobileDataLanguage();
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(elements.GetAt(i));
        if (!key)
            continue;
        // A fresh node for each element, added only after BuildElement succeeded, so a failed
        // element leaves no node in the list.
        VeskMobileElement node;
        if (const int32_t rc = BuildElement(*key, context, language, node, imageKeys, kinds); rc != 0)
            return rc;
        if (const int32_t rc = nodes.Add(node); rc != 0)
            return rc;
    }
    return 0;
}
