// The choice lists of the image browser's criteria rows: the search fields, the operator lists
// and which list a row takes, and the yes/no list. Keys are the codes the rows store.
#pragma once

#include "base/core/container/LBArray2.h"

#include <cstdint>
#include <utility>
#include <vector>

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

// The keywords (word, key) of an asset type as read, with the read's result: rows keyed 0 are
// left out, the rest sorted by text ignoring case. A list left empty holds "-" (key 0) and
// hides the read's failure; otherwise the failure comes back with the words read so far. The
// edition without criteria has none.
[[nodiscard]] int32_t MakeKeywordList(const std::vector<std::pair<ZTWString, int32_t>> &words, int32_t readResult,
                                      bool dunkaEdition, LBArray2 &out);
// "global" (key 0) first, then the clusters in the order given.
[[nodiscard]] int32_t MakeClusterList(const std::vector<std::pair<ZTWString, int32_t>> &clusters, LBArray2 &out);

// The operator list a row of this value kind and search field offers.
[[nodiscard]] int32_t OperatorListOfRow(int32_t valueKind, int32_t fieldKey);

} // namespace vesk::modPict
