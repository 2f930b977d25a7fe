// Which placed components the automatic grouping puts together: the kinds the configuration
// names, and within one element, kind and scope the sets of candidates that share a grouping
// text (the name up to its first "_"; for pictures the image key) and a layer.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ZTKeyArr;

// One component that may be grouped, with what decides its group.
struct AutoGroupCandidate {
    int32_t component = 0;
    int32_t element = 0;
    IxUIDRef layer;
    ZTWString name;
    int32_t link = 0; // komlf1i: a picture's image key
};

// The kinds of a comma-separated configuration value: each field that is exactly "1" to "5", once.
[[nodiscard]] int32_t ParseAutoGroupKinds(const ZTWString &value, ZTKeyArr &kinds);

// The sets of candidates (indexes, in candidate order) to put into one group each: per element,
// the candidates of one grouping text, split by layer; only sets of two or more.
std::vector<std::vector<size_t>> AutoGroupSets(const std::vector<AutoGroupCandidate> &candidates, int32_t kind);
