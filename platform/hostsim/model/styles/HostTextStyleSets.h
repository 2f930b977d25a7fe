// The command that readies a workspace's text styles of one kind before a set of them is put
// (class 0x225 with its data 0x235: the strand class 0x236 for paragraph or 0x235 for character
// styles, a style and overrides). This host keeps a record of every run, in order, so that what a
// caller ran can be looked at; it changes no style.
#pragma once

#include <vector>

#include "platform/hostsim/sdk/PMTypes.h"

class IDataBase;

namespace hostsim {

class ImplementationTable;

class HostTextStyleSets {
public:
    struct Run {
        IDataBase *db;
        UID workspace;
        ClassID kind;
        UID style;
    };
    static const std::vector<Run> &Runs();
    static void ClearRuns();
};

void RegisterTextStyleSetImplementations(ImplementationTable &table);

} // namespace hostsim
