// The pinboards of the news: the device-format pictures of pinboard elements.
#include "modules/mobile/export/MobileExporter.h"

#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/mobile/VeskMobileNews.h"
#include "datamodel/mobile/VeskMobilePinboardCoords.h"
#include "datamodel/mobile/VeskMobilePinboardPage.h"
#include "datamodel/proData.h"
#include "datamodel/shoData.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientLovMgr.h"
#include "managers/proxies/ClientMlkMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/MobileExportCodes.h"
#include "modules/mobile/export/MobileExportMerge.h"
#include "modules/mobile/export/MobileExportRules.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"

#include <memory>

namespace mobile_pinboard_builder {

// The same pattern names the asset on the page and the file that WriteImageFiles writes, so both
// uses have to change together. Image 512 in version 3 becomes pinboard-512-3.jpg.
constexpr char kPinboardFile[] = "pinboard-%ld-%ld.jpg";
// The lovtyps value of those overlays whose lovobjkeyi BuildPinboards takes as the element key of
// the coordinates.
constexpr int16_t kOverlayOfElement = 170;

// Entries that are not mlkData are passed over by the cast, so an empty or foreign list counts as
// not having the type.
bool HasType(const ZTObjArr &links, int16_t type) {
    for (int32_t i = 0; i < links.GetCount(); ++i)
        if (const auto *link = dynamic_cast<const mlkData *>(links.GetAt(i)); link && link->mlktyps == type)
            return true;
    return false;
}

} // namespace mobile_pinboard_builder

using namespace mobile_pinboard_builder;

// For each element the links are loaded, missing types created and suppressed ones dropped; then
// each remaining link yields one page that is merged into news. The first failure ends the run,
// and news keeps the pages merged up to then, so a caller must not write it after a nonzero
// return.
int32_t MobileExporter::BuildPinboards(const ZTObjArr &elements, const MobileExportContext &context,
                                       const ZTWPath &folder, const shoData &shop, VeskMobileNews &news) {
    ModPictPtr pictures;
    // Without the pictures module or its connection nothing can be opened. That counts as success
    // and leaves news as it was.
    if (!pictures || !pictures->GetPictCon())
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const auto stage = [](int32_t rc) { return MobileExportStage(rc, MobileExportCodes::kErrPinboardData); };
    // Parallel arrays: kinds[i] is the asset type of the image keys[i]. They may only grow
    // together, because WriteImageFiles receives them as a pair.
    ZTKeyArr keys, kinds;
    for (int32_t e = 0; e < elements.GetCount(); ++e) {
        const auto *key = dynamic_cast<const proKeyObj *>(elements.GetAt(e));
        if (!key)
            continue;
        proData row;
        if (const int32_t rc = ClientProMgr(factory).LoadByKey(*key, row); rc != 0)
            return stage(rc);
        ZTObjArr links;
        if (const int32_t rc = ClientMlkMgr(factory).LoadByPro(*key, links); rc != 0)
            return stage(rc);
        // Only types without a link are created. With links of type 2 and 4 present, the loop
        // creates 3, 5 and 6.
        for (int16_t type = 2; type <= 6; ++type) {
            if (HasType(links, type))
                continue;
            ZTObjArr made;
            if (const int32_t rc = CreateMultimediaLinks(*key, context, type, made); rc != 0)
                return stage(rc);
            // CreateMultimediaLinks hands back keys only. Each row is loaded and appended to
            // links, so that the page loop below treats new and stored links alike. The cast needs
            // every entry of made to be an mlkKeyObj.
            for (int32_t m = 0; m < made.GetCount(); ++m) {
                mlkData link;
                if (const int32_t rc =
                        ClientMlkMgr(factory).LoadByKey(*static_cast<const mlkKeyObj *>(made.GetAt(m)), link);
                    rc != 0)
                    return stage(rc);
                if (const int32_t rc = links.Add(link); rc != 0)
                    return stage(rc);
            }
        }
        // This has to follow the creation loop: a link taken out earlier would make its type look
        // missing to HasType, and it would be created again.
        DropSuppressedPinboardLinks(links);
        for (int32_t l = 0; l < links.GetCount(); ++l) {
            const auto *link = dynamic_cast<const mlkData *>(links.GetAt(l));
            if (!link || link->mlktyps < 2 || link->mlktyps > 6)
                continue;
            const int32_t image = link->mlkbldkeyi;
            ZTPict2 *opened = nullptr;
            const int32_t rc = PictOpenImage(image, opened);
            // Ownership is taken before rc is tested, so an image object handed out along with an
            // error is still released on the early return.
            std::unique_ptr<ZTPict2> held(opened);
            if (rc != 0)
                return stage(rc);
            ZTRealPoint size;
            int32_t version = 0, kind = 0;
            // A successful open may still give no image object; size, version and kind then keep
            // their starting values.
            if (held) {
                if (const int32_t sized = PictGetImageSize(image, size); sized != 0)
                    return stage(sized);
                // The version ends up in the file name, so it has to be that of the file actually
                // used: the FPO file's where one is used, otherwise the image's own.
                version = pictures->UseFpoFile(held.get()) ? held->GetFpoVersion() : held->GetVersion();
                kind = held->GetAssetType();
            }
            // Version and kind are copied out by now, so the image is released here instead of
            // staying open for the rest of the pass.
            held.reset();
            int32_t area[4] = {};
            // Without an extent (no image object) there is no area to link: no page.
            if (!MobilePinboardArea(size.x, size.y, area))
                continue;
            VeskMobilePinboardPage page;
            page.nID = image;
            page.asset.nUID = image;
            page.asset.bldkeyi = image;
            // Several links or elements may show the same image. It is listed once, so its file is
            // written once, while each link still gets its own page.
            if (keys.Find(image) < 0) {
                if (const int32_t added = keys.Add(image); added != 0)
                    return stage(added);
                if (const int32_t added = kinds.Add(kind); added != 0)
                    return stage(added);
            }
            ZTWPath name(ZTStringToWide(MobileFileName(kPinboardFile, image, version), 0), ZTWPath::PLATFORM_PATH_TYPE);
            // Anything but a picture keeps the extension of its placement file: with a placed
            // clip.mp4, pinboard-512-3.jpg turns into pinboard-512-3.mp4.
            if (kind != kMobileMediaPicture) {
                int16_t placedVersion = 0, placedKind = 0;
                ZTWString placed;
                if (const int32_t found = PictGetPlacementFile(image, placedVersion, placed, placedKind); found != 0)
                    return stage(found);
                name.SetExtension(ZTWPath(placed, ZTWPath::PLATFORM_PATH_TYPE).GetExtension());
            }
            page.asset.bldfilc = name.GetName();
            VeskMobilePinboardCoords coords;
            coords._nKatKey = row.prokatkeyi;
            // A shop key of 0 means a catalogue export. With a shop, the target is the first
            // element assigned to the entry in this element's variant; without one, it comes from
            // the element's own overlays.
            if (shop.shokeyi != 0) {
                if (const int32_t pathed = GetShopPath(shop, row.prokavkeyi, coords._aShopName); pathed != 0)
                    return stage(pathed);
                ZTObjArr variants, assigned;
                if (const int32_t added = variants.Add(kavKeyObj(row.prokavkeyi)); added != 0)
                    return stage(added);
                if (const int32_t loaded =
                        ClientProMgr(factory).LoadBySho(shoKeyObj(shop.shokeyi, shop.shovarkeyi), variants, assigned);
                    loaded != 0)
                    return stage(loaded);
                // Only the first assigned row counts. With none, the page is still made and
                // _nProKey stays untouched.
                if (const auto *first =
                        assigned.GetCount() > 0 ? dynamic_cast<const proData *>(assigned.GetAt(0)) : nullptr)
                    coords._nProKey = first->prokeyi;
            } else {
                ZTObjArr overlays;
                if (const int32_t loaded = ClientLovMgr(factory).LoadByPro(*key, overlays); loaded != 0)
                    return stage(loaded);
                // The loop ends at the first nonzero target, so an overlay of the right type with
                // lovobjkeyi 0 does not stop it: targets 0 and 77 give 77.
                for (int32_t o = 0; o < overlays.GetCount() && coords._nProKey == 0; ++o)
                    if (const auto *overlay = dynamic_cast<const lovData *>(overlays.GetAt(o));
                        overlay && overlay->lovtyps == kOverlayOfElement)
                        coords._nProKey = overlay->lovobjkeyi;
            }
            for (int32_t point : area)
                if (const int32_t added = coords.points.Add(point); added != 0)
                    return stage(added);
            if (const int32_t added = page.coords.Add(coords); added != 0)
                return stage(added);
            // The link's type goes along to the merge, since one element can deliver a page for
            // each of the types 2 to 6.
            if (const int32_t merged = MergeMobilePinboardPage(news, link->mlktyps, page); merged != 0)
                return stage(merged);
        }
    }
    // The files are written once, after the last element, when the key list is complete. An error
    // further up therefore returns before any pinboard file exists.
    if (const int32_t rc = WriteImageFiles(keys, kinds, kPinboardFile, 400, folder); rc != 0)
        return stage(rc);
    return 0;
}

// The elements come from the document's catalogue, limited to its one variant. The empty shoData
// passed on has no shop key, which makes BuildPinboards take the targets from the overlays.
int32_t MobileExporter::ExportCatalogPinboards(const dokData &document, const MobileExportContext &context,
                                               const ZTWPath &folder, VeskMobileNews &news) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTObjArr variants, elements;
    if (const int32_t rc = variants.Add(kavKeyObj(document.dokkavkeyi)); rc != 0)
        return rc;
    if (const int32_t rc =
            ClientElementMgr(factory).SelectPinboardElements(katKeyObj(document.dokkatkeyi), variants, elements);
        rc != 0)
        return MobileExportStage(rc, MobileExportCodes::kErrNews);
    if (elements.GetCount() == 0)
        return 0;
    return BuildPinboards(elements, context, folder, shoData(), news);
}

// Here the entry's own variants limit the selection, and the filled shop row makes BuildPinboards
// add the shop path. A failure of either query is reported as kErrNews, while a code from
// BuildPinboards is passed on unchanged.
int32_t MobileExporter::ExportShopPinboards(const shoData &shop, const MobileExportContext &context,
                                            const ZTWPath &folder, VeskMobileNews &news) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTObjArr variants, elements;
    if (GetShopVariants(shop, variants) != 0)
        return MobileExportCodes::kErrNews;
    if (ClientElementMgr(factory).SelectShopPinboardElements(shop.shokeyi, variants, elements) != 0)
        return MobileExportCodes::kErrNews;
    // Without elements the call succeeds before the pictures module is needed at all.
    if (elements.GetCount() == 0)
        return 0;
    return BuildPinboards(elements, context, folder, shop, news);
}
