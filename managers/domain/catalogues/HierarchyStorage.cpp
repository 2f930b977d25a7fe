// Loading the hierarchy stores from the database and saving the editing stores back. A load
// reads everything before it stores anything, so that a failed read leaves the stores as they
// were; a save hands every change to the object-save manager in one call (one transaction) and
// settles the stores only after it succeeded.
#include "managers/domain/catalogues/HierarchyMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "managers/domain/catalogues/HierarchyStores.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/SaveObjectMgr.h"
#include "managers/values/HierarchyAssignment.h"

#include <set>

using namespace hierarchystores;

// --- loading

int32_t HierarchyMgrImpl::StoreLoaded(const ZTObjArr &nodes, const ZTObjArr &assignments, int32_t edit) {
    ZTUnknown *context = Registry();
    // A node or assignment already held stays as it is, with its changes.
    auto kept = [](int32_t rc) { return rc == ZTErr::HSH_DUPKEY ? 0 : rc; };
    int32_t rc = 0;
    for (int32_t i = 0; i < nodes.GetCount() && rc == 0; ++i) {
        const auto &row = *static_cast<const hirData *>(nodes.GetAt(i));
        rc = kept(AddToStore(context, NodeStoreId(edit), hirKeyObj(row.hirkeyi, row.hirvarkeyi),
                             new HierarchyTree(context, row, edit), 0));
    }
    for (int32_t i = 0; i < assignments.GetCount() && rc == 0; ++i) {
        const auto &row = *static_cast<const ohzData *>(assignments.GetAt(i));
        rc = kept(AddToStore(context, AssignmentStoreId(edit), AssignmentKeyOf(row),
                             new HierarchyAssignment(context, row, edit), 0));
    }
    return rc;
}

int32_t HierarchyMgrImpl::LoadHierarchiesOfMaster(int32_t master, int16_t masterType, int16_t detailType,
                                                  int32_t edit) {
    ZTObjArr nodes, assignments;
    int32_t rc = ClientHirMgr(Registry()).LoadByMaster(master, masterType, detailType, nodes);
    if (rc == 0)
        rc = ClientOhzMgr(Registry()).LoadByHirMaster(master, masterType, detailType, assignments);
    return rc ? rc : StoreLoaded(nodes, assignments, edit);
}

int32_t HierarchyMgrImpl::LoadHierarchiesOfType(int16_t masterType, int16_t detailType, int32_t edit) {
    ZTObjArr nodes, assignments;
    int32_t rc = ClientHirMgr(Registry()).LoadByTypes(masterType, detailType, nodes);
    if (rc == 0)
        rc = ClientOhzMgr(Registry()).LoadByHirTypes(masterType, detailType, assignments);
    return rc ? rc : StoreLoaded(nodes, assignments, edit);
}

int32_t HierarchyMgrImpl::LoadGlobalHierarchy(int32_t edit) {
    ZTObjArr nodes;
    const int32_t rc = ClientHirMgr(Registry()).LoadTopNodes(nodes);
    return rc ? rc : StoreLoaded(nodes, ZTObjArr(), edit);
}

int32_t HierarchyMgrImpl::LoadAssignmentsOfHierarchies(const ZTObjArr &nodes, int32_t edit) {
    ZTObjArr assignments;
    const int32_t rc = ClientOhzMgr(Registry()).LoadObjectPairsByHirList(nodes, assignments);
    return rc ? rc : StoreLoaded(ZTObjArr(), assignments, edit);
}

// --- saving

namespace {

// The pending changes of one save and what the stores lose once it is written.
struct SaveLists {
    ZTObjArr inserts, updates, removals;
    ZTObjArr dropped; // deleted before they were ever stored: nothing to write, only to forget
};

} // namespace

int32_t HierarchyMgrImpl::SaveHierarchies(const HierarchySelector &selector, int16_t detailType, int32_t edit) {
    ZTUnknown *context = Registry();
    SaveLists lists;
    // Nodes of the master type (and master), deleted ones included: a deletion is written too.
    ZTObjArr keys;
    int32_t rc = NodeStore(context, edit).Select(selector, keys, 0);
    std::set<NodeId> gone;
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const auto &key = *static_cast<const hirKeyObj *>(keys.GetAt(i));
        const HierarchyTree *node = StoredNode(context, key, edit);
        if (!node)
            continue;
        switch (node->GetState()) {
        case hierarchystores::kModified:
            rc = lists.updates.Add(node->GetData());
            break;
        case hierarchystores::kNew:
            rc = lists.inserts.Add(node->GetData());
            break;
        case hierarchystores::kDeleted:
            gone.insert({key.hirkeyi, key.hirvarkeyi});
            rc = (node->GetStateBeforeDeletion() == hierarchystores::kNew ? lists.dropped : lists.removals).Add(key);
            break;
        default:
            break;
        }
    }

    // Assignments of the detail type in every tree of the store pair, and whatever is filed
    // under a node that goes, so that no assignment outlives its node in the database.
    ZTObjArr ofType, filed;
    HierarchyAssignSelector typeSelector(detailType);
    typeSelector.SetIncludeDeleted(1);
    if (rc == 0)
        rc = AssignmentStore(context, edit).Select(typeSelector, ofType, 0);
    for (auto node = gone.begin(); node != gone.end() && rc == 0; ++node) {
        HierarchyAssignSelector under(hirKeyObj(node->first, node->second), node->second);
        under.SetIncludeDeleted(1);
        ZTObjArr more;
        rc = AssignmentStore(context, edit).Select(under, more, 0);
        for (int32_t i = 0; i < more.GetCount() && rc == 0; ++i)
            rc = filed.Add(*more.GetAt(i));
    }
    // An assignment belongs to the node of its own variant where there is one, else to the
    // node of variant 0.
    auto ownerGone = [&](const ohzKeyObj &key) {
        NodeId owner{key.ohzhirkeyi, key.ohzvarkeyi};
        if (owner.second != 0 && !StoredNode(context, hirKeyObj(owner.first, owner.second), edit))
            owner.second = 0;
        return gone.count(owner) > 0;
    };
    std::set<AssignmentId> seen;
    auto collect = [&](const ZTObjArr &candidates, bool onlyUnderGoneNodes) {
        int32_t result = 0;
        for (int32_t i = 0; i < candidates.GetCount() && result == 0; ++i) {
            const auto &key = *static_cast<const ohzKeyObj *>(candidates.GetAt(i));
            HierarchyAssignment *assignment = StoredAssignment(context, key, edit);
            const bool orphan = ownerGone(key);
            if (!assignment || (onlyUnderGoneNodes && !orphan) || !seen.insert(IdOf(key)).second)
                continue;
            const int32_t state = assignment->GetState().GetState();
            const int32_t before = state == hierarchystores::kDeleted ? assignment->GetSavedState().GetState() : state;
            if (state == hierarchystores::kDeleted || orphan)
                result = (before == hierarchystores::kNew ? lists.dropped : lists.removals).Add(key);
            else if (state == hierarchystores::kModified)
                result = lists.updates.Add(assignment->GetRow());
            else if (state == hierarchystores::kNew)
                result = lists.inserts.Add(assignment->GetRow());
        }
        return result;
    };
    if (rc == 0)
        rc = collect(ofType, false);
    if (rc == 0)
        rc = collect(filed, true);
    if (rc)
        return rc;

    if (lists.inserts.GetCount() > 0 || lists.updates.GetCount() > 0 || lists.removals.GetCount() > 0)
        rc = SaveObjectMgr(context, objectlifecycle::kSaveObjects)
                 .SaveObjects(lists.inserts, lists.updates, lists.removals);
    if (rc)
        return rc;

    // Written: the stored objects are unchanged again, and what was deleted leaves the stores.
    for (ZTObjArr *written : {&lists.inserts, &lists.updates}) {
        for (int32_t i = 0; i < written->GetCount(); ++i) {
            if (const auto *row = dynamic_cast<const hirData *>(written->GetAt(i))) {
                if (HierarchyTree *node = StoredNode(context, hirKeyObj(row->hirkeyi, row->hirvarkeyi), edit))
                    node->State().SetState(hierarchystores::kUnchanged);
            } else if (const auto *row = dynamic_cast<const ohzData *>(written->GetAt(i))) {
                if (HierarchyAssignment *assignment = StoredAssignment(context, AssignmentKeyOf(*row), edit))
                    assignment->GetState().SetState(hierarchystores::kUnchanged);
            }
        }
    }
    for (const ZTObjArr *forgotten : {&lists.removals, &lists.dropped}) {
        for (int32_t i = 0; i < forgotten->GetCount(); ++i) {
            const ZTObject &key = *forgotten->GetAt(i);
            if (const auto *node = dynamic_cast<const hirKeyObj *>(&key)) {
                m_deletedBy.erase({node->hirkeyi, node->hirvarkeyi});
                NodeStore(context, edit).Remove(key);
            } else {
                AssignmentStore(context, edit).Remove(key);
            }
        }
    }
    return 0;
}

int32_t HierarchyMgrImpl::SaveHierarchiesOfMaster(int32_t master, int16_t masterType, int16_t detailType,
                                                  int32_t edit) {
    HierarchySelector nodes(master, masterType, detailType, 1);
    nodes.SetIncludeDeleted(1);
    return SaveHierarchies(nodes, detailType, edit);
}

int32_t HierarchyMgrImpl::SaveHierarchiesOfType(int16_t masterType, int16_t detailType, int32_t edit) {
    HierarchySelector nodes(masterType, detailType, 1);
    nodes.SetIncludeDeleted(1);
    return SaveHierarchies(nodes, detailType, edit);
}
