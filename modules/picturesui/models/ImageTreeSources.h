// The image hierarchy as the browser's tree reads it: the folders and their images in the
// hierarchy manager's cache (selector 1), the standard connector's rows, names and clusters,
// and the user's right to see hidden images.
#pragma once

#include "modules/picturesui/models/ImageTreeLoader.h"

class IModuleApp;
class ZentPictCon2;

namespace vesk::modPict {

class HierarchyImageTreeSource : public ImageTreeSource {
public:
    explicit HierarchyImageTreeSource(IModuleApp &app) : m_app(app) {}

    bool IsLoggedIn() override;
    bool HasConnector() override { return Connector() != nullptr; }
    [[nodiscard]] int32_t ReadCentralConfig() override;
    [[nodiscard]] int32_t LoadFolders() override;
    [[nodiscard]] int32_t ListFolders(int32_t parent, std::vector<ImageTreeFolder> &folders) override;
    bool FolderExists(int32_t key) override;
    [[nodiscard]] int32_t LoadAssignments(const std::vector<int32_t> &folders) override;
    [[nodiscard]] int32_t ListFolderImages(int32_t folder, ZTKeyArr &images) override;
    [[nodiscard]] int32_t FilterByClusters(ZTKeyArr &images) override;
    [[nodiscard]] int32_t GetPictureNames(const ZTKeyArr &images, LBArray2 &names) override;
    // Without a rights implementation: no right.
    bool MaySeeAllImages() override;
    bool GetHiddenFlag(int32_t key, int32_t &hidden) override;
    [[nodiscard]] int32_t GetFolderPath(int32_t folder, std::vector<int32_t> &path) override;
    [[nodiscard]] int32_t GetImageFolderPath(int32_t image, std::vector<int32_t> &path) override;

private:
    // The pictures module's standard connector; null in the edition without one.
    ZentPictCon2 *Connector();

    IModuleApp &m_app;
};

} // namespace vesk::modPict
