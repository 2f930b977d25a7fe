// The contract of ModMobileUI: what other subsystems call on it.
#pragma once

#include <cstdint>

class IxUIDRef;

class IModMobileUI {
public:
    virtual ~IModMobileUI() = default;

    // Before a database document is stored: every overlay frame is measured into its link (and
    // placed pinboard pictures without one get their overlay link), then the frames go.
    [[nodiscard]] virtual int32_t StoreOverlaysForSave(const IxUIDRef &document) = 0;
};
