// What the browser's thumbnail and detail lists read of the pictures module: its standard
// connector's rows, names and clusters, the image details, and the user's right to see hidden
// images (without a rights implementation: no right).
#pragma once

#include "modules/picturesui/models/ImageBrowserImageListData.h"
#include "modules/picturesui/models/ImageDetailListData.h"

#include <cstdint>

class ZentPictCon2;

namespace vesk::modPict {

class PicturesImageListSource : public ImageDetailSource, public ImageThumbSource {
public:
    ZTPictCon2 *GetConnector() override;
    bool MaySeeAllImages() override;
    bool GetImageRow(int32_t key, int32_t &assetType, int32_t &hidden) override;
    [[nodiscard]] int32_t GetClusterNames(int32_t key, ZTWStrArr &names) override;
    bool UseCluster() override { return m_useCluster != 0; }
    int32_t GetInfoFlags() override { return 0; }
    bool GetHiddenFlag(int32_t key, int32_t &hidden) override;
    [[nodiscard]] int32_t GetInfoLines(ZTPict2 &image, ZTWStrArr &lines) override;

    // "VESK | Admin | UseCluster" as read at login.
    void SetUseCluster(int32_t useCluster) { m_useCluster = useCluster; }

private:
    ZentPictCon2 *Standard();

    int32_t m_useCluster = 0;
};

} // namespace vesk::modPict
