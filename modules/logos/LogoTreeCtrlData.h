// The controller of a logo tree list box over the logo tree loader: it keeps the tree's
// context, rebuilds when the context or the search results change and finds the selected logo
// again afterwards (through its ancestors and cluster), answers which logos, variants and
// cluster are selected, and finds, selects and expands logos and variants. Without a list box
// the queries answer nothing and the actions do nothing.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "modules/logos/LogoTreeCtrlBase.h"
#include "modules/logos/LogoTreeNodes.h"

#include <cstdint>

class LogoTreeLoader;
class IModuleApp;

class LogoTreeCtrlData : public LogoTreeCtrlBase<StandardLogoNodes> {
public:
    // Neither the table nor the loader is owned.
    LogoTreeCtrlData(IModuleApp *app, ZTObjHashTable *nodes, LogoTreeLoader *loader);
    ~LogoTreeCtrlData() override;

    void Reset();
    [[nodiscard]] int32_t SetContext(const ktyKeyObj &catalogType, const ZTObjArr &clusters,
                                     const kvtKeyObj &variantType, int32_t force);
    void GetSearchResults(ZTObjArr &logos) const;
    [[nodiscard]] int32_t SetSearchResults(const ZTObjArr &logos, int32_t shortest);
    [[nodiscard]] int32_t ExpandSearchResults(int32_t onlyOne);

    [[nodiscard]] int32_t GetSelectedCluster(cltKeyObj &cluster);
    [[nodiscard]] int32_t GetSelectedLogos(ZTObjArr &logos);
    [[nodiscard]] int32_t GetSelectedVariants(ZTObjArr &variants, ZTObjArr *logos = nullptr);
    cltKeyObj GetCurrentCluster();

    void SelectLogo(const lgoKeyObj &logo);
    void SelectVariants(const ZTObjArr &variants);
    void ShowLogo(const lgoKeyObj &logo, const cltKeyObj &cluster, int32_t shortest, int32_t select);
    [[nodiscard]] int32_t GetLogoOfItem(int32_t item, lgoKeyObj &logo) const;
    int32_t FindClusterItem(const cltKeyObj &cluster);

private:
    IModuleApp *m_app;
    LogoTreeLoader *m_loader;
    ktyKeyObj m_catalogType;
    ZTObjArr m_clusters; // cltKeyObj
    kvtKeyObj m_variantType;
};
