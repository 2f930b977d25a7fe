// The dated automation log of a run: the user's local application-data folder, "zentavia", "CS",
// and a name from the local date and time to the minute (ZI6_Automat_20240307_0905.log). The
// engine's log and the report writer take the name from here, so both mean the same file.
#pragma once

#include <cstdint>

class ZTWPath;

class AutomatLogPath {
public:
    // The path for the current local time, with its folders created: 0, or the folder's error.
    [[nodiscard]] static int32_t Make(ZTWPath &out);
};
