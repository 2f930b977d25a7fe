#include "ix/objects/IxSessionSettings.h"

IxSessionSettings &IxSettings() {
    // The one session of the process; made on first use, so start-up order does not matter.
    static IxSessionSettings settings;
    return settings;
}
