// Gives the Java bridges the settings of their virtual machine.
#pragma once

#include "services/java/JniConfig.h"

namespace zentavia {

class IZTjniConfigurator {
public:
    virtual ~IZTjniConfigurator() = default;
    // Fills the caller's record and returns it.
    virtual JniConfig &GetConfig(JniConfig &config) = 0;
};

} // namespace zentavia
