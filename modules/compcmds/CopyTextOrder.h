// The order of the copy texts in a copy-text box: the keys of their marks in text order, the
// copy texts of other project variants taken out, and the marked ranges moved into the order the
// database gives, each range with its marks intact.
#pragma once

#include "modules/compcmds/CopyTextStory.h"

#include <cstdint>
#include <vector>

class CopyTextOrder {
public:
    // The keys of the component marks from the story's start, in text order.
    [[nodiscard]] static int32_t CollectKeys(CopyTextStory &story, std::vector<komKeyObj> &keys);
    // From the last key to the first: a key of a project variant (not 0) other than the
    // document's loses its first copy text in the story and leaves the list.
    [[nodiscard]] static int32_t RemoveOtherVariants(CopyTextStory &story, std::vector<komKeyObj> &keys,
                                                     int32_t documentVariant);
    // Moves the marked ranges so that their component keys (komkeyi) follow the order given.
    // A key of the order that no mark carries is passed over.
    [[nodiscard]] static int32_t Rearrange(CopyTextStory &story, const std::vector<int32_t> &order);
};
