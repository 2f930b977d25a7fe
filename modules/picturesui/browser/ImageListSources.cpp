/*
 * Answers the image lists' questions by passing them on to the pictures module, the central
 * configuration and the data model's managers. Nothing from the pictures module is kept between
 * calls: methods that need it fetch it through PicturesModule, and the row and cluster reads go on
 * through Standard. Where the module or its connector is absent they return false, null, or
 * success with the caller's list untouched. The usage source builds a manager for each query from
 * the factory pointer it holds, and ReadImageTags does the same with the factory it is given.
 */
#include "modules/picturesui/browser/ImageListSources.h"

#include "app/contracts/IModuleApp.h"
#include "app/core/ModPictPtr.h"
#include "base/io/config/ZTWConfig.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/bldData.h"
#include "datamodel/kypData.h"
#include "datamodel/mmdData.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/ImageUsageArr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientImageUsageMgr.h"
#include "managers/proxies/ClientMmdMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

namespace image_list_sources {

// An object marked deleted in the cache.
constexpr int32_t kDeletedTemplateState = 4;

IModPict *PicturesModule() {
    ModPictPtr handle;
    return handle.Get();
}

} // namespace image_list_sources

using namespace image_list_sources;

namespace vesk::modPict {

// The cast gives null when the module's connector is of another class; GetImageRow then returns
// false and GetClusterNames adds nothing.
ZentPictCon2 *PicturesImageListSource::Standard() {
    const IModPict *pictures = PicturesModule();
    return pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetConnector()) : nullptr;
}

ZTPictCon2 *PicturesImageListSource::GetConnector() {
    const IModPict *pictures = PicturesModule();
    return pictures ? pictures->GetPictCon() : nullptr;
}

bool PicturesImageListSource::UseCluster() {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    ZTWConfig *central = nullptr;
    // The tests must stay in this order: central is filled by GetSection and has to be checked for
    // null before SetSectionA is called on it. A failure at any step reads as cluster off.
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central ||
        central->SetSectionA("Admin", 0) != 0)
        return false;
    int32_t on = 0;
    ZTDiscard(central->GetLong("UseCluster", on, 0), "absent: off");
    return on != 0;
}

bool PicturesImageListSource::MaySeeAllImages() {
    IModPict *pictures = PicturesModule();
    return pictures && pictures->MaySeeAllImages() != 0;
}

// On false both outputs keep what the caller put in them, so they mean something only after true.
bool PicturesImageListSource::GetImageRow(int32_t key, int32_t &assetType, int32_t &hidden) {
    ZentPictCon2 *connector = Standard();
    bldData row;
    if (!connector || !connector->GetRecordRow(key, row))
        return false;
    assetType = row.bldbtykeyi;
    hidden = row.bldhids;
    return true;
}

bool PicturesImageListSource::GetHiddenFlag(int32_t key, int32_t &hidden) {
    int32_t assetType = 0;
    return GetImageRow(key, assetType, hidden);
}

// Names are appended to what the list already holds. Null entries are skipped, and a failing Add
// ends the loop with the earlier names left in the list.
int32_t PicturesImageListSource::GetClusterNames(int32_t key, ZTWStrArr &names) {
    ZentPictCon2 *connector = Standard();
    if (!connector)
        return 0;
    LBArray2 clusters;
    if (const int32_t rc = connector->GetPictureClusterNames(key, clusters))
        return rc;
    for (int32_t i = 0; i < clusters.GetCount(); ++i)
        if (const ZTWString *name = clusters.GetTextAt(i))
            if (const int32_t rc = names.Add(*name))
                return rc;
    return 0;
}

// Returns 0 in every case, so a caller can't tell a missing module from an image without details.
int32_t PicturesImageListSource::GetInfoLines(ZTPict2 &image, ZTWStrArr &lines) {
    if (IModPict *pictures = PicturesModule())
        pictures->GetImageDetails(lines, bldKeyObj(image.Hash()), nullptr);
    return 0;
}

int32_t ManagerImageUsageSource::GetComponentUsages(const ZTKeyArr &images, ImageUsageArr &usages) {
    return ClientImageUsageMgr(m_factory).GetComponentUsages(images, usages);
}

int32_t ManagerImageUsageSource::GetLogoVariantUsages(const ZTKeyArr &images, ImageUsageArr &usages) {
    return ClientImageUsageMgr(m_factory).GetLogoVariantUsages(images, usages);
}

int32_t ManagerImageUsageSource::GetComponentTemplateUsages(const ZTKeyArr &images, ImageUsageArr &usages) {
    return ClientImageUsageMgr(m_factory).GetComponentTemplateUsages(images, usages);
}

int32_t ManagerImageUsageSource::GetTemplateDocumentUsages(const ZTKeyArr &images, ImageUsageArr &usages) {
    return ClientImageUsageMgr(m_factory).GetDocumentTemplateUsages(images, usages);
}

// In doubt the usage counts: a template that is not found, or whose image keys cannot be read,
// gives true.
bool ManagerImageUsageSource::TemplateUsesImage(int32_t templateKey, int32_t imageKey) {
    // Cached objects, deleted ones included: a template deleted or edited since the usage rows
    // were written no longer counts.
    CompTemplate *found = ClientCompTemplateMgr(m_factory).GetCompTemplate(kypKeyObj(templateKey, 0), 0, 1);
    if (!found)
        return true;
    if (found->GetState() == kDeletedTemplateState)
        return false;
    ZTKeyArr used;
    // The key list is searched only if it was read without error. With keys 4 and 9, image 9 is
    // found at index 1 and gives true, while image 5 gives false.
    return found->GetImageKeys(used) != 0 || used.Find(imageKey) >= 0;
}

int32_t ReadImageTags(DataModelFactory *factory, int32_t imageKey, std::vector<std::pair<ZTWString, ZTWString>> &tags) {
    // Cleared before the load, so that a failure does not leave another image's tags behind.
    tags.clear();
    ZTObjArr rows;
    if (const int32_t rc = ClientMmdMgr(factory).LoadByBld(bldKeyObj(imageKey), rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const mmdData *>(rows.GetAt(i)))
            tags.emplace_back(row->mmdtagc, row->mmdvalc);
    return 0;
}

} // namespace vesk::modPict
