// Printing with given settings: the set-print-data command (0xA2C) copies print data into the
// document's own (0xA15 of the document); the print command (0xA3F) runs a print job with a copy of
// the document's print data, on the pages its page selection names. With an output file the job
// writes PostScript of those pages into it; without one the headless printer records the print.
// The flag byte 0 is a user's print: the print dialog comes first, and its Cancel cancels the command.
// The session's print presets (0xBD01) are objects of the session database. At session start they
// come from the profile: the file "print-presets.tsv" in the folder VESK_HOSTSIM_PROFILE names (none
// without the setting), one line each, "preset <TAB> name", in list order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hostsim/io/HostPrint.h"

namespace hostsim {

class HostPrintCommands {
public:
    struct Run {
        HostPrint::Job job;
        uint8_t flags = 0;
        std::u16string preset; // the preset's name, empty without one
        bool cancelled = false; // the print dialog was cancelled: nothing printed
    };
    // The flag byte of a user's print, which shows the print dialog.
    static constexpr uint8_t kUserPrintFlags = 0;
    // The print commands run since the last reset, the ones that failed too.
    static const std::vector<Run> &Runs();
    static void Reset();
    // A new preset of that name at the end of the session's list; false when the name is empty or taken.
    static bool AddPreset(const std::u16string &name);
    // The profile file the presets load from; empty without the setting.
    static std::string ProfileFile();
    // The preset names the profile file lists, in order; lines the host cannot read are left out.
    static std::vector<std::u16string> ReadProfilePresets();
};

} // namespace hostsim
