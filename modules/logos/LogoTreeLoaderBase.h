// What the loaders of both logo trees do alike, read through the tree's node keys (Nodes, see
// LogoTreeNodes.h): the search results, a load that keeps nothing half-built, the search-mode
// groups filled by the search build, and the search build's first level below the top logos.
// What a tree lists below its root and its logos, and how it builds a search level, is its own.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTObjGroupLoader.h"
#include "base/core/value/LBObjArr.h"
#include "modules/logos/LogoTreeShared.h"

#include <cstdint>
#include <vector>

class IModuleApp;
class ZTDataSet2;

template <class Nodes> class LogoTreeLoaderBase : public ZTObjGroupLoader {
public:
    // Node kinds: the class ids of their keys.
    enum : int32_t { kRoot = Nodes::kRoot, kLogo = Nodes::kLogo, kVariant = Nodes::kVariant };
    using LogoNode = typename Nodes::Logo;

    // Neither is owned; the table is shared with the controller.
    LogoTreeLoaderBase(IModuleApp *app, ZTObjHashTable *nodes) : m_app(app), m_nodes(nodes) {}

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override {
        const ZTDataSet2 *key = group.GetKey();
        // The search build filled the node's stored group.
        if (InSearchMode() && KindOf(key) != kRoot)
            return logo_tree_shared::CopyStoredChildren(m_nodes, group);
        LBObjArr children;
        const int32_t rc = InSearchMode() ? LoadSearchRoot(children) : LoadBrowsing(key, children);
        return logo_tree_shared::AdoptLoaded(*this, m_nodes, group, children, rc);
    }

    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override {
        const ZTDataSet2 *key = group.GetKey();
        switch (KindOf(key)) {
        case kRoot:
            return 1;
        case kLogo:
            if (InSearchMode())
                return logo_tree_shared::StoredHasChildren(m_nodes, group);
            return LogoHasChildren(*static_cast<const LogoNode *>(key));
        default:
            return OtherHasChildren(key);
        }
    }

    [[nodiscard]] int32_t GetSearchResults(ZTObjArr &logos) const { return logos.CopyFrom(m_found); }
    // 1 when the list holds the same logos as the stored results.
    int32_t HasSameSearchResults(const ZTObjArr &logos) const {
        return logo_tree_shared::SameSearchResults(m_found, logos);
    }
    bool InSearchMode() const { return m_found.GetCount() > 0; }

protected:
    using Path = std::vector<int32_t>;

    [[nodiscard]] static int32_t KindOf(const ZTDataSet2 *key) { return key ? key->GetClassId() : 0; }

    [[nodiscard]] virtual int32_t LoadBrowsing(const ZTDataSet2 *key, LBObjArr &children) = 0;
    [[nodiscard]] virtual int32_t LoadSearchRoot(LBObjArr &children) = 0;
    // The group's children along the selected paths at the depth, and the levels below them.
    [[nodiscard]] virtual int32_t BuildSearchLevel(ZTObjGroup &group, const std::vector<Path> &paths, size_t depth,
                                                   const std::vector<size_t> &selected) = 0;
    // Outside the search: whether the logo node has sub-logos or variants.
    [[nodiscard]] virtual int32_t LogoHasChildren(const LogoNode &logo) = 0;
    // A node neither root nor logo.
    [[nodiscard]] virtual int32_t OtherHasChildren(const ZTDataSet2 * /*key*/) { return 0; }

    // Below each top-level logo node of children, the search levels of the paths that start there.
    [[nodiscard]] int32_t BuildSearchTops(const LBObjArr &children, const std::vector<Path> &paths) {
        int32_t rc = 0;
        for (int32_t i = 0; rc == 0 && i < children.GetCount(); ++i) {
            auto *group = static_cast<ZTObjGroup *>(m_nodes->Find(*children.GetDataSet(i)));
            const int32_t logo = Nodes::LogoOf(*static_cast<const LogoNode *>(children.GetDataSet(i)));
            std::vector<size_t> selected;
            for (size_t p = 0; p < paths.size(); ++p)
                if (paths[p][0] == logo)
                    selected.push_back(p);
            if (group)
                rc = BuildSearchLevel(*group, paths, 1, selected);
        }
        return rc;
    }

    IModuleApp *m_app;
    ZTObjHashTable *m_nodes;
    ZTObjArr m_found; // the tree's logo keys
};
