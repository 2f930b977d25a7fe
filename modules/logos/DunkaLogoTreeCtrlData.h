// The controller of the customer edition's logo tree over its loader: the project type and the
// search results rebuild it, the selected logo or variant is found again afterwards, and logos
// are shown and expanded along the manager's paths. Logo keys leave it as lgoKeyObj.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "modules/logos/LogoTreeCtrlBase.h"
#include "modules/logos/LogoTreeNodes.h"

#include <cstdint>
#include <vector>

class DunkaLogoTreeLoader;
class ZTObjHashTable;

class DunkaLogoTreeCtrlData : public LogoTreeCtrlBase<DunkaLogoNodes> {
public:
    // Neither the table nor the loader is owned.
    DunkaLogoTreeCtrlData(ZTObjHashTable *nodes, DunkaLogoTreeLoader *loader);
    ~DunkaLogoTreeCtrlData() override;

    void Reset();
    [[nodiscard]] int32_t SetContext(const ktyKeyObj &catalogType, int32_t force);
    // The found logos (lgoKeyObj); an empty list leaves the search.
    [[nodiscard]] int32_t SetSearchResults(const ZTObjArr &logos);
    [[nodiscard]] int32_t ExpandSearchResults();

    void SelectVariant(const lvaKeyObj &variant);
    void ShowLogo(const lgoKeyObj &logo, int32_t select);

private:
    // Along the path (logo keys, top first) from the root: each found item expanded; the last one.
    [[nodiscard]] int32_t WalkPath(const std::vector<int32_t> &path, int32_t start);

    DunkaLogoTreeLoader *m_loader;
    ktyKeyObj m_catalogType{0};
};
