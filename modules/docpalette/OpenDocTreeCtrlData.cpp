/*
 * Turns the tree's selection into key values and into a storable path text, and turns such a text
 * back into a selection. SelectedPathText and SavePath write paths through WritePath, and
 * SelectText reads them back, so both sides share kStateKey as the XML name. SaveState and
 * LoadState tie this to the settings. LoadState and SavePath also remember the text in m_keptPath,
 * from which RestorePath selects again without the settings.
 */
#include "modules/docpalette/OpenDocTreeCtrlData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/saiData.h"
#include "datamodel/strData.h"
#include "datamodel/stringData.h"
#include "datamodel/thrData.h"
#include "db/LongKeyObj.h"
#include "db/ZTDataSetXmlReader.h"
#include "db/ZTDataSetXmlWriter.h"
#include "db/ZTObjectFactory.h"
#include "managers/proxies/ThreadingTreeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/ThreadingTree.h"
#include "modules/docpalette/OpenDocTreeLoader.h"

#include <new>

namespace open_doc_tree_ctrl_data {

using K = OpenDocTreeLoader;

// The class id picks the cast, so a key must really have the type its id stands for. Clusters and
// the all-projects node have no case here and give 0, the same value the callers use for "none".
int32_t ValueOf(const ZTDataSet2 &key) {
    switch (key.GetClassId()) {
    case K::kProjectType:
        return static_cast<const ktyKeyObj &>(key).ktykeyi;
    case K::kProject:
        return static_cast<const katKeyObj &>(key).katkeyi;
    case K::kSection:
        return static_cast<const strKeyObj &>(key).strkeyi;
    case K::kHierarchy:
        return static_cast<const hirKeyObj &>(key).hirkeyi;
    case K::kThreadingTree:
        return static_cast<const thrKeyObj &>(key).thrkeyi;
    case K::kCampaign:
        return static_cast<const saiKeyObj &>(key).saikeyi;
    default:
        return 0;
    }
}

// The first tree among the keys whose name is the text, exactly.
int32_t FindByName(ThreadingTreeMgr &trees, const ZTObjArr &keys, const ZTWString &name, thrKeyObj &found) {
    // An entry can be a loaded ThreadingTree, which is used directly, or a plain key, for which
    // the manager looks up the tree. Entries that lead to no tree are passed over. When the result
    // is 0, found keeps its old value.
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *tree = dynamic_cast<const ThreadingTree *>(keys.GetAt(i));
        const ThreadingTree *held = tree ? tree : trees.FindTree(*static_cast<const ZTDataSet2 *>(keys.GetAt(i)));
        if (held && held->GetRow().thrbezc.Compare(name) == 0) {
            found = thrKeyObj(held->GetRow().thrkeyi);
            return 1;
        }
    }
    return 0;
}

} // namespace open_doc_tree_ctrl_data

using namespace open_doc_tree_ctrl_data;

OpenDocTreeCtrlData::OpenDocTreeCtrlData(IModuleApp *app, ZTObjHashTable *nodes, OpenDocTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_app(app), m_treeLoader(loader) {}

OpenDocTreeCtrlData::~OpenDocTreeCtrlData() = default;

int32_t OpenDocTreeCtrlData::AddNodeIcons() {
    using K = OpenDocTreeLoader;
    // Pairs of node kind and icon number. The first pair that fails ends the loop with its error,
    // and the pairs before it stay registered.
    const int32_t icons[][2] = {{K::kProjectType, 20025}, {K::kCampaign, 20030},     {K::kCluster, 20935},
                                {K::kAllProjects, 20035}, {K::kProject, 20040},      {K::kSection, 20045},
                                {K::kHierarchy, 23590},   {K::kThreadingTree, 23595}};
    for (const auto &icon : icons)
        if (const int32_t rc = AddNodeIcon(icon[0], icon[1]))
            return rc;
    return 0;
}

void OpenDocTreeCtrlData::Clear() {
    // Loading has to be off before Rebuild and on again after it. While it is off, LoadChildren
    // drops its cached projects and fetches nothing; left off, later nodes would open empty.
    if (m_treeLoader)
        m_treeLoader->SetSuppressLoading(1);
    ZTDiscard(Rebuild(0, 1), "an empty tree either way");
    if (m_treeLoader)
        m_treeLoader->SetSuppressLoading(0);
}

// Walks from the selected node up to the project type, testing the kinds in the fixed order in
// which they can nest. A level that is absent is skipped and its value stays 0. Section 7 in
// project 4 under campaign 2 of type 1 gives type 1, project 4, section 7, campaign 2, and 0 for
// hierarchy and threading tree.
void OpenDocTreeCtrlData::GetSelectionContext(int32_t *projectType, int32_t *project, int32_t *section,
                                              int32_t *hierarchy, int32_t *threadingTree, int32_t *campaign) {
    int32_t values[6] = {};
    enum { Type, Project, Section, Hierarchy, Tree, Campaign };
    int32_t item = -1;
    if (SingleSelectedKey(&item)) {
        ZTTreeLB2 *tree = GetTree();
        auto kind = [&]() {
            // Items at 0 or below, and items without a key, count as kind 0. No test below takes
            // them, so the walk ends there by itself.
            const ZTDataSet2 *key = item > 0 ? GetItemKey(item) : nullptr;
            return key ? key->GetClassId() : 0;
        };
        auto take = [&](int32_t slot) {
            // The value must be read before item moves to the parent, since both use the same
            // variable.
            values[slot] = ValueOf(*GetItemKey(item));
            item = tree->GetParent(item);
        };
        if (kind() == K::kThreadingTree) {
            // The selected tree's own key is reported and the trees around it are stepped over.
            // With tree C inside B inside A selected, the result is C.
            values[Tree] = ValueOf(*GetItemKey(item));
            while (kind() == K::kThreadingTree)
                item = tree->GetParent(item);
        }
        // Hierarchy 9 inside hierarchy 5 of project 4 gives hierarchy 9, while project, section,
        // campaign and type stay 0.
        bool nested = false;
        if (kind() == K::kHierarchy) {
            take(Hierarchy);
            // Below a nested hierarchy the walk stops.
            nested = kind() == K::kHierarchy;
        }
        if (!nested) {
            if (kind() == K::kSection)
                take(Section);
            if (kind() == K::kProject)
                take(Project);
            if (kind() == K::kCampaign)
                take(Campaign);
            // The all-projects and cluster nodes have no output of their own, so they are stepped
            // over to reach the project type above them.
            if (kind() == K::kAllProjects)
                item = tree->GetParent(item);
            if (kind() == K::kCluster)
                item = tree->GetParent(item);
            if (kind() == K::kProjectType)
                take(Type);
        }
    }
    int32_t *out[6] = {projectType, project, section, hierarchy, threadingTree, campaign};
    // A caller passes null for values it does not want. The others are written in every case, with
    // 0 where nothing was found, so old contents do not survive.
    for (int32_t i = 0; i < 6; ++i)
        if (out[i])
            *out[i] = values[i];
}

// The key is written only when the kind matches. On 0 it keeps what the caller put there.
int32_t OpenDocTreeCtrlData::SelectedOfKind(int32_t kind, int32_t &key) {
    const ZTDataSet2 *selected = SingleSelectedKey();
    if (!selected || selected->GetClassId() != kind)
        return 0;
    key = ValueOf(*selected);
    return 1;
}

int32_t OpenDocTreeCtrlData::GetSelectedProjectType(int32_t &key) {
    return SelectedOfKind(K::kProjectType, key);
}
int32_t OpenDocTreeCtrlData::GetSelectedProject(int32_t &key) {
    return SelectedOfKind(K::kProject, key);
}
int32_t OpenDocTreeCtrlData::GetSelectedSection(int32_t &key) {
    return SelectedOfKind(K::kSection, key);
}
int32_t OpenDocTreeCtrlData::GetSelectedHierarchy(int32_t &key) {
    return SelectedOfKind(K::kHierarchy, key);
}
int32_t OpenDocTreeCtrlData::GetSelectedThreadingTree(int32_t &key) {
    return SelectedOfKind(K::kThreadingTree, key);
}

int32_t OpenDocTreeCtrlData::WritePath(const ZTObjArr &path, ZTString &text) {
    ZTUTF8XMLStringWriter output(text);
    return ZTDataSetXmlWriter(ZTString(kStateKey), false).Write(path, &output);
}

// Gives an empty text and 0 for a selected campaign, cluster or all-projects node, as for no
// single selection. The key filled by the tests in the condition is not used further; they serve
// only to check the kind.
int32_t OpenDocTreeCtrlData::SelectedPathText(ZTString &text) {
    int32_t key = 0;
    ZTObjArr path;
    const ZTDataSet2 *selected = SingleSelectedKey();
    const bool pathKind =
        selected && (GetSelectedProjectType(key) || GetSelectedProject(key) || GetSelectedSection(key) ||
                     GetSelectedHierarchy(key) || GetSelectedThreadingTree(key));
    // Only a selected threading tree needs its path rewritten, because the paths of the other
    // kinds hold no tree steps.
    if (pathKind && GetPathKeys(*selected, path) == 0 && selected->GetClassId() == K::kThreadingTree) {
        DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
        ZTObjArr named;
        for (int32_t i = 0; i < path.GetCount(); ++i) {
            const auto *step = static_cast<const ZTDataSet2 *>(path.GetAt(i));
            // Other steps are copied as keys, and a tree step becomes a stringData with the tree's
            // name. Type 1, project 4, hierarchy 9, tree "A", tree "B" is thus stored as three
            // keys followed by two names. A tree that cannot be looked up is left out.
            if (step->GetClassId() != K::kThreadingTree) {
                ZTDiscard(named.Add(*step), "a step not kept is not restored");
                continue;
            }
            ThreadingTree *tree = factory ? ThreadingTreeMgr(factory).FindTree(*step) : nullptr;
            if (!tree)
                continue;
            stringData name;
            name.value = tree->GetRow().thrbezc;
            ZTDiscard(named.Add(name), "a step not kept is not restored");
        }
        path.Reset(0);
        ZTDiscard(path.AddCopies(named), "a step not kept is not restored");
    }
    text = ZTString();
    return pathKind ? WritePath(path, text) : 0;
}

void OpenDocTreeCtrlData::SaveState(ZTConfig &config) {
    ZTString text;
    // An empty text is replaced by a written empty path, so that the settings are overwritten.
    // Otherwise the path of an earlier selection would stay stored and be selected next time.
    if (SelectedPathText(text) == 0 && (text.GetLength() > 0 || WritePath(ZTObjArr(), text) == 0))
        ZTDiscard(config.SetString(kStateKey, text.GetText()), "an unstored path is not restored");
}

int32_t OpenDocTreeCtrlData::SavePath(ZTConfig *config, const ZTObjArr &path) {
    // Counts as success, and both the settings and the kept path stay as they were.
    if (!config || path.GetCount() == 0)
        return 0;
    ZTString text;
    const int32_t rc = WritePath(path, text);
    if (rc != 0)
        return rc;
    // SetString reports failure by 0, the reverse of the other calls here. The kept path changes
    // only after the store worked, so it does not run ahead of the settings.
    if (config->SetString(kStateKey, text.GetText()) == 0)
        return ZTErr::ALLOCERR;
    m_keptPath = text;
    return 0;
}

void OpenDocTreeCtrlData::LoadState(ZTConfig &config) {
    ZTString text;
    ZTDiscard(config.GetString(kStateKey, text, ""), "missing: nothing to select");
    // Kept before selecting, so that RestorePath can repeat the selection later even if the nodes
    // could not be found now.
    m_keptPath = text;
    SelectText(text);
}

void OpenDocTreeCtrlData::RestorePath() {
    SelectText(m_keptPath);
}

void OpenDocTreeCtrlData::SelectPathText(const ZTString &text) {
    // Leaves m_keptPath alone, so a selection put back after a rebuild does not replace the path
    // from the settings.
    SelectText(text);
}

void OpenDocTreeCtrlData::SelectText(const ZTString &text) {
    ZTObjectFactory prototypes;
    int32_t rc = 0;
    // The reader creates the steps from these prototypes, so a key class that can occur in a
    // stored path must be listed here, stringData for tree names included. The all-projects node
    // is a LongKeyObj told apart by its class id.
    ZTDataSet2 *kinds[] = {new ktyKeyObj, new saiKeyObj, new LongKeyObj(0, K::kAllProjects),
                           new cltKeyObj, new katKeyObj, new strKeyObj,
                           new hirKeyObj, new thrKeyObj, new stringData};
    // Registering stops at the first failure. The prototypes after it were not handed to the
    // factory and are deleted here.
    for (ZTDataSet2 *prototype : kinds)
        if (rc == 0)
            rc = prototype ? prototypes.Register(prototype) : ZTErr::ALLOCERR;
        else
            delete prototype;
    if (rc != 0 || text.GetLength() == 0)
        return;
    ZTObjArr saved;
    if (ZTDataSetXmlReader(ZTString(kStateKey)).ReadText(text, &prototypes, &saved) != 0)
        return;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTObjArr path;
    thrKeyObj current;
    bool haveCurrent = false;
    for (int32_t i = 0; i < saved.GetCount(); ++i) {
        const auto *step = static_cast<const ZTDataSet2 *>(saved.GetAt(i));
        if (step->GetClassId() != stringData::kClassId) {
            ZTDiscard(path.Add(*step), "the walk stops before it");
            continue;
        }
        // A name is resolved through the step before it and through the managers. Without either
        // it is dropped.
        if (i == 0 || !factory)
            continue;
        const auto &name = static_cast<const stringData *>(step)->value;
        // The step before comes from the saved list, not from the rebuilt path, because there a
        // tree is still a name and shows which lookup applies.
        const auto *before = static_cast<const ZTDataSet2 *>(saved.GetAt(i - 1));
        ThreadingTreeMgr trees(factory);
        ZTObjArr candidates;
        thrKeyObj found;
        // After a hierarchy, the name is sought among its root trees; after another name, among
        // the subtrees of the tree found last. For hierarchy 9, "A", "B": "A" is found as 31, then
        // "B" below 31 as 44, and the path becomes 9, 31, 44. If "A" is not found, haveCurrent
        // stays false, "B" is skipped too, and the path ends at the hierarchy.
        if (before->GetClassId() == K::kHierarchy) {
            if (trees.GetRootTrees(*before, candidates, 0) == 0 && FindByName(trees, candidates, name, found)) {
                current = found;
                haveCurrent = true;
                ZTDiscard(path.Add(found), "the walk stops before it");
            }
        } else if (before->GetClassId() == stringData::kClassId && haveCurrent) {
            if (trees.GetSubTrees(current, candidates) == 0 && FindByName(trees, candidates, name, found)) {
                current = found;
                ZTDiscard(path.Add(found), "the walk stops before it");
            }
        }
    }
    ZTDiscard(SelectPath(path, nullptr), "a path found in part selects its last found node");
}
