// The read-only and the editing cache of one kind of template object.
#pragma once

#include <cstdint>

namespace doctemplatecaches {

// The read-only and the editing cache of one kind of template object.
struct CachePair {
    int32_t readOnly;
    int32_t editing;
    // The cache of the mode: editing when the flag is set.
    int32_t Of(int32_t editingFlag) const { return editingFlag ? editing : readOnly; }
};

} // namespace doctemplatecaches
