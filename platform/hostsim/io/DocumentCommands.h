// The document commands the plug-in runs by class: new (made by the document utility 0x16309 with
// its data 0xE16), open 0xE05 (data 0x730B) and rename 0xE09 (name data 0x1007).
#pragma once

#include <cstdint>

namespace hostsim {

// What the last new-document command was given, for the tests to read.
struct NewDocumentSettings {
    int32_t first = -1;
    double width = 0, height = 0;
    bool wide = false;
    double margins[4] = {0, 0, 0, 0};
    int32_t pageCount = 0;
    int32_t last = -1;
};

class DocumentCommands {
public:
    static const NewDocumentSettings &GetLastNewDocument();
    // The application's two switches (0x8C55) as the last open command saw them, and as they are.
    static bool GetSwitchesAtLastOpen(bool &first, bool &second);
    static void GetSwitches(bool &first, bool &second);
    static void SetSwitches(bool first, bool second);
};

} // namespace hostsim
