// Lets the user move nodes and sub-nodes of a two-level tree from an "available" tree to a
// "chosen" one and take them out again; the available side never changes. A double click or the
// arrow buttons move what is selected.
#pragma once

#include "app/core/NodeSubNodesArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/DlgSelect2Trees.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>
#include <memory>

class IxTreeCtrl;
class ZTKeyArr;
class NodeSubNodesTreeCtrlData;
class NodeSubNodesTreeLoader;
class ZTObjHashTable;

class DlgSelect2Trees : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelect2Trees;
    static constexpr int32_t kResourceId = view_dlg_select2_trees::kView;
    // The tree event that asks to move the node to the other side.
    static constexpr int32_t kMoveEvent = 4;
    static constexpr int32_t kNodeIcon = 20050;
    static constexpr int32_t kSubNodeIcon = 23260;

    explicit DlgSelect2Trees(int32_t titleTextId);
    ~DlgSelect2Trees() override;

    // Copies both sides; the tree option goes to both trees (several nodes may be selected).
    [[nodiscard]] int32_t Setup(const NodeSubNodesArr &available, const NodeSubNodesArr &chosen,
                                const ZTWString &firstLabel, const ZTWString &secondLabel, int32_t treeOption = 1);
    [[nodiscard]] int32_t GetSelectedNodes(NodeSubNodesArr &nodes) const { return nodes.CopyFrom(m_nodes[kChosen]); }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgSelect2Trees"); }

private:
    enum : int32_t { kAvailable = 0, kChosen = 1 };
    struct Side;

    [[nodiscard]] int32_t MoveRight();
    [[nodiscard]] int32_t MoveLeft();
    // The selected items of a side, split into node keys and (node key, sub-node key) pairs.
    [[nodiscard]] int32_t CollectSelection(int32_t side, ZTKeyArr &nodes, ZTKeyArr &subNodes, ZTKeyArr &parents) const;
    [[nodiscard]] int32_t Rebuild(int32_t side);
    [[nodiscard]] int32_t Refresh(int32_t side);
    int32_t HasSelection(int32_t side) const;

    ZTWString m_labels[2];
    int32_t m_treeOption = 1;
    NodeSubNodesArr m_nodes[2];
    std::unique_ptr<ZTObjHashTable> m_groups[2];
    std::unique_ptr<NodeSubNodesTreeLoader> m_loaders[2];
    std::unique_ptr<NodeSubNodesTreeCtrlData> m_controllers[2];
    IxTreeCtrl *m_trees[2] = {nullptr, nullptr};
};
