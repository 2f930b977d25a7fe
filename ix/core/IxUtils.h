// Process-wide utility operations of the framework.
#pragma once

#include <cstdint>

class IxUtils {
public:
    // Asks the host application to quit through the plug-in's implementation; the host's quit
    // receivers may refuse. 1 when the application will quit, 0 when refused or without a
    // plug-in implementation.
    static int32_t QuitApplication();
    // The framework always runs inside the host application.
    static int32_t IsHostAvailable() { return 1; }
};
