// The loader of the customer edition's logo tree: one hierarchy below a root logo, read through
// the edition's logo manager. Below the root the logos of the project type (and those of none),
// below a logo its sub-logos, then its variants of every variant type. Each logo and variant has
// one place, so its plain key is its node. The manager's cache is filled once per logo; an
// unloaded branch is read again when it is expanded anew. With search results the tree shows
// only the paths from below the root to the found logos.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "modules/logos/LogoTreeLoaderBase.h"
#include "modules/logos/LogoTreeNodes.h"

#include <cstdint>
#include <vector>

class DunkaLogoTreeLoader : public LogoTreeLoaderBase<DunkaLogoNodes> {
public:
    // Neither is owned; the table is shared with the controller.
    DunkaLogoTreeLoader(IModuleApp *app, ZTObjHashTable *nodes);
    ~DunkaLogoTreeLoader() override;

    [[nodiscard]] int32_t ReleaseGroup(ZTObjGroup &group) override;

    // 0 resets everything: the nodes, the search, the root and what the manager has loaded.
    void SetCatalogType(const ktyKeyObj &catalogType);
    const ktyKeyObj &GetCatalogType() const { return m_catalogType; }
    [[nodiscard]] int32_t SetSearchResults(const ZTObjArr &logos);
    // The root logo, determined by the manager on first need; -1 before.
    [[nodiscard]] int32_t GetRootKey(DunkaLogoKeyObj &root);
    // The manager's cache holds the logo's sub-logos and variants (the root: the hierarchy).
    [[nodiscard]] int32_t EnsureLoaded(const DunkaLogoKeyObj &logo);
    // The paths from below the root to the logos (DunkaLogoKeyObj keys, top first).
    [[nodiscard]] int32_t GetPaths(const ZTObjArr &logos, std::vector<std::vector<int32_t>> &paths);

private:
    bool IsLoaded(int32_t logo) const;
    void ForgetLoaded(int32_t logo);
    [[nodiscard]] int32_t AddLogos(LBObjArr &children, const ZTObjArr &logos, bool byType);
    [[nodiscard]] int32_t AddVariants(LBObjArr &children, int32_t logo);
    [[nodiscard]] int32_t LoadBrowsing(const ZTDataSet2 *key, LBObjArr &children) override;
    [[nodiscard]] int32_t LoadSearchRoot(LBObjArr &children) override;
    [[nodiscard]] int32_t BuildSearchLevel(ZTObjGroup &group, const std::vector<Path> &paths, size_t depth,
                                           const std::vector<size_t> &selected) override;
    [[nodiscard]] int32_t LogoHasChildren(const DunkaLogoKeyObj &logo) override;

    ktyKeyObj m_catalogType{0};
    DunkaLogoKeyObj m_root{-1};
    ZTObjArr m_loaded; // DunkaLogoKeyObj
};
