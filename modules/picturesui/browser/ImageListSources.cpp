#include "modules/picturesui/browser/ImageListSources.h"

#include "app/core/ModPictPtr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/bldData.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

namespace image_list_sources {

ModPict *PicturesModule() {
    ModPictPtr handle;
    return dynamic_cast<ModPict *>(handle.Get());
}

} // namespace image_list_sources

using namespace image_list_sources;

namespace vesk::modPict {

ZentPictCon2 *PicturesImageListSource::Standard() {
    const ModPict *pictures = PicturesModule();
    return pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetConnector()) : nullptr;
}

ZTPictCon2 *PicturesImageListSource::GetConnector() {
    const ModPict *pictures = PicturesModule();
    return pictures ? pictures->GetPictCon() : nullptr;
}

bool PicturesImageListSource::MaySeeAllImages() {
    ModPict *pictures = PicturesModule();
    return pictures && pictures->MaySeeAllImages() != 0;
}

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

int32_t PicturesImageListSource::GetInfoLines(ZTPict2 &image, ZTWStrArr &lines) {
    if (ModPict *pictures = PicturesModule())
        pictures->GetImageDetails(lines, bldKeyObj(image.Hash()), nullptr);
    return 0;
}

} // namespace vesk::modPict
