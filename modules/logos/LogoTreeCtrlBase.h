// What the controllers of both logo trees do over their list box, read through the tree's node
// keys (Nodes, see LogoTreeNodes.h): which logo, variant and ancestors are selected, the items of
// a logo or variant, expanding, and reloading the branches of changed logos. Without a list box
// the queries answer nothing and the actions do nothing.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/cltData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "modules/logos/LogoTreeShared.h"

#include <cstdint>

template <class Nodes> class LogoTreeCtrlBase : public ZTObjTreeCtrl {
public:
    using LogoNode = typename Nodes::Logo;
    using VariantNode = typename Nodes::Variant;

    // Neither the table nor the loader is owned.
    LogoTreeCtrlBase(ZTObjHashTable *nodes, ZTObjGroupLoader *loader) : ZTObjTreeCtrl(nodes, loader) {}

    // The selected logo and the logo above it; the logos above that, top first, and the cluster
    // node met on the way when wanted.
    [[nodiscard]] int32_t GetSelectedLogo(lgoKeyObj &parent, lgoKeyObj &logo, ZTObjArr *ancestors = nullptr,
                                          cltKeyObj *cluster = nullptr) {
        parent.lgokeyi = 0;
        logo.lgokeyi = 0;
        if (ancestors)
            ancestors->Reset(0);
        const int32_t item = SingleSelected();
        const LogoNode *selected = item > 0 ? AsLogo(GetItemKey(item)) : nullptr;
        if (!selected)
            return 0;
        logo.lgokeyi = Nodes::LogoOf(*selected);
        const int32_t above = GetTree()->GetParent(item);
        if (const LogoNode *up = above > 0 ? AsLogo(GetItemKey(above)) : nullptr) {
            parent.lgokeyi = Nodes::LogoOf(*up);
            CollectAncestors(above, ancestors, cluster);
        }
        return 1;
    }

    // The selected variant and its logo, or the selected logo alone.
    [[nodiscard]] int32_t GetSelectedLogoOrVariant(lgoKeyObj &logo, lvaKeyObj &variant) {
        logo.lgokeyi = 0;
        variant.lvakeyi = 0;
        variant.lvakvtkeyi = 0;
        int32_t item = SingleSelected();
        if (item <= 0)
            return 0;
        int32_t found = 0;
        if (const VariantNode *selected = AsVariant(GetItemKey(item))) {
            variant.lvakeyi = selected->lvakeyi;
            variant.lvakvtkeyi = selected->lvakvtkeyi;
            found = 1;
            item = GetTree()->GetParent(item);
        }
        if (const LogoNode *above = item > 0 ? AsLogo(GetItemKey(item)) : nullptr) {
            logo.lgokeyi = Nodes::LogoOf(*above);
            found = 1;
        }
        return found;
    }

    [[nodiscard]] int32_t GetSelectedVariant(lvaKeyObj &variant, ZTObjArr *ancestors = nullptr,
                                             cltKeyObj *cluster = nullptr) {
        variant.lvakeyi = 0;
        variant.lvakvtkeyi = 0;
        if (ancestors)
            ancestors->Reset(0);
        const int32_t item = SingleSelected();
        const VariantNode *selected = item > 0 ? AsVariant(GetItemKey(item)) : nullptr;
        if (!selected)
            return 0;
        variant.lvakeyi = selected->lvakeyi;
        variant.lvakvtkeyi = selected->lvakvtkeyi;
        CollectAncestors(GetTree()->GetParent(item), ancestors, cluster);
        return 1;
    }

    [[nodiscard]] int32_t RefreshLogos(const ZTObjArr &logos) {
        logo_tree_shared::ReloadLogos(
            *this, logos, [this](const lgoKeyObj &logo, ZTKeyArr &items) { FindLogoItems(logo, items, 0, 1); });
        return 0;
    }

    void CollapseAll() {
        if (GetTree())
            GetTree()->CollapseAll();
    }

    // The logo's items below start (recursive: at any depth), each once.
    void FindLogoItems(const lgoKeyObj &logo, ZTKeyArr &items, int32_t start, int32_t recursive) {
        ZTTreeLB2 *tree = GetTree();
        if (!tree)
            return;
        if constexpr (Nodes::kNoLogoIsRoot)
            if (logo.lgokeyi == 0) {
                if (items.Find(0) < 0)
                    ZTDiscard(items.Add(0), "short of memory fewer items are found");
                return;
            }
        logo_tree_shared::CollectItems(*tree, start, recursive, items, [&](int32_t child) {
            const LogoNode *key = AsLogo(GetItemKey(child));
            return key && Nodes::LogoOf(*key) == logo.lgokeyi;
        });
    }

    void FindVariantItems(const lvaKeyObj &variant, ZTKeyArr &items, int32_t start, int32_t recursive) {
        ZTTreeLB2 *tree = GetTree();
        if (!tree || variant.lvakeyi == 0)
            return;
        logo_tree_shared::CollectItems(*tree, start, recursive, items, [&](int32_t child) {
            const VariantNode *key = AsVariant(GetItemKey(child));
            return key && Nodes::IsVariant(*key, variant);
        });
    }

protected:
    // What a rebuild finds again: the selected logo or variant with its ancestors and cluster.
    struct Selection {
        lgoKeyObj logo;
        lvaKeyObj variant;
        ZTObjArr ancestors; // lgoKeyObj, top first
        cltKeyObj cluster{-1};
        bool haveLogo = false;
        bool haveVariant = false;
    };

    [[nodiscard]] static int32_t KindOf(const ZTDataSet2 *key) { return key ? key->GetClassId() : 0; }
    static const LogoNode *AsLogo(const ZTDataSet2 *key) {
        return KindOf(key) == Nodes::kLogo ? static_cast<const LogoNode *>(key) : nullptr;
    }
    static const VariantNode *AsVariant(const ZTDataSet2 *key) {
        return KindOf(key) == Nodes::kVariant ? static_cast<const VariantNode *>(key) : nullptr;
    }

    // Remembered by value: the rebuild replaces every item and key.
    void RememberSelection(Selection &selection) {
        lgoKeyObj parent;
        selection.haveLogo = GetSelectedLogo(parent, selection.logo, &selection.ancestors, &selection.cluster) != 0;
        if (!selection.haveLogo) {
            selection.ancestors.Reset(0);
            selection.haveVariant =
                GetSelectedVariant(selection.variant, &selection.ancestors, &selection.cluster) != 0;
        }
    }

    // The remembered logo or variant below the item selected again (its item to selected);
    // whether it was found.
    bool SelectAgain(const Selection &selection, int32_t item, int32_t *selected = nullptr) {
        ZTKeyArr items;
        if (selection.haveLogo)
            FindLogoItems(selection.logo, items, item, 0);
        else
            FindVariantItems(selection.variant, items, item, 0);
        if (items.GetCount() == 0)
            return false;
        GetTree()->DeselectAll();
        GetTree()->SetNodeSelected(items.GetAt(0), 1);
        if (selected)
            *selected = items.GetAt(0);
        return true;
    }

    // After a rebuild: each remembered ancestor opened directly below the one before, from item
    // on, and the logo or variant selected again below the last (opened again when it was); a
    // missing ancestor ends the walk with nothing selected.
    void ReselectBelow(const Selection &selection, int32_t item, bool wasExpanded) {
        for (int32_t i = 0; i < selection.ancestors.GetCount(); ++i) {
            ZTKeyArr items;
            FindLogoItems(*static_cast<const lgoKeyObj *>(selection.ancestors.GetAt(i)), items, item, 0);
            if (items.GetCount() == 0)
                return;
            item = items.GetAt(0);
            Expand(item);
        }
        if (int32_t selected = -1; SelectAgain(selection, item, &selected) && wasExpanded)
            Expand(selected);
    }

    // The one selected item, else -1.
    int32_t SingleSelected() const { return logo_tree_shared::SingleSelected(GetTree()); }
    // Expands the item and reports its children.
    void Expand(int32_t item) { logo_tree_shared::Expand(GetTree(), item); }

private:
    // Logos above the item to the front of the list, and the cluster node met on the way.
    void CollectAncestors(int32_t item, ZTObjArr *ancestors, cltKeyObj *cluster) const {
        for (; item > 0; item = GetTree()->GetParent(item)) {
            const ZTDataSet2 *key = GetItemKey(item);
            if (const LogoNode *logo = AsLogo(key); logo && ancestors)
                ZTDiscard(ancestors->InsertAt(0, lgoKeyObj(Nodes::LogoOf(*logo))),
                          "a shorter walk back is all memory allows");
            else if constexpr (Nodes::kClusters)
                if (KindOf(key) == Nodes::kCluster && cluster)
                    cluster->cltkeyi = static_cast<const cltKeyObj *>(key)->cltkeyi;
        }
    }
};
