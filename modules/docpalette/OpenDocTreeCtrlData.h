// The controller of the project tree: which project type, project, section, hierarchy,
// threading tree and campaign the selected node stands for, emptying the tree, and the selected
// node's path kept in the owner's settings ("opendoctreectrldata"), threading trees by name so
// that they are found again when their keys changed.
#pragma once

#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/core/string/ZTString.h"

#include <cstdint>

class OpenDocTreeLoader;
class IModuleApp;
class ZTConfig;
class ZTObjArr;
class ZTObjHashTable;

class OpenDocTreeCtrlData : public ZTObjTreeCtrl {
public:
    static constexpr const char *kStateKey = "opendoctreectrldata";

    OpenDocTreeCtrlData(IModuleApp *app, ZTObjHashTable *nodes, OpenDocTreeLoader *loader);
    ~OpenDocTreeCtrlData() override;

    // The pictures of the node kinds, registered once for a tree.
    [[nodiscard]] int32_t AddNodeIcons();
    // An empty tree: the root gets no children and the loader forgets its projects.
    void Clear();
    // The keys of each kind on the selected node's path; 0 unless exactly one node is selected.
    void GetSelectionContext(int32_t *projectType, int32_t *project, int32_t *section, int32_t *hierarchy,
                             int32_t *threadingTree, int32_t *campaign);
    // 1 when exactly one node is selected and it is of that kind; its key value goes out.
    [[nodiscard]] int32_t GetSelectedProjectType(int32_t &key);
    [[nodiscard]] int32_t GetSelectedProject(int32_t &key);
    [[nodiscard]] int32_t GetSelectedSection(int32_t &key);
    [[nodiscard]] int32_t GetSelectedHierarchy(int32_t &key);
    [[nodiscard]] int32_t GetSelectedThreadingTree(int32_t &key);

    void LoadState(ZTConfig &config) override;
    void SaveState(ZTConfig &config) override;
    // Stores the path and keeps it; nothing for an empty path. 0 or the writer's error.
    [[nodiscard]] int32_t SavePath(ZTConfig *config, const ZTObjArr &path);
    // Selects the kept path without reading the settings.
    void RestorePath();
    // The selected node's path as the settings keep it (an empty text when no node of a path
    // kind is selected), and selecting such a path again, as after the tree was rebuilt.
    [[nodiscard]] int32_t SelectedPathText(ZTString &text);
    void SelectPathText(const ZTString &text);
    const ZTString &GetKeptPath() const { return m_keptPath; }

private:
    [[nodiscard]] int32_t SelectedOfKind(int32_t kind, int32_t &key);
    [[nodiscard]] int32_t WritePath(const ZTObjArr &path, ZTString &text);
    void SelectText(const ZTString &text);

    IModuleApp *m_app;
    OpenDocTreeLoader *m_treeLoader;
    ZTString m_keptPath;
};
