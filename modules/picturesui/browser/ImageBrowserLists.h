// The choice lists of the image browser's criteria rows: the search fields, the operator lists
// and which list a row takes, and the yes/no list. Keys are the codes the rows store.
#pragma once

#include "base/core/container/LBArray2.h"

#include <cstdint>

class ZTWConfig;

namespace vesk::modPict {

// Search fields that the configuration may leave out of the field list.
enum : int32_t { kFieldFullText = 31, kFieldClusters = 23, kFieldMetadataType = 30 };

// "EnableAssetIndexing" of the group "IndexedSearch" in the central configuration.
bool ReadAssetIndexing(ZTWConfig &central);

[[nodiscard]] int32_t BuildFieldList(int32_t useCluster, bool assetIndexing, LBArray2 &out);

// Lists 0 to 7; another number gives an empty list.
[[nodiscard]] int32_t MakeOperatorList(int32_t list, LBArray2 &out);
[[nodiscard]] int32_t MakeAllOperatorList(LBArray2 &out);
[[nodiscard]] int32_t MakeTextOperatorList(LBArray2 &out);
[[nodiscard]] int32_t MakeCompareOperatorList(LBArray2 &out);
[[nodiscard]] int32_t MakeEqualityOperatorList(LBArray2 &out);
[[nodiscard]] int32_t MakeDefinedOperatorList(LBArray2 &out);
[[nodiscard]] int32_t MakeExactOperatorList(LBArray2 &out);
[[nodiscard]] int32_t MakeMetadataOperatorList(LBArray2 &out);
[[nodiscard]] int32_t MakeYesNoList(LBArray2 &out);

// The operator list a row of this value kind and search field offers.
[[nodiscard]] int32_t OperatorListOfRow(int32_t valueKind, int32_t fieldKey);

} // namespace vesk::modPict
