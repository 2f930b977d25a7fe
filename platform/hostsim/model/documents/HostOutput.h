// Output of the headless host around the plug-in's commands: the command processor's face on the
// session (interceptors), the workspace's draw options (0x1C8), the SWF export command 0x20504,
// which writes a movie of one empty white frame per spread or page in its list to the stream it
// is given (uncompressed, the stage as large as the largest of them), and a story's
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
    // Every run of the SWF export command: its item list, its resolution, whether a stream came,
    // the stage it wrote (twips) and whether the movie was written whole.
    struct SwfRun {
        UIDList items;
        int32_t resolution = 0;
        bool stream = false;
        uint32_t stageWidth = 0, stageHeight = 0;
        bool written = false;
    };
    static std::vector<SwfRun> &SwfRuns();
    // Faults for tests: the next that many runs fail before writing anything, as a full disk
    // would. 0: none.
    static int32_t &SwfFaults();
    static void Reset();
};

void RegisterOutputImplementations(ImplementationTable &table);

} // namespace hostsim
