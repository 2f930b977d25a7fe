// The contract of EditComponentHelperUI: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IEditComponentHelperUI {
public:
    virtual ~IEditComponentHelperUI() = default;
};
