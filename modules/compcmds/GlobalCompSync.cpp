/*
 * Makes the synchronising decisions as plain functions: they read only their arguments and the
 * callbacks passed in, and change no document or database themselves. The gate and the action
 * choice work on one component, and the two anchor searches find what it goes below, one from a
 * list of numbers and the other from keys. The merge plan sorts the marks of two stories into
 * maps, and GlobalSyncTextFrom later reads those maps to find where a key's text comes from.
 */
#include "modules/compcmds/GlobalCompSync.h"

#include "modules/compcmds/ComponentKinds.h"

#include <algorithm>

bool GlobalSyncGateAllows(int32_t type, bool global, int32_t imageLink, const GlobalSyncSide &source,
                          const GlobalSyncSide &target) {
    // Other kinds and local image components skip the image test and are judged by the template
    // alone.
    if (type == CompKind::Asset && global) {
        if (imageLink == 0)
            return false;
        // Only the first image key must be non-zero; the second may be 0 as long as both sides
        // agree. Keys {12, 0} against {12, 0} pass, {12, 0} against {12, 3} do not.
        if (source.imageKeys[0] == 0 || source.imageKeys[0] != target.imageKeys[0] ||
            source.imageKeys[1] != target.imageKeys[1])
            return false;
    }
    return source.templateKey == target.templateKey;
}

GlobalSyncAction ChooseGlobalSyncAction(bool sourceHolds, bool targetHolds, bool global, bool elementInBothVariants) {
    // This has to come before the tests below, which would otherwise add or remove a global
    // component whose element one of the variants lacks.
    if (sourceHolds != targetHolds && global && !elementInBothVariants)
        return GlobalSyncAction::None;
    if (sourceHolds)
        return targetHolds ? GlobalSyncAction::Align : GlobalSyncAction::AlignAndAdd;
    return GlobalSyncAction::Remove;
}

int32_t GlobalSyncAnchor(const std::vector<int32_t> &stackingOrder, int32_t component,
                         const std::function<bool(int32_t)> &targetHolds) {
    // The search starts behind the component itself. With the order 4, 7, 9, 2, component 7 and a
    // target holding 4 and 2, it asks for 9, then returns 2; 4 lies lower and is not asked about.
    auto it = std::find(stackingOrder.begin(), stackingOrder.end(), component);
    if (it == stackingOrder.end())
        return 0;
    for (++it; it != stackingOrder.end(); ++it)
        if (*it != component && targetHolds(*it))
            return *it;
    return 0;
}

SyncKey SyncKeyForTarget(const SyncKey &key, int32_t targetVariant) {
    return {key.component, key.variant != 0 ? targetVariant : 0};
}

SyncKey GlobalSyncWalkAnchor(const std::vector<SyncKey> &sourceAbove, int32_t component, int32_t targetVariant,
                             const std::function<bool(const SyncKey &)> &targetHolds) {
    // Seeding the list with the component keeps it from becoming its own anchor. The list compares
    // numbers only, so a component with several page items is asked about once: {5, 3}, {5, 3},
    // {8, 0} with target variant 6 asks for {5, 6}, then {8, 0}.
    std::vector<int32_t> visited = {component};
    for (const SyncKey &next : sourceAbove) {
        if (std::find(visited.begin(), visited.end(), next.component) != visited.end())
            continue;
        const SyncKey key = SyncKeyForTarget(next, targetVariant);
        if (targetHolds(key))
            return key;
        visited.push_back(next.component);
    }
    return {};
}

SyncMergePlan PlanGlobalSyncMerge(const std::vector<SyncMark> &sourceMarks, const std::vector<SyncMark> &targetMarks,
                                  int32_t sourceVariant, int32_t targetVariant, const SyncMergeLookup &lookup) {
    SyncMergePlan plan;
    for (const SyncMark &mark : sourceMarks) {
        // A local mark needs a row in the target variant. A global one needs its global row and,
        // besides that, its element in the target variant.
        const bool local = mark.variant != 0;
        const bool counts = local ? lookup.exists(mark.component, targetVariant)
                                  : lookup.exists(mark.component, 0) && lookup.elementIn(mark.component, targetVariant);
        if (!counts)
            continue;
        // emplace keeps an entry that is already there, so a number marked twice keeps the
        // position of its first mark.
        plan.source.emplace(mark.component, mark.position);
        if (local)
            plan.local.insert(mark.component);
    }
    // This loop relies on the finished source map. A global target mark stays only if the source
    // story lacks it and its element is missing from the source variant, so that the source could
    // not have shown it. A local one stays if the source has the number too, or if the source
    // variant has no row for it.
    for (const SyncMark &mark : targetMarks) {
        const bool inSource = plan.source.count(mark.component) != 0;
        bool stays;
        if (mark.variant == 0)
            stays = !inSource && lookup.exists(mark.component, 0) && !lookup.elementIn(mark.component, sourceVariant);
        else
            stays = inSource || !lookup.exists(mark.component, sourceVariant);
        if (!stays) {
            plan.dropped.push_back({mark.component, mark.variant});
            continue;
        }
        plan.target.emplace(mark.component, mark.position);
        if (mark.variant != 0)
            plan.local.insert(mark.component);
    }
    // Both loops together give each number one key. If 5 is global in the source and local in the
    // target, it is in both maps and in local: this loop skips it and the next adds {5,
    // targetVariant}. If it is global on both sides, the target mark was dropped and only {5, 0}
    // is added here.
    for (const auto &entry : plan.source) {
        const bool local = plan.local.count(entry.first) != 0;
        if (!local)
            plan.keys.push_back({entry.first, 0});
        else if (plan.target.count(entry.first) == 0)
            plan.keys.push_back({entry.first, targetVariant});
    }
    for (const auto &entry : plan.target)
        plan.keys.push_back({entry.first, plan.local.count(entry.first) != 0 ? targetVariant : 0});
    return plan;
}

// A local key is not read from the source story, even when its number is marked there: without a
// staying target mark it falls through to Stored.
SyncTextFrom GlobalSyncTextFrom(const SyncMergePlan &plan, const SyncKey &key) {
    if (key.variant == 0 && plan.source.count(key.component) != 0)
        return SyncTextFrom::Source;
    if (plan.target.count(key.component) != 0)
        return SyncTextFrom::Target;
    return SyncTextFrom::Stored;
}
