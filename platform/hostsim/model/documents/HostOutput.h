// Output of the headless host around the plug-in's commands: the command processor's face on the
// session (interceptors), the workspace's draw options (0x1C8), the SWF export command 0x20504,
// which this host cannot carry out: it writes nothing and fails with "unsupported", and a story's
// list of text frames (0x23C) that the text-link signal's stories are read through.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostTypes.h"

namespace hostsim {

class ImplementationTable;

class HostOutput {
public:
    // What the workspace's draw-options setters were given, in order ("options", "first=N",
    // "second=N", "third=N").
    static std::vector<std::string> &DrawOptionCalls();
    static DrawOptionsRecord GetDrawOptions();
    // Every run of the SWF export command: its item list, its resolution and whether a stream came.
    struct SwfRun {
        UIDList items;
        int32_t resolution = 0;
        bool stream = false;
    };
    static std::vector<SwfRun> &SwfRuns();
    static void Reset();
};

void RegisterOutputImplementations(ImplementationTable &table);

} // namespace hostsim
