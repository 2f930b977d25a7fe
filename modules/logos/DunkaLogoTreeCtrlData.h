// The controller of the customer edition's logo tree over its loader: the project type and the
// search results rebuild it, the selected logo or variant is found again afterwards, and logos
// are shown and expanded along the manager's paths. Logo keys leave it as lgoKeyObj.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "datamodel/ktyData.h"

#include <cstdint>
#include <vector>

class DunkaLogoTreeLoader;
class ZTObjHashTable;
class lgoKeyObj;
class lvaKeyObj;

class DunkaLogoTreeCtrlData : public ZTObjTreeCtrl {
public:
    // Neither the table nor the loader is owned.
    DunkaLogoTreeCtrlData(ZTObjHashTable *nodes, DunkaLogoTreeLoader *loader);
    ~DunkaLogoTreeCtrlData() override;

    void Reset();
    [[nodiscard]] int32_t SetContext(const ktyKeyObj &catalogType, int32_t force);
    // The found logos (lgoKeyObj); an empty list leaves the search.
    [[nodiscard]] int32_t SetSearchResults(const ZTObjArr &logos);
    [[nodiscard]] int32_t ExpandSearchResults();

    [[nodiscard]] int32_t GetSelectedLogo(lgoKeyObj &parent, lgoKeyObj &logo, ZTObjArr *ancestors = nullptr);
    [[nodiscard]] int32_t GetSelectedLogoOrVariant(lgoKeyObj &logo, lvaKeyObj &variant);
    [[nodiscard]] int32_t GetSelectedVariant(lvaKeyObj &variant, ZTObjArr *ancestors = nullptr);
    void SelectVariant(const lvaKeyObj &variant);
    void ShowLogo(const lgoKeyObj &logo, int32_t select);
    [[nodiscard]] int32_t RefreshLogos(const ZTObjArr &logos);
    void CollapseAll();

    void FindLogoItems(const lgoKeyObj &logo, ZTKeyArr &items, int32_t start, int32_t recursive);
    void FindVariantItems(const lvaKeyObj &variant, ZTKeyArr &items, int32_t start, int32_t recursive);

private:
    int32_t SingleSelected() const;
    void CollectAncestors(int32_t item, ZTObjArr *ancestors) const;
    void Expand(int32_t item);
    // Along the path (logo keys, top first) from the root: each found item expanded; the last one.
    [[nodiscard]] int32_t WalkPath(const std::vector<int32_t> &path, int32_t start);

    DunkaLogoTreeLoader *m_loader;
    ktyKeyObj m_catalogType{0};
};
