// The shop of the apps: the levels of a shop entry and its children with their elements, and the
// news and shop export that merges them into the files of the previous runs.
#include "modules/mobile/export/MobileExporter.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/jseData.h"
#include "datamodel/katData.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobileNews.h"
#include "datamodel/mobile/VeskMobileShop.h"
#include "datamodel/mobile/VeskMobileShopLevel.h"
#include "datamodel/proData.h"
#include "datamodel/shoData.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientShoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/MobileExportCodes.h"
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExportMerge.h"
#include "modules/mobile/export/MobileExportTree.h"
#include "modules/mobile/export/MobileExportRules.h"

#include <algorithm>

namespace mobile_shop_export {

constexpr int32_t kErrInvalidJobSetting = 0x100009;
// These values of shomtys tell how to read shomaskeyi: with 100 it is itself the catalogue type,
// with 130 it is the key of a catalogue whose katktykeyi is the type.
constexpr int16_t kMasterCatalogType = 100;
constexpr int16_t kMasterCatalog = 130;
constexpr char kProductFile[] = "pro-%d-%d.jpg";
// Full pictures and thumbnails of the same keys go into the same folder; the suffix keeps them
// from overwriting each other.
constexpr char kProductThumb[] = "pro-%d-%d-thumb.jpg";
constexpr int32_t kThumbSize = 200;

} // namespace mobile_shop_export

using namespace mobile_shop_export;

// Calls itself for each child, depth first. The arrays elements, imageKeys and kinds are shared by
// the whole recursion and only collect, so the caller passes them in empty once; level belongs to
// the single call and is cleared.
int32_t MobileExporter::BuildShopLevel(const shoData &entry, const MobileExportContext &context,
                                       const ZTWPath &folder, ZTObjArr &elements, ZTKeyArr &imageKeys,
                                       ZTKeyArr &kinds, VeskMobileShopLevel &level) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // A failure deep in the tree passes through this once for each level on its way up.
    const auto stage = [](int32_t rc) { return MobileExportStage(rc, MobileExportCodes::kErrShopStructure); };
    level.Clear();
    level.shokeyi = entry.shokeyi;
    level.shobezc = entry.shobezc;
    // 0 marks a level that stands for a shop entry; the leaves made below carry an element key
    // here instead.
    level.shoprokeyi = 0;
    ZTObjArr variants;
    if (const int32_t rc = GetShopVariants(entry, variants); rc != 0)
        return stage(rc);
    ZTObjArr children;
    // Without variants no children are looked up, so the recursion ends here, though the entry's
    // elements are still loaded below.
    if (variants.GetCount() > 0)
        if (const int32_t rc =
                ClientShoMgr(factory).LoadByParent(shoKeyObj(entry.shokeyi, entry.shovarkeyi), variants, children);
            rc != 0)
            return stage(rc);
    // Leaves have no shop key of their own, so they are numbered on from the highest child key to
    // stay distinct from their sibling levels. Children 12 and 40 give leaves 41 and 42; without
    // children they start at 1. The numbers are unique within this level only.
    int32_t counter = 0;
    for (int32_t i = 0; i < children.GetCount(); ++i)
        if (const auto *child = dynamic_cast<const shoData *>(children.GetAt(i)))
            counter = std::max(counter, child->shokeyi);
    for (int32_t i = 0; i < children.GetCount(); ++i) {
        const auto *child = dynamic_cast<const shoData *>(children.GetAt(i));
        if (!child)
            continue;
        VeskMobileShopLevel sub;
        if (const int32_t rc = BuildShopLevel(*child, context, folder, elements, imageKeys, kinds, sub); rc != 0)
            return stage(rc);
        if (const int32_t rc = level.levels.Add(sub); rc != 0)
            return stage(rc);
    }
    // Without variants the entry's elements of every variant.
    ZTObjArr assigned;
    if (const int32_t rc =
            ClientProMgr(factory).LoadBySho(shoKeyObj(entry.shokeyi, entry.shovarkeyi), variants, assigned);
        rc != 0)
        return stage(rc);
    ClientElementMgr elementMgr(factory);
    ZTObjArr keys;
    for (int32_t i = 0; i < assigned.GetCount(); ++i) {
        const auto *row = dynamic_cast<const proData *>(assigned.GetAt(i));
        if (!row)
            continue;
        // The key is noted before the pinboard test: a pinboard element is handed to
        // BuildShopElements like the others, but gets no leaf.
        if (const int32_t rc = keys.Add(proKeyObj(row->prokeyi, row->prokavkeyi)); rc != 0)
            return stage(rc);
        if (elementMgr.IsPinboardElement(*row) != 0)
            continue;
        VeskMobileShopLevel leaf;
        leaf.shokeyi = ++counter;
        leaf.shobezc = row->probezc;
        leaf.shoprokeyi = row->prokeyi;
        if (const int32_t rc = level.levels.Add(leaf); rc != 0)
            return stage(rc);
    }
    // One call handles the elements of this level together; those of the children were already
    // added during the recursion.
    if (const int32_t rc = BuildShopElements(keys, context, elements, imageKeys, kinds); rc != 0)
        return stage(rc);
    return 0;
}

// The stored news and shop are read first, the new data is merged into them in memory, and both
// are written back together. A failure before that write leaves the stored news and shop as they
// were, although pinboard pictures may already lie in the news folder.
int32_t MobileExporter::ExportMobileNewsAndShop(const shoKeyObj &shop, const jseKeyObj &setting) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const AutomatJobSetting *job = factory ? AutomatMgr(factory).GetJobSetting(setting) : nullptr;
    if (!job)
        return kErrInvalidJobSetting;
    const MobileExportTree tree(MobileExportRoot(job->GetFreeText(1)));
    MobileExportContext context;
    ZTDiscard(ReadSettings(context), "the settings never fail");
    // Has to follow ReadSettings, which fills the context. This export switches off both page
    // formats whatever the settings say.
    context.ExportJpg = context.ExportPdf = 0;

    shoData entry;
    if (const int32_t rc = ClientShoMgr(factory).LoadByKey(shop, entry); rc != 0)
        return rc;
    // Stays 0 when shomtys is neither of the two known values, and the categories are then
    // resolved for type 0.
    int32_t catalogType = 0;
    if (entry.shomtys == kMasterCatalogType) {
        catalogType = entry.shomaskeyi;
    } else if (entry.shomtys == kMasterCatalog) {
        katData catalog;
        if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(entry.shomaskeyi), catalog, 0); rc != 0)
            return rc;
        catalogType = catalog.katktykeyi;
    }
    if (const int32_t rc = context.ResolveCategories(factory, ktyKeyObj(catalogType)); rc != 0)
        return rc;

    VeskMobileNews news;
    if (const int32_t rc = tree.ReadNews(news); rc != 0)
        return rc;
    VeskMobileShop stored;
    if (const int32_t rc = tree.ReadShop(stored); rc != 0)
        return rc;
    // Taken before the export work and stored only after it, so the date marks the start of the
    // run, not its end.
    ZTDatum runDate;
    runDate.SetNow();

    if (const int32_t rc = ExportShopPinboards(entry, context, tree.NewsFolder(), news); rc != 0)
        return rc;
    VeskMobileShopLevel level;
    ZTObjArr elements;
    ZTKeyArr imageKeys, kinds;
    const ZTWPath elementsFolder = tree.ShopFolder(u"Elements");
    if (const int32_t rc = BuildShopLevel(entry, context, tree.ShopFolder(), elements, imageKeys, kinds, level);
        rc != 0)
        return rc;
    // An element of an earlier run is replaced, not listed twice.
    if (const int32_t rc = MergeMobileElements(stored.elements, elements); rc != 0)
        return rc;
    // Comes after the element merge, so that it sees elements of earlier runs together with the
    // new ones.
    NumberShopAssets(stored);
    if (const int32_t rc = MergeMobileShopLevel(stored, level); rc != 0)
        return rc;
    news._nShopExportDate = runDate;
    if (const int32_t rc = tree.WriteNewsAndShop(news, stored); rc != 0)
        return rc;
    // The folder has to exist before the pictures are written into it. From here on a failure
    // leaves the news and shop files already updated.
    if (const int32_t rc = tree.MakeShopElementsFolder(); rc != 0)
        return rc;
    // The size grows with the setting: a factor of 2 gives 800. Thumbnails keep their fixed size.
    if (const int32_t rc = WriteImageFiles(imageKeys, kinds, kProductFile, context.ImageScaleFactor * 400,
                                           elementsFolder);
        rc != 0)
        return rc;
    if (context.CreateThumbnails)
        if (const int32_t rc = WriteImageFiles(imageKeys, kinds, kProductThumb, kThumbSize, elementsFolder); rc != 0)
            return rc;
    return 0;
}
