// What fills the framework's box traversal slot (IxBoxScanerHostSlot): the host's spreads,
// masters, item kinds and stories.
#pragma once

#include "ix/objects/IxBoxScanerHost.h"

IxBoxScanerHost InBoxScanerRoutines();
