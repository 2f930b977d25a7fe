// The loader of the logo trees: below the root optionally a level of clusters, then the top-level
// logos; below a logo its sub-logos, then its variants of the current variant type. A logo linked
// below several logos is a node at each place, told apart by node numbers that only grow, and a
// reload finds the nodes still there again (same logo or variant, same parent node) so that
// their expansion and selection stay. With search results the tree shows only the paths from
// the top level to the found logos.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "modules/logos/LogoTreeLoaderBase.h"
#include "modules/logos/LogoTreeNodes.h"

#include <cstdint>
#include <vector>

class LBArray2;
class ZTWString;

class LogoTreeLoader : public LogoTreeLoaderBase<StandardLogoNodes> {
public:
    static constexpr int32_t kCluster = StandardLogoNodes::kCluster;
    static constexpr int32_t kGlobalText = 0x6000D;
    static constexpr int32_t kFirstNodeNumber = 100;

    // Neither is owned; the table is shared with the controller.
    LogoTreeLoader(IModuleApp *app, ZTObjHashTable *nodes);
    ~LogoTreeLoader() override;

    [[nodiscard]] int32_t ReleaseGroup(ZTObjGroup &group) override;

    // A new project type ends the search.
    void SetContext(const ktyKeyObj &catalogType, const ZTObjArr &clusters, const kvtKeyObj &variantType);
    [[nodiscard]] int32_t SetSearchResults(const ZTObjArr &logos, int32_t shortest);
    int32_t GetShortestPathFlag() const { return m_shortest; }

    // "<Global>": the node of the logos without a cluster.
    static ZTWString GlobalNodeText();

private:
    // Node numbers of the group's logo node, else 0.
    [[nodiscard]] static int32_t NodeNumberOf(const ZTDataSet2 *key);
    const LogoTreeLogoKey *FindLogoNode(int32_t logo, int32_t parentNumber);
    const LogoTreeLvaKey *FindVariantNode(int32_t variant, int32_t variantType, int32_t parentNumber);
    // Reused when found (reuse), else a fresh node number; the node goes into the table.
    [[nodiscard]] int32_t AddLogo(LBObjArr &children, const ZTWString &name, int32_t logo, int32_t parentNumber,
                                  bool reuse);
    [[nodiscard]] int32_t AddVariants(LBObjArr &children, int32_t logo, int32_t parentNumber);
    [[nodiscard]] int32_t AddRegistered(LBObjArr &children, const ZTWString &name, const ZTDataSet2 &key);
    [[nodiscard]] int32_t AddLogoNames(LBObjArr &children, const LBArray2 &names, int32_t parentNumber);
    [[nodiscard]] int32_t AddClusterNodes(LBObjArr &children, const std::vector<int32_t> &clusters, bool globalFirst);
    [[nodiscard]] int32_t LoadBrowsing(const ZTDataSet2 *key, LBObjArr &children) override;
    [[nodiscard]] int32_t LoadSearchRoot(LBObjArr &children) override;
    [[nodiscard]] int32_t BuildSearchLevel(ZTObjGroup &group, const std::vector<Path> &paths, size_t depth,
                                           const std::vector<size_t> &selected) override;
    [[nodiscard]] int32_t LogoHasChildren(const LogoTreeLogoKey &logo) override;
    // A cluster node: whether it has top-level logos.
    [[nodiscard]] int32_t OtherHasChildren(const ZTDataSet2 *key) override;
    [[nodiscard]] int32_t ReadLogoName(int32_t logo, ZTWString &name, int32_t *cluster = nullptr);
    [[nodiscard]] int32_t ClusterName(int32_t cluster, ZTWString &name);

    ktyKeyObj m_catalogType;
    ZTObjArr m_clusters; // cltKeyObj
    kvtKeyObj m_variantType;
    int32_t m_shortest = 0;
    int32_t m_nextNode = kFirstNodeNumber;
};
