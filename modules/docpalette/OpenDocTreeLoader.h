// The loader of the project tree of the documents palette and the document choosers: project
// types, their clusters (when clusters are in use and the user has any) or "All projects" and
// the campaigns, then projects decorated by their state, then a project's sections and top
// hierarchies, and the hierarchies' children and threading trees. A node's kind is the class id
// of its key; every new node is registered in the controller's node table.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeTableLoader.h"

#include <cstdint>

class LBObjArr;
class IModuleApp;
class ZTDataSet2;
class ZTObjHashTable;
class ZTKeyArr;
class ZTWString;

class OpenDocTreeLoader : public ZTNodeTableLoader {
public:
    // Node kinds: the class ids of their keys.
    enum : int32_t {
        kRoot = 2,
        kProjectType = 3183,
        kCluster = 3065,
        kAllProjects = 9043,
        kCampaign = 3305,
        kProject = 3162,
        kSection = 3336,
        kHierarchy = 3140,
        kThreadingTree = 3356,
    };
    static constexpr int32_t kAllProjectsText = (6 << 16) | 64;

    // Neither is owned.
    OpenDocTreeLoader(IModuleApp *app, ZTObjHashTable *nodes);
    ~OpenDocTreeLoader() override;

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    void SetLanguage(int32_t languageKey) { m_language = languageKey; }
    // Set only while the controller empties the tree: expansions then give nothing.
    void SetSuppressLoading(int32_t flag) { m_suppress = flag; }
    int32_t GetUseClusters() const { return m_useClusters; }
    const ZTObjArr &GetProjectCache() const { return m_projects; }

    // The name shown for a project of the state, empty when the user may not see it.
    static ZTWString DecorateProject(const ZTWString &name, int32_t state, int32_t closedRight, int32_t doneRight,
                                     int32_t planningRight);

private:
    [[nodiscard]] int32_t LoadRoot(LBObjArr &children);
    [[nodiscard]] int32_t LoadProjectType(int32_t projectType, LBObjArr &children);
    [[nodiscard]] int32_t LoadCluster(int32_t projectType, int32_t cluster, LBObjArr &children);
    // Puts the "All projects" node of the type first.
    [[nodiscard]] int32_t InsertAllProjects(int32_t projectType, LBObjArr &children);
    [[nodiscard]] int32_t LoadAllProjects(int32_t projectType, int32_t cluster, LBObjArr &children);
    [[nodiscard]] int32_t LoadCampaign(const ZTDataSet2 *parent, int32_t campaign, LBObjArr &children);
    [[nodiscard]] int32_t MakeProjectNodes(int32_t projectType, const ZTObjArr &projects, const ZTKeyArr &states,
                                           const ZTKeyArr &sections, LBObjArr &children);
    [[nodiscard]] int32_t LoadProject(int32_t project, LBObjArr &children);
    [[nodiscard]] int32_t LoadHierarchy(const ZTDataSet2 &hierarchy, LBObjArr &children);
    [[nodiscard]] int32_t LoadThreadingTree(const ZTDataSet2 &tree, LBObjArr &children);
    // A project of the cache matching the three keys, 0 in any of them matching all.
    bool CacheHolds(int32_t projectType, int32_t cluster, int32_t campaign) const;
    [[nodiscard]] int32_t ReadAdminFlag(const char *key, int32_t &value);

    IModuleApp *m_app;
    ZTObjArr m_projects;
    ZTKeyArr m_withSections;
    ZTKeyArr m_campaignsWithProjects;
    int32_t m_language = 0;
    int32_t m_useClusters = 0;
    int32_t m_readClusterSetting = 1;
    int32_t m_suppress = 0;
};
