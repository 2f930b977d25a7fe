#include "base/core/object/ZTSessionSettings.h"

ZTSessionSettings &ZTSettings() {
    // The one session of the process; made on first use, so start-up order does not matter.
    static ZTSessionSettings settings;
    return settings;
}
