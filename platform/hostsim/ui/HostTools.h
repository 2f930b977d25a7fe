// The tools of the headless host: the active tool of each tool type, which tools draw new page
// items, and the tracker register that names the tracker class a pair of classes runs (a tool's
// drag in the layout view is the pair (0x1D003, tool class)). Both are faces of the session: the
// tool manager (0x128) sends change 0x141 on protocol 0x128 through the session's subject when
// the active tool changes; the tracker register is 0x134. Made on first use, gone with the session.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

namespace hostsim {

class ImplementationTable;
class ClassTable;

namespace ui {

// A tool in the tool box as its registration gave it.
struct ToolBoxEntry {
    ClassID cls = kInvalidClass;
    PMString name;
    ClassID type = kInvalidClass;
    WidgetID widget = kInvalidWidgetID; // from the tool's widget when it is a CTool
    ClassID parent = kInvalidClass;
    RsrcID icon = 0;
    PluginID plugIn = kInvalidPlugin;
    int32_t values[3] = {0, 0, 0}; // the registration's further values, as given
};

class HostTools {
public:
    static HostTools &Get();
    static void Reset();

    ClassID GetActiveTool(ClassID toolType) const;
    // Sends the change every time, as a pick in the tool box does; true when the tool differs.
    bool SetActiveTool(ClassID toolType, ClassID toolClass);
    static bool IsCreationTool(ClassID toolClass);

    void AddToToolBox(const ToolBoxEntry &entry);
    const std::vector<ToolBoxEntry> &GetToolBox() const { return fToolBox; }

    bool IsTrackerRegistered(ClassID first, ClassID second) const;
    ClassID GetTracker(ClassID first, ClassID second) const;
    void Unregister(ClassID first, ClassID second);
    void Register(ClassID first, ClassID second, ClassID tracker);

private:
    std::map<ClassID, ClassID> fActive;
    std::vector<ToolBoxEntry> fToolBox;
    std::map<std::pair<ClassID, ClassID>, ClassID> fTrackers;
};

} // namespace ui

void RegisterToolImplementations(ImplementationTable &table);
void AddToolClasses(ClassTable &classes);
// After a load: every plug-in class answering ITrackerRegister registers its trackers with the
// session's tracker register.
void RegisterTrackersAfterLoad();
// After a load: every plug-in class answering IToolRegister registers its tools.
void RegisterToolsAfterLoad();

} // namespace hostsim
