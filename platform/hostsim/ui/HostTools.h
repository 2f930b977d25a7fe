// The tools of the headless host: the active tool of each tool type, which tools draw new page
// items, and the tracker register that names the tracker class a pair of classes runs (a tool's
// drag in the layout view is the pair (0x1D003, tool class)). Both are faces of the session: the
// tool manager (0x128) sends change 0x141 on protocol 0x128 through the session's subject when
// the active tool changes; the tracker register is 0x134. Made on first use, gone with the session.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/hostsim/sdk/PMTypes.h"

namespace hostsim {

class ImplementationTable;
class ClassTable;

namespace ui {

class HostTools {
public:
    static HostTools &Get();
    static void Reset();

    ClassID GetActiveTool(ClassID toolType) const;
    // Sends the change every time, as a pick in the tool box does; true when the tool differs.
    bool SetActiveTool(ClassID toolType, ClassID toolClass);
    static bool IsCreationTool(ClassID toolClass);

    bool IsTrackerRegistered(ClassID first, ClassID second) const;
    ClassID GetTracker(ClassID first, ClassID second) const;
    void Unregister(ClassID first, ClassID second);
    void Register(ClassID first, ClassID second, ClassID tracker);

private:
    std::map<ClassID, ClassID> fActive;
    std::map<std::pair<ClassID, ClassID>, ClassID> fTrackers;
};

} // namespace ui

void RegisterToolImplementations(ImplementationTable &table);
void AddToolClasses(ClassTable &classes);
// After a load: every plug-in class answering ITrackerRegister registers its trackers with the
// session's tracker register.
void RegisterTrackersAfterLoad();

} // namespace hostsim
