#include "modules/logos/DunkaLogoTreeCtrlData.h"

#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "modules/logos/DunkaLogoTreeLoader.h"
#include "modules/logos/LogoTreeShared.h"

#include <vector>

namespace dunka_logo_tree_ctrl_data {

const DunkaLogoKeyObj *AsDunkaLogo(const ZTDataSet2 *key) {
    return key && key->GetClassId() == DunkaLogoTreeLoader::kLogo ? static_cast<const DunkaLogoKeyObj *>(key)
                                                                   : nullptr;
}

const lvaKeyObj *AsDunkaVariant(const ZTDataSet2 *key) {
    return key && key->GetClassId() == DunkaLogoTreeLoader::kVariant ? static_cast<const lvaKeyObj *>(key) : nullptr;
}

} // namespace dunka_logo_tree_ctrl_data

using namespace dunka_logo_tree_ctrl_data;

DunkaLogoTreeCtrlData::DunkaLogoTreeCtrlData(ZTObjHashTable *nodes, DunkaLogoTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_loader(loader) {}

DunkaLogoTreeCtrlData::~DunkaLogoTreeCtrlData() = default;

void DunkaLogoTreeCtrlData::Reset() {
    if (m_loader)
        m_loader->SetCatalogType(ktyKeyObj(0));
    m_catalogType.ktykeyi = 0;
    ZTDiscard(Rebuild(0, 1), "an empty tree is what is left either way");
}

int32_t DunkaLogoTreeCtrlData::SetContext(const ktyKeyObj &catalogType, int32_t force) {
    const bool typeChanged = catalogType.ktykeyi != m_catalogType.ktykeyi;
    if (!typeChanged && !force)
        return 0;
    if (m_loader)
        m_loader->SetCatalogType(catalogType);
    m_catalogType.ktykeyi = catalogType.ktykeyi;
    lgoKeyObj parent, logo;
    lvaKeyObj variant;
    ZTObjArr ancestors;
    bool haveLogo = false, haveVariant = false;
    if (!typeChanged) {
        haveLogo = GetSelectedLogo(parent, logo, &ancestors) != 0;
        if (!haveLogo) {
            ancestors.Reset(0);
            haveVariant = GetSelectedVariant(variant, &ancestors) != 0;
        }
    }
    if (const int32_t rc = Rebuild(0, 0); rc != 0) {
        m_catalogType.ktykeyi = 0;
        return rc;
    }
    if (!GetTree() || !(haveLogo || haveVariant))
        return 0;
    std::vector<int32_t> path;
    for (int32_t i = 0; i < ancestors.GetCount(); ++i)
        path.push_back(static_cast<const lgoKeyObj *>(ancestors.GetAt(i))->lgokeyi);
    const int32_t item = path.empty() ? 0 : WalkPath(path, 0);
    if (item < 0)
        return 0;
    ZTKeyArr items;
    if (haveLogo)
        FindLogoItems(logo, items, item, 0);
    else
        FindVariantItems(variant, items, item, 0);
    if (items.GetCount() > 0) {
        GetTree()->DeselectAll();
        GetTree()->SetNodeSelected(items.GetAt(0), 1);
    }
    return 0;
}

int32_t DunkaLogoTreeCtrlData::SetSearchResults(const ZTObjArr &logos) {
    if (!m_loader)
        return 0;
    ZTObjArr keys;
    for (int32_t i = 0; i < logos.GetCount(); ++i)
        if (const auto *logo = dynamic_cast<const lgoKeyObj *>(logos.GetAt(i)))
            if (const int32_t rc = keys.Add(DunkaLogoKeyObj(logo->lgokeyi)))
                return rc;
    if (m_loader->HasSameSearchResults(keys))
        return 0;
    if (const int32_t rc = m_loader->SetSearchResults(keys))
        return rc;
    return Rebuild(0, 0);
}

void DunkaLogoTreeCtrlData::Expand(int32_t item) {
    logo_tree_shared::Expand(GetTree(), item);
}

int32_t DunkaLogoTreeCtrlData::WalkPath(const std::vector<int32_t> &path, int32_t start) {
    int32_t item = start, last = -1;
    for (int32_t logo : path) {
        ZTKeyArr items;
        FindLogoItems(lgoKeyObj(logo), items, item, 0);
        if (items.GetCount() == 0)
            break;
        last = item = items.GetAt(0);
        Expand(item);
    }
    return last;
}

int32_t DunkaLogoTreeCtrlData::ExpandSearchResults() {
    ZTObjArr found;
    if (!m_loader || !GetTree() || m_loader->GetSearchResults(found) != 0 || found.GetCount() == 0)
        return 0;
    std::vector<std::vector<int32_t>> paths;
    if (const int32_t rc = m_loader->GetPaths(found, paths))
        return rc;
    for (const auto &path : paths)
        ZTDiscard(WalkPath(path, 0), "a path the tree does not show is left");
    return 0;
}

int32_t DunkaLogoTreeCtrlData::SingleSelected() const {
    return logo_tree_shared::SingleSelected(GetTree());
}

void DunkaLogoTreeCtrlData::CollectAncestors(int32_t item, ZTObjArr *ancestors) const {
    for (; ancestors && item > 0; item = GetTree()->GetParent(item))
        if (const DunkaLogoKeyObj *logo = AsDunkaLogo(GetItemKey(item)))
            ZTDiscard(ancestors->InsertAt(0, lgoKeyObj(logo->nCatID)), "a shorter walk back is all memory allows");
}

int32_t DunkaLogoTreeCtrlData::GetSelectedLogo(lgoKeyObj &parent, lgoKeyObj &logo, ZTObjArr *ancestors) {
    parent.lgokeyi = 0;
    logo.lgokeyi = 0;
    if (ancestors)
        ancestors->Reset(0);
    const int32_t item = SingleSelected();
    const DunkaLogoKeyObj *selected = item > 0 ? AsDunkaLogo(GetItemKey(item)) : nullptr;
    if (!selected)
        return 0;
    logo.lgokeyi = selected->nCatID;
    const int32_t above = GetTree()->GetParent(item);
    if (const DunkaLogoKeyObj *up = above > 0 ? AsDunkaLogo(GetItemKey(above)) : nullptr) {
        parent.lgokeyi = up->nCatID;
        CollectAncestors(above, ancestors);
    }
    return 1;
}

int32_t DunkaLogoTreeCtrlData::GetSelectedLogoOrVariant(lgoKeyObj &logo, lvaKeyObj &variant) {
    logo.lgokeyi = 0;
    variant = lvaKeyObj(0, 0);
    int32_t item = SingleSelected();
    if (item <= 0)
        return 0;
    int32_t found = 0;
    if (const lvaKeyObj *selected = AsDunkaVariant(GetItemKey(item))) {
        variant = lvaKeyObj(selected->lvakeyi, selected->lvakvtkeyi);
        found = 1;
        item = GetTree()->GetParent(item);
    }
    if (const DunkaLogoKeyObj *above = item > 0 ? AsDunkaLogo(GetItemKey(item)) : nullptr) {
        logo.lgokeyi = above->nCatID;
        found = 1;
    }
    return found;
}

int32_t DunkaLogoTreeCtrlData::GetSelectedVariant(lvaKeyObj &variant, ZTObjArr *ancestors) {
    variant = lvaKeyObj(0, 0);
    if (ancestors)
        ancestors->Reset(0);
    const int32_t item = SingleSelected();
    const lvaKeyObj *selected = item > 0 ? AsDunkaVariant(GetItemKey(item)) : nullptr;
    if (!selected)
        return 0;
    variant = lvaKeyObj(selected->lvakeyi, selected->lvakvtkeyi);
    CollectAncestors(GetTree()->GetParent(item), ancestors);
    return 1;
}

void DunkaLogoTreeCtrlData::FindLogoItems(const lgoKeyObj &logo, ZTKeyArr &items, int32_t start, int32_t recursive) {
    if (ZTTreeLB2 *tree = GetTree())
        logo_tree_shared::CollectItems(*tree, start, recursive, items, [&](int32_t child) {
            const DunkaLogoKeyObj *key = AsDunkaLogo(GetItemKey(child));
            return key && key->nCatID == logo.lgokeyi;
        });
}

void DunkaLogoTreeCtrlData::FindVariantItems(const lvaKeyObj &variant, ZTKeyArr &items, int32_t start,
                                             int32_t recursive) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree || variant.lvakeyi == 0)
        return;
    logo_tree_shared::CollectItems(*tree, start, recursive, items, [&](int32_t child) {
        const ZTDataSet2 *key = AsDunkaVariant(GetItemKey(child));
        return key && key->IsEqual(variant);
    });
}

void DunkaLogoTreeCtrlData::SelectVariant(const lvaKeyObj &variant) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return;
    ZTKeyArr items;
    FindVariantItems(variant, items, 0, 1);
    tree->DeselectAll();
    if (items.GetCount() > 0)
        tree->SetNodeSelected(items.GetAt(0), 1);
}

void DunkaLogoTreeCtrlData::ShowLogo(const lgoKeyObj &logo, int32_t select) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree || !m_loader || logo.lgokeyi == 0)
        return;
    ZTObjArr one;
    std::vector<std::vector<int32_t>> paths;
    if (one.Add(DunkaLogoKeyObj(logo.lgokeyi)) != 0 || m_loader->GetPaths(one, paths) != 0)
        return;
    // A second path goes on from where the first ended: the hierarchy has one per logo.
    int32_t item = 0, last = -1;
    for (const auto &path : paths)
        if (const int32_t reached = WalkPath(path, item); reached > 0)
            item = last = reached;
    if (select && last > 0) {
        tree->DeselectAll();
        tree->SetNodeSelected(last, 1);
    }
}

int32_t DunkaLogoTreeCtrlData::RefreshLogos(const ZTObjArr &logos) {
    logo_tree_shared::ReloadLogos(*this, logos,
                                  [this](const lgoKeyObj &logo, ZTKeyArr &items) { FindLogoItems(logo, items, 0, 1); });
    return 0;
}

void DunkaLogoTreeCtrlData::CollapseAll() {
    if (GetTree())
        GetTree()->CollapseAll();
}
