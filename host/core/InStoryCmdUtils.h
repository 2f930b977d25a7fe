// Builders of the host commands that chain story frames.
#pragma once

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;

class InStoryCmdUtils {
public:
    // Runs the host's link command over [first, second]: second follows first in its thread.
    // The runner's result; 0x90002 when the command cannot be made.
    [[nodiscard]] static int32_t LinkItems(const IxUIDRef &first, const IxUIDRef &second);
    // Links each element after the previous one, in list order; the first error ends it.
    [[nodiscard]] static int32_t LinkItemList(const IxUIDRefList &items);
};
