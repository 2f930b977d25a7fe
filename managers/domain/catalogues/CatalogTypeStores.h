// The object stores of a catalogue type's graph, by object-manager id, and the lookups over
// them that the catalogue-type manager and the catalogue-type creator share.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/proxies/ObjectMgr.h"

#include <cstdint>

namespace catalogtypestores {

constexpr int32_t kCatalogTypes = 4628;
constexpr int32_t kVariantTypes = 4629;
constexpr int32_t kElementTypes = 4631;
constexpr int32_t kArticleTypes = 4632;
constexpr int32_t kAttributeTypes = 4633;
constexpr int32_t kTrees = 4658;
constexpr int32_t kEditingTrees = 4659;
constexpr int32_t kRasterSizes = 4660;
constexpr int32_t kRasterCategories = 4661;
constexpr int32_t kAssignments = 4670;
constexpr int32_t kEditingAssignments = 4671;
constexpr int32_t kGrids = 4682;
constexpr int32_t kClusters = 4710;

// The trees a catalogue type owns: master type 3 with detail type 7 (read only); detail type 8
// marks the editing ones.
constexpr int16_t kTypeMaster = 3;
constexpr int16_t kTypeTrees = 7;
constexpr int16_t kEditingTypeTrees = 8;

// The object the store holds under the key, as the class asked for; null otherwise.
template <class Object> Object *Held(ZTUnknown *context, int32_t store, const ZTObject &key) {
    return dynamic_cast<Object *>(ObjectMgr(context, store).Find(key));
}

} // namespace catalogtypestores
