// What the browser's thumbnail and detail lists read of the pictures module: its standard
// connector's rows, names and clusters, the image details, and the user's right to see hidden
// images (without a rights implementation: no right).
#pragma once

#include "modules/picturesui/models/ImageBrowserImageListData.h"
#include "modules/picturesui/models/ImageDetailListData.h"
#include "modules/picturesui/models/ImageUsageData.h"

#include <cstdint>
#include <utility>
#include <vector>

class DataModelFactory;
class IModuleApp;
class ZentPictCon2;

namespace vesk::modPict {

class PicturesImageListSource : public ImageDetailSource, public ImageThumbSource {
public:
    ZTPictCon2 *GetConnector() override;
    bool MaySeeAllImages() override;
    bool GetImageRow(int32_t key, int32_t &assetType, int32_t &hidden) override;
    [[nodiscard]] int32_t GetClusterNames(int32_t key, ZTWStrArr &names) override;
    bool HasClusterNames() override { return Standard() != nullptr; }
    // "VESK | Admin | UseCluster" read anew each time, so that a changed switch reaches the next
    // column set-up.
    bool UseCluster() override;
    int32_t GetInfoFlags() override { return 0; }
    bool GetHiddenFlag(int32_t key, int32_t &hidden) override;
    [[nodiscard]] int32_t GetInfoLines(ZTPict2 &image, ZTWStrArr &lines) override;

    explicit PicturesImageListSource(IModuleApp &app) : m_app(app) {}

private:
    ZentPictCon2 *Standard();

    IModuleApp &m_app;
};

// The usage list's queries through the session's image usage and component template managers.
class ManagerImageUsageSource : public ImageUsageSource {
public:
    explicit ManagerImageUsageSource(DataModelFactory *factory) : m_factory(factory) {}
    [[nodiscard]] int32_t GetComponentUsages(const ZTKeyArr &images, ImageUsageArr &usages) override;
    [[nodiscard]] int32_t GetLogoVariantUsages(const ZTKeyArr &images, ImageUsageArr &usages) override;
    [[nodiscard]] int32_t GetComponentTemplateUsages(const ZTKeyArr &images, ImageUsageArr &usages) override;
    [[nodiscard]] int32_t GetTemplateDocumentUsages(const ZTKeyArr &images, ImageUsageArr &usages) override;
    bool TemplateUsesImage(int32_t templateKey, int32_t imageKey) override;

private:
    DataModelFactory *m_factory;
};

// The image's metadata rows (tag, value) in their stored order.
[[nodiscard]] int32_t ReadImageTags(DataModelFactory *factory, int32_t imageKey,
                                    std::vector<std::pair<ZTWString, ZTWString>> &tags);

} // namespace vesk::modPict
