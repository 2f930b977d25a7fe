#include "host/ui/snapshots/InSnapShotRoutines.h"

#include "host/ui/snapshots/InSnapShotUtils.h"

IxSnapShotHost InSnapShotUtilsRoutines() {
    IxSnapShotHost host;
    host.snapshotItem = &InSnapShotUtils::SnapshotItem;
    host.snapshotItems = &InSnapShotUtils::SnapshotItems;
    host.snapshotTextRange = &InSnapShotUtils::SnapshotTextRange;
    host.snapshotItemScaled = &InSnapShotUtils::SnapshotItemScaled;
    return host;
}
