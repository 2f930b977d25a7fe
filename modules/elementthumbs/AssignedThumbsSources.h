// The assigned-thumbnails palette's readings of the running system: the assignments, articles
// and tags through the application's proxies, the thumbnails through the pictures module.
#pragma once

#include "modules/elementthumbs/AssignedThumbsCollect.h"
#include "modules/picturesui/models/ImageBrowserImageListData.h"

class IModuleApp;

class AssignedThumbsDbSource : public AssignedThumbsSource {
public:
    explicit AssignedThumbsDbSource(IModuleApp &app) : m_app(app) {}
    [[nodiscard]] int32_t ReadAssignments(const proKeyObj &element, std::vector<AssignedThumbRow> &rows) override;
    [[nodiscard]] int32_t ReadArticles(const proKeyObj &element, std::vector<artKeyObj> &articles) override;
    [[nodiscard]] int32_t ReadTaggedImages(const artKeyObj &article, ZTKeyArr &images) override;

private:
    IModuleApp &m_app;
};

class ModPictThumbSource : public vesk::modPict::ImageThumbSource {
public:
    ZTPictCon2 *GetConnector() override;
    bool MaySeeAllImages() override;
    bool GetHiddenFlag(int32_t key, int32_t &hidden) override;
    [[nodiscard]] int32_t GetInfoLines(ZTPict2 &image, ZTWStrArr &lines) override;
};
