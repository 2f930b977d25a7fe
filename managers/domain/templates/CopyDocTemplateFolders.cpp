// Component-template folders and layout hierarchies copied between templates by merging them
// into the target's trees by name, level by level from the top: a folder or node that finds a
// sibling of the same name under the matched parent lands on it (only the key map learns it),
// one that finds none is copied as new with its selected descendants. Both run before the
// other rows are collected, so that the maps already say where every folder and node lands.
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"
#include "managers/domain/templates/CopyDocTemplateRows.h"

#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/hirData.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/sql/VeskNGErrors.h"

#include <vector>

namespace copy_doc_template_folders {

using templatecopy::CopyScope;

constexpr int16_t kTemplateMaster = 2;

// The folders of component templates (thi) as the merge walks them.
struct Folders {
    using Key = thiKeyObj;
    using Row = thiData;
    static constexpr int32_t kKeyClass = templatecopy::kThiKeys;

    int32_t Roots(int32_t docTemplate, int32_t edit, LBObjArr &names) const {
        return ClientCompTemplateMgr(scope.context).ListRootFolders(vgbKeyObj(docTemplate), edit, names, 1);
    }
    int32_t Children(const Key &node, int32_t edit, LBObjArr &names) const {
        return ClientCompTemplateMgr(scope.context).ListSubfolders(node, edit, names, 1);
    }
    int32_t ReadSource(const Key &node, Row &row) const {
        const CompTemplateTree *folder = ClientCompTemplateMgr(scope.context).GetTemplateTree(node, 0);
        if (!folder)
            return VESKNGERR_THI_NOTFOUND;
        row = folder->GetData();
        return 0;
    }
    static int32_t Own(const Key &key) { return key.thikeyi; }
    static int32_t Parent(const Row &row) { return row.thithikeyi; }
    void MakeCopy(Row &row, int32_t parent) const {
        row.thikeyi = -row.thikeyi;
        row.thivgbkeyi = scope.target;
        row.thithikeyi = parent;
    }

    CopyScope &scope;
};

// The layout hierarchies (hir) of one kind whose master is the template.
struct Hierarchies {
    using Key = hirKeyObj;
    using Row = hirData;
    static constexpr int32_t kKeyClass = templatecopy::kHirKeys;

    int32_t Roots(int32_t docTemplate, int32_t edit, LBObjArr &names) const {
        return HierarchyMgr(scope.context).GetType2RootEntries(docTemplate, edit, kind, names, 0);
    }
    int32_t Children(const Key &node, int32_t edit, LBObjArr &names) const {
        return HierarchyMgr(scope.context).GetChildEntries(node, edit, names, 0);
    }
    int32_t ReadSource(const Key &node, Row &row) const {
        const HierarchyTree *found = HierarchyMgr(scope.context).FindHierarchy(node, 0);
        if (!found)
            return VESKNGERR_HIR_NOTFOUND;
        row = found->GetData();
        return 0;
    }
    static int32_t Own(const Key &key) { return key.hirkeyi; }
    static int32_t Parent(const Row &row) { return row.hirhirkeyi; }
    void MakeCopy(Row &row, int32_t parent) const {
        row.hirkeyi = -row.hirkeyi;
        row.hirmaskeyi = scope.target;
        row.hirhirkeyi = parent;
    }

    CopyScope &scope;
    int16_t kind;
};

template <class Tree> class Merge {
public:
    using Key = typename Tree::Key;

    // selected: key objects of the chosen nodes; copies receives the new rows.
    Merge(const Tree &tree, ZTKeyValueMap &map, const ZTObjArr &selected, ZTObjArr &copies)
        : m_tree(tree), m_map(map), m_selected(selected), m_copies(copies) {}

    // Follows the chains of selected nodes from the source's top level.
    int32_t Run() {
        LBObjArr roots;
        if (const int32_t rc = m_tree.Roots(m_tree.scope.source, 0, roots))
            return rc;
        for (int32_t i = 0; i < roots.GetCount(); ++i) {
            const auto *root = dynamic_cast<const Key *>(roots.GetDataSet(i));
            if (!root || !IsSelected(*root))
                continue;
            if (const int32_t rc = MatchNode(*root, roots.GetName(i), nullptr))
                return rc;
        }
        return 0;
    }

private:
    bool IsSelected(const Key &key) const {
        for (int32_t i = 0; i < m_selected.GetCount(); ++i)
            if (static_cast<const ZTDataSet2 *>(m_selected.GetAt(i))->IsEqual(key))
                return true;
        return false;
    }

public:
    // targetParent: the target node the source's parent was matched with, null at the top.
    int32_t MatchNode(const Key &source, const ZTWString &name, const Key *targetParent) {
        LBObjArr siblings;
        int32_t rc =
            targetParent ? m_tree.Children(*targetParent, 1, siblings) : m_tree.Roots(m_tree.scope.target, 1, siblings);
        if (rc != 0)
            return rc;
        const int32_t found = siblings.FindName(name);
        const auto *match = found >= 0 ? dynamic_cast<const Key *>(siblings.GetDataSet(found)) : nullptr;
        if (!match)
            return CopyTree(source);
        if ((rc = m_map.Set(Tree::Own(source), Tree::Own(*match))) != 0)
            return rc;
        LBObjArr children;
        if ((rc = m_tree.Children(source, 0, children)) != 0)
            return rc;
        for (int32_t i = 0; i < children.GetCount() && rc == 0; ++i) {
            const auto *child = dynamic_cast<const Key *>(children.GetDataSet(i));
            if (child && IsSelected(*child))
                rc = MatchNode(*child, children.GetName(i), match);
        }
        return rc;
    }

    // The node as a new row under its parent's landing place, then its selected children.
    int32_t CopyTree(const Key &source) {
        typename Tree::Row row;
        int32_t rc = m_tree.ReadSource(source, row);
        if (rc != 0)
            return rc;
        const int32_t parent = Tree::Parent(row);
        int32_t landed = 0;
        m_tree.MakeCopy(row, m_map.Lookup(parent, landed) ? landed : -parent);
        if ((rc = m_copies.Add(row)) != 0)
            return rc;
        LBObjArr children;
        if ((rc = m_tree.Children(source, 0, children)) != 0)
            return rc;
        for (int32_t i = 0; i < children.GetCount() && rc == 0; ++i) {
            const auto *child = dynamic_cast<const Key *>(children.GetDataSet(i));
            if (child && IsSelected(*child))
                rc = CopyTree(*child);
        }
        return rc;
    }

private:
    const Tree &m_tree;
    ZTKeyValueMap &m_map;
    const ZTObjArr &m_selected;
    ZTObjArr &m_copies;
};

// The map of the tree's key class with 0 -> 0, so that a top node stays a top node.
int32_t RootedMap(CopyScope &scope, int32_t keyClass, ZTKeyValueMap *&map) {
    map = nullptr;
    int32_t rc = scope.keyMap ? scope.keyMap(keyClass, map) : 0;
    if (rc == 0 && !map)
        rc = VESKNGERR_MGR_NOT_AVAILABLE;
    return rc != 0 ? rc : map->Set(0, 0);
}

// Runs the merge over the taken objects of the selection, moves the copies into the inserts and
// takes the handled objects out of the selection, the last first.
template <class Tree>
int32_t MergeSelected(const Tree &tree, ZTKeyValueMap &map, ZTObjArr &selection, const std::vector<int32_t> &taken,
                      ZTObjArr &inserts) {
    ZTObjArr selected;
    ZTObjArr copies;
    int32_t rc = 0;
    for (size_t i = 0; i < taken.size() && rc == 0; ++i)
        rc = selected.Add(*selection.GetAt(taken[i]));
    Merge<Tree> merge(tree, map, selected, copies);
    if (rc == 0 && selected.GetCount() > 0)
        rc = merge.Run();
    if (rc == 0)
        rc = inserts.AddCopies(copies);
    if (rc == 0)
        for (auto i = taken.rbegin(); i != taken.rend(); ++i)
            selection.DeleteAt(*i);
    return rc;
}

} // namespace copy_doc_template_folders

using namespace copy_doc_template_folders;

namespace templatecopy {

int32_t CopyFolders(CopyScope &scope, ZTObjArr &selection, ZTObjArr &inserts) {
    ZTKeyValueMap *map = nullptr;
    if (const int32_t rc = RootedMap(scope, kThiKeys, map))
        return rc;
    std::vector<int32_t> taken;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        if (dynamic_cast<const thiKeyObj *>(selection.GetAt(i)))
            taken.push_back(i);
    return MergeSelected(Folders{scope}, *map, selection, taken, inserts);
}

int32_t CopyHierarchies(CopyScope &scope, ZTObjArr &selection, int16_t kind, ZTObjArr &inserts) {
    ZTKeyValueMap *map = nullptr;
    if (const int32_t rc = RootedMap(scope, kHirKeys, map))
        return rc;
    std::vector<int32_t> taken;
    HierarchyMgr nodes(scope.context);
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const auto *node = dynamic_cast<const hirKeyObj *>(selection.GetAt(i));
        if (!node)
            continue;
        // Hierarchies of other masters or of the other kind stay for whoever wants them.
        const HierarchyTree *found = nodes.FindHierarchy(*node, 0);
        if (!found || found->GetData().hirmtys != copy_doc_template_folders::kTemplateMaster ||
            found->GetData().hirdtys != kind)
            continue;
        taken.push_back(i);
    }
    return MergeSelected(Hierarchies{scope, kind}, *map, selection, taken, inserts);
}

} // namespace templatecopy

namespace templatecopy {

int32_t MatchFolder(CopyScope &scope, const thiKeyObj &folder, const ZTWString &name, int32_t targetParent,
                    const ZTObjArr &selected, ZTObjArr &copies) {
    ZTKeyValueMap *map = nullptr;
    if (const int32_t rc = RootedMap(scope, kThiKeys, map))
        return rc;
    const Folders folders{scope};
    const thiKeyObj parent(targetParent);
    return Merge<Folders>(folders, *map, selected, copies).MatchNode(folder, name, targetParent ? &parent : nullptr);
}

int32_t CopyFolderTree(CopyScope &scope, const thiKeyObj &folder, const ZTObjArr &selected, ZTObjArr &copies) {
    ZTKeyValueMap *map = nullptr;
    if (const int32_t rc = RootedMap(scope, kThiKeys, map))
        return rc;
    const Folders folders{scope};
    return Merge<Folders>(folders, *map, selected, copies).CopyTree(folder);
}

int32_t MatchHierarchy(CopyScope &scope, const hirKeyObj &node, const ZTWString &name, int16_t kind,
                       int32_t targetParent, const ZTObjArr &selected, ZTObjArr &copies) {
    ZTKeyValueMap *map = nullptr;
    if (const int32_t rc = RootedMap(scope, kHirKeys, map))
        return rc;
    const Hierarchies hierarchies{scope, kind};
    // Children are found by the parent's node key alone.
    const hirKeyObj parent(targetParent, 0);
    return Merge<Hierarchies>(hierarchies, *map, selected, copies)
        .MatchNode(node, name, targetParent ? &parent : nullptr);
}

int32_t CopyHierarchyTree(CopyScope &scope, const hirKeyObj &node, const ZTObjArr &selected, ZTObjArr &copies) {
    ZTKeyValueMap *map = nullptr;
    if (const int32_t rc = RootedMap(scope, kHirKeys, map))
        return rc;
    const Hierarchies hierarchies{scope, 0};
    return Merge<Hierarchies>(hierarchies, *map, selected, copies).CopyTree(node);
}

} // namespace templatecopy

int32_t CopyDocTemplateMgrImpl::CopyFolders(ZTObjArr &objects, ZTObjArr &inserts) {
    templatecopy::CopyScope scope = Scope();
    return templatecopy::CopyFolders(scope, objects, inserts);
}

int32_t CopyDocTemplateMgrImpl::MatchFolder(const thiKeyObj &folder, const ZTWString &name, int32_t targetParent,
                                            const ZTObjArr &selected, ZTObjArr &copies) {
    templatecopy::CopyScope scope = Scope();
    return templatecopy::MatchFolder(scope, folder, name, targetParent, selected, copies);
}

int32_t CopyDocTemplateMgrImpl::CopyFolderTree(const thiKeyObj &folder, const ZTObjArr &selected, ZTObjArr &copies) {
    templatecopy::CopyScope scope = Scope();
    return templatecopy::CopyFolderTree(scope, folder, selected, copies);
}

int32_t CopyDocTemplateMgrImpl::CopyHierarchies(ZTObjArr &objects, int32_t kind, ZTObjArr &inserts) {
    templatecopy::CopyScope scope = Scope();
    return templatecopy::CopyHierarchies(scope, objects, static_cast<int16_t>(kind), inserts);
}

int32_t CopyDocTemplateMgrImpl::MatchHierarchy(const hirKeyObj &node, const ZTWString &name, int32_t kind,
                                               int32_t targetParent, const ZTObjArr &selected, ZTObjArr &copies) {
    templatecopy::CopyScope scope = Scope();
    return templatecopy::MatchHierarchy(scope, node, name, static_cast<int16_t>(kind), targetParent, selected, copies);
}

int32_t CopyDocTemplateMgrImpl::CopyHierarchyTree(const hirKeyObj &node, const ZTObjArr &selected, ZTObjArr &copies) {
    templatecopy::CopyScope scope = Scope();
    return templatecopy::CopyHierarchyTree(scope, node, selected, copies);
}
