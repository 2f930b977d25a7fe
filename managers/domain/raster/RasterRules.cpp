// The placement-rule assignments (roz) and the relations (rkr) of a raster component, read as
// row copies and replaced as change states in the editing stores.
#include "managers/domain/raster/RasterMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "managers/domain/raster/RasterStores.h"
#include "managers/objects/RasterComponent.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"
#include "managers/values/RasterComponentRelationSelector.h"
#include "managers/values/RuleAssignmentSelector.h"

#include <vector>

using namespace rasterstores;

namespace raster_rules {

constexpr int16_t kKinds[] = {RasterMgrImpl::kPlacementRule, RasterMgrImpl::kCopyTextRule, RasterMgrImpl::kAssetRule};

// The component's assignments of the three kinds in that order, each kind sorted.
int32_t SelectAssignments(ZTUnknown *context, int32_t store, int32_t component, int32_t includeDeleted,
                          std::vector<PlacementRuleAssignment *> &out) {
    out.clear();
    for (int16_t kind : kKinds) {
        RuleAssignmentSelector selector(rkpKeyObj(component), kind);
        selector.includeDeleted = includeDeleted;
        ZTObjArr keys;
        if (const int32_t rc = SelectKeys(context, store, selector, keys, 1))
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (auto *assignment = rasterstores::Held<PlacementRuleAssignment>(context, store, *keys.GetAt(i)))
                out.push_back(assignment);
    }
    return 0;
}

bool IsDeleted(PlacementRuleAssignment *assignment) {
    return assignment->GetState().GetState() == rasterstores::kDeleted;
}

// A placement rule is one per rule; copy-text and asset rules are one per rule and object.
bool Matches(const rozData &row, int16_t kind, int32_t rule, int32_t object) {
    return row.rozmtys == kind && row.rozprukeyi == rule &&
           (kind == RasterMgrImpl::kPlacementRule || row.rozobjkeyi == object);
}

rozKeyObj KeyOf(const rozData &row) {
    return rozKeyObj(row.rozmaskeyi, row.rozmtys, row.rozprukeyi, row.rozobjkeyi, row.rozvarkeyi);
}

// The row as a new assignment of the editing store; an assignment already held under its key
// (one deleted before) is taken back instead of a second one.
int32_t AddAssignment(ZTUnknown *context, const rozData &row) {
    const rozKeyObj key = KeyOf(row);
    if (auto *held =
            rasterstores::Held<PlacementRuleAssignment>(context, PlacementRuleAssignment::kEditingStore, key)) {
        if (IsDeleted(held))
            held->SetDeleted(0);
        held->SetNumber(row.roznums);
        return 0;
    }
    auto *assignment = new PlacementRuleAssignment(context, row, 1);
    if (!assignment)
        return ZTErr::ALLOCERR;
    assignment->GetState().Change(rasterstores::kNew);
    return AddToStore(context, PlacementRuleAssignment::kEditingStore, key, assignment, 0);
}

} // namespace raster_rules

using namespace raster_rules;

int32_t RasterMgrImpl::GetRuleAssignments(const rkpKeyObj &key, ZTObjArr &rows, int32_t edit) {
    rows.Reset(0);
    std::vector<PlacementRuleAssignment *> found;
    int32_t rc = SelectAssignments(Registry(), StoreOf<PlacementRuleAssignment>(edit), key.rkpkeyi, 0, found);
    for (size_t i = 0; rc == 0 && i < found.size(); ++i)
        rc = rows.Add(found[i]->GetRow());
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t RasterMgrImpl::SetRuleAssignments(const rkpKeyObj &key, const ZTKeyArr &rules, const ZTKeyArr &objects,
                                          const ZTKeyArr &kinds) {
    const int32_t count = rules.GetCount();
    if (objects.GetCount() != count || kinds.GetCount() != count)
        return 0;
    std::vector<PlacementRuleAssignment *> current;
    if (const int32_t rc =
            SelectAssignments(Registry(), PlacementRuleAssignment::kEditingStore, key.rkpkeyi, 1, current))
        return rc;
    auto matchesEntry = [&](const rozData &row, int32_t j) {
        return Matches(row, int16_t(kinds.GetAt(j)), rules.GetAt(j), objects.GetAt(j));
    };
    for (PlacementRuleAssignment *assignment : current) {
        bool listed = false;
        for (int32_t j = 0; j < count && !listed; ++j)
            listed = matchesEntry(assignment->GetRow(), j);
        if (listed && IsDeleted(assignment)) {
            // Listed again: it is written anew.
            assignment->GetState().SetState(rasterstores::kUnchanged);
            assignment->GetState().Change(rasterstores::kNew);
        } else if (!listed && !IsDeleted(assignment)) {
            assignment->SetDeleted(1);
        }
    }
    int32_t rc = 0;
    for (int32_t j = 0; j < count && rc == 0; ++j) {
        const int16_t kind = int16_t(kinds.GetAt(j));
        const int16_t number = kind == kAssetRule ? 0 : int16_t(j + 1);
        PlacementRuleAssignment *found = nullptr;
        for (PlacementRuleAssignment *assignment : current)
            if (!IsDeleted(assignment) && matchesEntry(assignment->GetRow(), j)) {
                found = assignment;
                break;
            }
        if (found && found->GetRow().rozobjkeyi == objects.GetAt(j)) {
            if (kind != kAssetRule)
                found->SetNumber(number);
            continue;
        }
        rozData row;
        if (found) {
            // A placement rule that now names another object: the old assignment goes, a copy
            // with the new object comes.
            found->SetDeleted(1);
            rc = (row = found->GetRow());
        } else {
            row.Clear();
            row.rozmaskeyi = key.rkpkeyi;
            row.rozmtys = kind;
            row.rozprukeyi = rules.GetAt(j);
        }
        row.rozobjkeyi = objects.GetAt(j);
        row.rozvarkeyi = 0;
        row.roznums = number;
        if (rc == 0)
            rc = AddAssignment(Registry(), row);
    }
    return rc;
}

int32_t RasterMgrImpl::HasComponentRelations(const rafKeyObj &key, int32_t edit) {
    ZTObjArr components;
    if (SelectComponentsOfElement(key, components, edit) != 0)
        return 0;
    ObjectMgr relations(Registry(), StoreOf<RasterComponentRelation>(edit));
    for (int32_t i = 0; i < components.GetCount(); ++i)
        if (relations.AnyMatches(RasterComponentRelationSelector(*static_cast<const rkpKeyObj *>(components.GetAt(i)))))
            return 1;
    return 0;
}

int32_t RasterMgrImpl::GetComponentRelations(const rkpKeyObj &key, ZTObjArr &rows, int32_t edit,
                                             int32_t includeDeleted) {
    rows.Reset(0);
    const int32_t store = StoreOf<RasterComponentRelation>(edit);
    RasterComponentRelationSelector selector(key);
    selector.includeDeleted = includeDeleted;
    ZTObjArr keys;
    int32_t rc = SelectKeys(Registry(), store, selector, keys, 1);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const auto *relation = rasterstores::Held<RasterComponentRelation>(Registry(), store, *keys.GetAt(i)))
            rc = rows.Add(relation->GetRow());
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t RasterMgrImpl::SetComponentRelations(const rkpKeyObj &key, const ZTObjArr &rows) {
    const int32_t store = RasterComponentRelation::kEditingStore;
    RasterComponentRelationSelector selector(key);
    selector.includeDeleted = 1;
    ZTObjArr keys;
    int32_t rc = SelectKeys(Registry(), store, selector, keys, 0);
    if (rc)
        return rc;
    auto given = [&](int32_t component, int16_t type) -> const rkrData * {
        for (int32_t j = 0; j < rows.GetCount(); ++j) {
            const auto *row = dynamic_cast<const rkrData *>(rows.GetAt(j));
            if (row && row->rkrrkpkeyi == component && row->rkrtyps == type)
                return row;
        }
        return nullptr;
    };
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        auto *relation = rasterstores::Held<RasterComponentRelation>(Registry(), store, *keys.GetAt(i));
        if (!relation)
            continue;
        const rkrData &row = relation->GetRow();
        if (given(row.rkrrkpkeyi, row.rkrtyps)) {
            if (relation->GetState() == rasterstores::kDeleted)
                relation->SetState(rasterstores::kModified);
            else if (relation->GetState() == kNothing)
                // Made and dropped in this session: wanted again, it is still to be inserted.
                relation->SetState(rasterstores::kNew);
        } else {
            relation->ChangeState(rasterstores::kDeleted);
        }
    }
    for (int32_t j = 0; j < rows.GetCount() && rc == 0; ++j) {
        const auto *wanted = dynamic_cast<const rkrData *>(rows.GetAt(j));
        if (!wanted)
            continue;
        const rkrKeyObj relationKey(wanted->rkrrkpkeyi, wanted->rkrtyps);
        if (auto *relation = rasterstores::Held<RasterComponentRelation>(Registry(), store, relationKey)) {
            if (relation->GetState() != rasterstores::kDeleted)
                relation->SetReference(wanted->rkrrefi);
            continue;
        }
        rkrData row;
        row.Clear();
        row.rkrrkpkeyi = wanted->rkrrkpkeyi;
        row.rkrtyps = wanted->rkrtyps;
        row.rkrrefi = wanted->rkrrefi;
        row.rkrflgi = 0;
        auto *relation = new RasterComponentRelation(Registry(), row, 1);
        if (!relation)
            return ZTErr::ALLOCERR;
        relation->SetState(rasterstores::kNew);
        rc = AddToStore(Registry(), store, relationKey, relation, 0);
    }
    return rc;
}
