#include "app/ui/DlgSelect2Trees.h"

#include "app/ui/AttachControls.h"
#include "app/core/NodeSubNodesTreeCtrlData.h"
#include "app/core/NodeSubNodesTreeLoader.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"

#include <new>

DlgSelect2Trees::DlgSelect2Trees(int32_t titleTextId) : IxDialog(kWindowId, kResourceId, titleTextId, 0) {}

DlgSelect2Trees::~DlgSelect2Trees() {
    // The trees are deleted with the dialog's controls, after these members: they must let go of
    // the controllers first.
    for (IxTreeCtrl *tree : m_trees)
        if (tree)
            tree->SetController(nullptr);
}

int32_t DlgSelect2Trees::Setup(const NodeSubNodesArr &available, const NodeSubNodesArr &chosen,
                               const ZTWString &firstLabel, const ZTWString &secondLabel, int32_t treeOption) {
    m_labels[0] = firstLabel;
    m_labels[1] = secondLabel;
    m_treeOption = treeOption;
    int32_t rc = m_nodes[kAvailable].CopyFrom(available);
    if (rc == 0)
        rc = m_nodes[kChosen].CopyFrom(chosen);
    return rc;
}

void DlgSelect2Trees::CreateControls() {
    auto *available = new IxTreeCtrl(this, view_dlg_select2_trees::kAvailableTree);
    auto *chosen = new IxTreeCtrl(this, view_dlg_select2_trees::kChosenTree);
    available->SetMultiSelect(m_treeOption);
    chosen->SetMultiSelect(m_treeOption);
    if (AttachControls({
            new IxStaticText(this, view_dlg_select2_trees::kFirstLabel, -1),
            new IxStaticText(this, view_dlg_select2_trees::kSecondLabel, -1),
            available,
            chosen,
            new IxButton(this, view_dlg_select2_trees::kMoveRight, IxMsg::MOVE_RIGHT),
            new IxButton(this, view_dlg_select2_trees::kMoveLeft, IxMsg::MOVE_LEFT),
            new IxButton(this, GetOkButtonId(), IxMsg::OK),
            new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL),
        }))
        return;
    m_trees[kAvailable] = available;
    m_trees[kChosen] = chosen;
}

void DlgSelect2Trees::InitControls() {
    if (!m_trees[kAvailable])
        return;
    for (int32_t i = 0; i < 2; ++i)
        if (auto *label = static_cast<IxStaticText *>(m_controls.FindControl(
                i == 0 ? view_dlg_select2_trees::kFirstLabel : view_dlg_select2_trees::kSecondLabel)))
            label->SetText(m_labels[i]);
    for (int32_t side : {kAvailable, kChosen}) {
        m_groups[side].reset(new (std::nothrow) ZTObjHashTable());
        if (m_groups[side])
            m_loaders[side].reset(new (std::nothrow) NodeSubNodesTreeLoader(m_groups[side].get(), &m_nodes[side]));
        if (m_loaders[side])
            m_controllers[side].reset(new (std::nothrow)
                                          NodeSubNodesTreeCtrlData(m_groups[side].get(), m_loaders[side].get()));
        if (!m_controllers[side]) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
        ZTDiscard(m_controllers[side]->AddNodeIcon(NodeSubNodesTreeLoader::kNodeKind, kNodeIcon),
                  "a node without its icon still shows");
        ZTDiscard(m_controllers[side]->AddNodeIcon(NodeSubNodesTreeLoader::kSubNodeKind, kSubNodeIcon),
                  "a node without its icon still shows");
        m_trees[side]->SetController(m_controllers[side].get());
    }
    int32_t rc = Rebuild(kAvailable);
    if (rc == 0)
        rc = Rebuild(kChosen);
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t DlgSelect2Trees::Rebuild(int32_t side) {
    return m_controllers[side] ? m_controllers[side]->Rebuild(0, 1) : 0;
}

int32_t DlgSelect2Trees::Refresh(int32_t side) {
    return m_controllers[side] ? m_controllers[side]->Refresh() : 0;
}

int32_t DlgSelect2Trees::CollectSelection(int32_t side, ZTKeyArr &nodes, ZTKeyArr &subNodes, ZTKeyArr &parents) const {
    const NodeSubNodesTreeCtrlData *controller = m_controllers[side].get();
    ZTTreeLB2 *tree = controller ? controller->GetTree() : nullptr;
    if (!tree)
        return 0;
    int32_t rc = 0;
    for (int32_t i = 0; i < tree->GetSelectedNodeCount() && rc == 0; ++i) {
        const int32_t item = tree->GetSelectedNode(i);
        const auto *key = dynamic_cast<const ZTNodeDataSet *>(controller->GetItemKey(item));
        if (!key)
            continue;
        if (key->GetClassId() == NodeSubNodesTreeLoader::kNodeKind) {
            rc = nodes.Add(key->nNodekey);
        } else if (key->GetClassId() == NodeSubNodesTreeLoader::kSubNodeKind) {
            // The node that shows the sub-node holds it: the same key may stand below several.
            const auto *parent = dynamic_cast<const ZTNodeDataSet *>(controller->GetItemKey(tree->GetParent(item)));
            if (!parent)
                continue;
            rc = subNodes.Add(key->nNodekey);
            if (rc == 0)
                rc = parents.Add(parent->nNodekey);
            if (rc != 0)
                return rc;
        }
    }
    return rc;
}

int32_t DlgSelect2Trees::MoveRight() {
    ZTKeyArr nodes, subNodes, parents;
    if (const int32_t rc = CollectSelection(kAvailable, nodes, subNodes, parents))
        return rc;
    NodeSubNodesArr &from = m_nodes[kAvailable];
    NodeSubNodesArr &to = m_nodes[kChosen];
    bool appended = false;
    for (int32_t i = 0; i < nodes.GetCount(); ++i) {
        const NodeWithSubNodes *node = from.GetAt(from.Find(nodes.GetAt(i)));
        if (!node)
            continue;
        if (NodeWithSubNodes *there = to.GetAt(to.Find(node->GetId()))) {
            if (const int32_t rc = there->SetSubNodes(node->SubNodes()))
                return rc;
        } else {
            if (const int32_t rc = to.Add(node->GetId(), node->GetName(), node->SubNodes()))
                return rc;
            appended = true;
        }
    }
    for (int32_t i = 0; i < subNodes.GetCount(); ++i) {
        const NodeWithSubNodes *node = from.GetAt(from.Find(parents.GetAt(i)));
        NodeWithSubNodes *there = to.GetAt(to.Find(parents.GetAt(i)));
        if (!node || !there)
            continue;
        const int32_t at = node->SubNodes().FindKey(subNodes.GetAt(i));
        if (at < 0 || there->SubNodes().FindKey(subNodes.GetAt(i)) >= 0)
            continue;
        if (const int32_t rc = there->SubNodes().Add(*node->SubNodes().GetTextAt(at), subNodes.GetAt(i)))
            return rc;
    }
    int32_t rc = Refresh(kChosen);
    if (rc == 0 && appended)
        rc = Rebuild(kChosen);
    return rc;
}

int32_t DlgSelect2Trees::MoveLeft() {
    ZTKeyArr nodes, subNodes, parents;
    if (const int32_t rc = CollectSelection(kChosen, nodes, subNodes, parents))
        return rc;
    NodeSubNodesArr &chosen = m_nodes[kChosen];
    for (int32_t i = 0; i < subNodes.GetCount(); ++i)
        if (NodeWithSubNodes *node = chosen.GetAt(chosen.Find(parents.GetAt(i)))) {
            const int32_t at = node->SubNodes().FindKey(subNodes.GetAt(i));
            if (at >= 0)
                ZTDiscard(LBArrayRemoveAt(node->SubNodes(), at), "removing answers 0");
        }
    for (int32_t i = 0; i < nodes.GetCount(); ++i)
        chosen.RemoveAt(chosen.Find(nodes.GetAt(i)));
    return Refresh(kChosen);
}

void DlgSelect2Trees::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_controllers[kAvailable] || !m_controllers[kChosen])
        return;
    int32_t rc = 0;
    if (widgetId == view_dlg_select2_trees::kAvailableTree) {
        if (event == kMoveEvent) {
            rc = MoveRight();
            if (rc == 0)
                rc = Rebuild(kAvailable);
        } else {
            m_trees[kChosen]->SetSelectedNodes(ZTKeyArr());
        }
    } else if (widgetId == view_dlg_select2_trees::kChosenTree) {
        if (event == kMoveEvent) {
            rc = MoveLeft();
            if (rc == 0)
                rc = Rebuild(kChosen);
        } else {
            m_trees[kAvailable]->SetSelectedNodes(ZTKeyArr());
        }
    } else if (widgetId == view_dlg_select2_trees::kMoveRight) {
        rc = MoveRight();
    } else if (widgetId == view_dlg_select2_trees::kMoveLeft) {
        rc = MoveLeft();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t DlgSelect2Trees::HasSelection(int32_t side) const {
    if (!m_trees[side])
        return 0;
    ZTKeyArr selected;
    m_trees[side]->GetSelectedNodes(selected);
    return selected.GetCount() > 0 ? 1 : 0;
}

void DlgSelect2Trees::UpdateControls() {
    EnableControl(view_dlg_select2_trees::kMoveRight, HasSelection(kAvailable));
    EnableControl(view_dlg_select2_trees::kMoveLeft, HasSelection(kChosen));
}

void DlgSelect2Trees::OnOk() {
    IxDialog::OnOk();
}
