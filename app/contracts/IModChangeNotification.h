// The contract of ModChangeNotification: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModChangeNotification {
public:
    virtual ~IModChangeNotification() = default;
};
