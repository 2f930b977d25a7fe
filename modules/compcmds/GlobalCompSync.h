// The decisions of synchronising a global component's placement from another variant's open
// document: whether a component is touched at all, what is done with it, below which component it
// goes, and how the component marks of a copy-text box's two stories are merged.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

// A component's first page item in one of the two documents.
struct GlobalSyncSide {
    int32_t templateKey = 0;           // the component slug's template; 0 without page items
    int32_t imageKeys[2] = {0, 0};     // the image slug of the first item
};

// The gate: a global image component goes on only with an image link and the same non-empty image
// on both sides; then only placements of the same component template are synchronised.
[[nodiscard]] bool GlobalSyncGateAllows(int32_t type, bool global, int32_t imageLink, const GlobalSyncSide &source,
                                        const GlobalSyncSide &target);

enum class GlobalSyncAction { None, Align, Remove, AlignAndAdd };

// What one component's synchronisation does: a global component held on one side only is touched
// only when its element exists in both project variants.
[[nodiscard]] GlobalSyncAction ChooseGlobalSyncAction(bool sourceHolds, bool targetHolds, bool global,
                                                      bool elementInBothVariants);

// The component (from the stacking order, lowest first) whose target items a component is placed
// below: the first one above it that the target holds; 0 with none.
[[nodiscard]] int32_t GlobalSyncAnchor(const std::vector<int32_t> &stackingOrder, int32_t component,
                                       const std::function<bool(int32_t)> &targetHolds);

// A component mark in a copy-text box story: component number, project variant (0: global) and
// the mark's text position.
struct SyncMark {
    int32_t component = 0;
    int32_t variant = 0;
    int32_t position = 0;
};

struct SyncKey {
    int32_t component = 0;
    int32_t variant = 0;
    bool operator==(const SyncKey &other) const { return component == other.component && variant == other.variant; }
};

// A local key names the target's row: its project variant becomes the target's; a global key stays.
[[nodiscard]] SyncKey SyncKeyForTarget(const SyncKey &key, int32_t targetVariant);

// Without the database's stacking order: the component the walk up the source document's stacking
// order (the placements above the component, lowest first, one entry per page item) reaches first
// that the target holds, keyed for the target; component 0 with none. The component's own items and
// components already visited are passed over.
[[nodiscard]] SyncKey GlobalSyncWalkAnchor(const std::vector<SyncKey> &sourceAbove, int32_t component,
                                           int32_t targetVariant, const std::function<bool(const SyncKey &)> &targetHolds);

// Where a merged key's text comes from.
enum class SyncTextFrom { Source, Target, Stored };

struct SyncMergePlan {
    std::map<int32_t, int32_t> source; // counted marks of the source story: number to text position
    std::map<int32_t, int32_t> target; // staying marks of the target story: number to text position
    std::set<int32_t> local;           // numbers counted or staying with a project variant
    std::vector<SyncKey> dropped;              // taken out of the target's variant file
    std::vector<SyncKey> keys;                 // the merged story's components, before ordering
};

// What the merge asks of the database: whether a component row exists, and whether a component's
// element exists in a project variant.
struct SyncMergeLookup {
    std::function<bool(int32_t component, int32_t variant)> exists;
    std::function<bool(int32_t component, int32_t variant)> elementIn;
};

// Plans the merge of the source story (the new frame's) into the target story (the old frame's).
[[nodiscard]] SyncMergePlan PlanGlobalSyncMerge(const std::vector<SyncMark> &sourceMarks,
                                                const std::vector<SyncMark> &targetMarks, int32_t sourceVariant,
                                                int32_t targetVariant, const SyncMergeLookup &lookup);

// Where the text of one key of the ordered list is taken from.
[[nodiscard]] SyncTextFrom GlobalSyncTextFrom(const SyncMergePlan &plan, const SyncKey &key);
