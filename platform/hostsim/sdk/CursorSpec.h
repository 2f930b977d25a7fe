// A cursor as the host's cursor service names it: id, plug-in, file and two values.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/PMTypes.h"

struct CursorSpec {
    int32_t cursorId = 0;
    PluginID pluginId = kInvalidPlugin;
    IDFile file;
    int32_t value1 = 0;
    int32_t value2 = 0;
    bool operator==(const CursorSpec &other) const {
        return cursorId == other.cursorId && pluginId == other.pluginId && file.GetPath() == other.file.GetPath() &&
               value1 == other.value1 && value2 == other.value2;
    }
};
