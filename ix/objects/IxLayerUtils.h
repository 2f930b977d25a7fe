// The document's target layer as the placing operations check it.
#pragma once

#include <cstdint>

class IxUIDRef;

class IxLayerUtils {
public:
    // 1 when the layer the document reports as its target (its active layer) is locked; 0
    // otherwise, also without the host.
    static int32_t IsTargetLayerLocked(const IxUIDRef &document);
};
