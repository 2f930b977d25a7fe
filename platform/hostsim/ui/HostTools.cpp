/*
 * Keeps the session's tool state in one object made on demand: active tools, tool box entries and
 * tracker classes by class pair. ToolManager and TrackerRegister are thin interfaces over that
 * object, and AddToolClasses puts them on the session class. After a load, two functions create
 * the registrar objects that classes offer and let them register their tools and trackers. The
 * state is deleted when the runtime stops, so a reference from HostTools::Get must not be kept
 * beyond that.
 */
#include "platform/hostsim/ui/HostTools.h"

#include <algorithm>

#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CTool.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"

namespace hostsim {

namespace ui {

namespace {

HostTools *gTools = nullptr;

// The host's tools that draw new page items: the frame, shape, line, pen, pencil and type tools.
constexpr ClassID kCreationTools[] = {0x901,  0x905,   0xB01,   0x2302,  0x2307,  0x5002,
                                      0x500C, 0x1460C, 0x1850B, 0x18510, 0x3F801, 0x1D303};

} // namespace

// The stop handler is added only when an object is made. After a Reset the next call therefore
// starts with empty maps and adds a handler for the new object.
HostTools &HostTools::Get() {
    if (!gTools) {
        gTools = new HostTools;
        HostRuntime::Get().OnStop([] { Reset(); });
    }
    return *gTools;
}

// May run with nothing made, since deleting null does nothing; clearing the pointer lets Get make
// a new object.
void HostTools::Reset() {
    delete gTools;
    gTools = nullptr;
}

ClassID HostTools::GetActiveTool(ClassID toolType) const {
    auto it = fActive.find(toolType);
    return it == fActive.end() ? kInvalidClass : it->second;
}

// The comparison has to come before the map is written, or it would always find the tools equal. A
// type without an entry reads as kInvalidClass, so the first pick of a tool returns true and the
// same pick again returns false, while both send the change.
bool HostTools::SetActiveTool(ClassID toolType, ClassID toolClass) {
    // Picking the active tool again is a tool change too.
    const bool changed = GetActiveTool(toolType) != toolClass;
    // Stored before the change goes out, so that an observer asking for the active tool during
    // Change gets the new one.
    fActive[toolType] = toolClass;
    IPMUnknown *session = GetExecutionContextSession();
    InterfacePtr<IActiveToolRegistry> manager(session, IActiveToolRegistry::kDefaultIID);
    // Without a subject on the session the tool is still set, only nobody is told.
    if (InterfacePtr<ISubject> subject{session, ISubject::kDefaultIID})
        subject->Change(hostid::kChangeClass_141, hostid::kProtocol_128, manager.get());
    return changed;
}

// Looks only in the fixed list above; a tool added to the tool box does not become a creation tool
// by that.
bool HostTools::IsCreationTool(ClassID toolClass) {
    return std::find(std::begin(kCreationTools), std::end(kCreationTools), toolClass) != std::end(kCreationTools);
}

// A class has at most one entry. Registering it again overwrites the entry in place, so its
// position in the box stays; a new class goes to the end.
void HostTools::AddToToolBox(const ToolBoxEntry &entry) {
    for (ToolBoxEntry &e : fToolBox) {
        if (e.cls == entry.cls) {
            e = entry;
            return;
        }
    }
    fToolBox.push_back(entry);
}

// Tests for the key, not the value: a pair registered with kInvalidClass counts as registered,
// though GetTracker answers the same for it as for a missing pair.
bool HostTools::IsTrackerRegistered(ClassID first, ClassID second) const {
    return fTrackers.count({first, second}) != 0;
}

// The order of the two classes matters: (0x1D003, 0x901) and (0x901, 0x1D003) are different keys.
ClassID HostTools::GetTracker(ClassID first, ClassID second) const {
    auto it = fTrackers.find({first, second});
    return it == fTrackers.end() ? kInvalidClass : it->second;
}

void HostTools::Unregister(ClassID first, ClassID second) {
    fTrackers.erase({first, second});
}

// A later registration for the same pair replaces the tracker class of the earlier one.
void HostTools::Register(ClassID first, ClassID second, ClassID tracker) {
    fTrackers[{first, second}] = tracker;
}

} // namespace ui

namespace {

class ToolManager final : public CPMUnknown<IActiveToolRegistry> {
public:
    using CPMUnknown<IActiveToolRegistry>::CPMUnknown;
    ClassID GetActiveTool(ClassID toolType) const override { return ui::HostTools::Get().GetActiveTool(toolType); }
    void SetActiveTool(ClassID toolType, ClassID toolClass) override {
        (void)ui::HostTools::Get().SetActiveTool(toolType, toolClass);
    }
    bool16 IsCreationTool(ClassID toolClass) const override { return ui::HostTools::IsCreationTool(toolClass); }
    void RegisterTool(ITool *tool, int32_t arg2, int32_t arg3, ClassID parentTool, int32_t arg5, RsrcID iconId,
                      PluginID plugIn) override {
        // A null tool is ignored and leaves the tool box as it was.
        if (!tool)
            return;
        ui::ToolBoxEntry entry;
        entry.cls = ::GetClass(tool);
        entry.name = tool->GetName();
        entry.type = tool->GetToolType();
        // The cast gives null for a tool not derived from CTool, and the entry then keeps
        // kInvalidWidgetID.
        if (const auto *base = dynamic_cast<const CTool *>(tool))
            entry.widget = base->GetWidgetID();
        entry.parent = parentTool;
        entry.icon = iconId;
        entry.plugIn = plugIn;
        // parentTool sits between these arguments and has its own field, so arg5 lands at index 2.
        entry.values[0] = arg2;
        entry.values[1] = arg3;
        entry.values[2] = arg5;
        ui::HostTools::Get().AddToToolBox(entry);
    }
};

class TrackerRegister final : public CPMUnknown<ITrackerPairRegistry> {
public:
    using CPMUnknown<ITrackerPairRegistry>::CPMUnknown;
    bool16 IsTrackerRegistered(ClassID first, ClassID second) const override {
        return ui::HostTools::Get().IsTrackerRegistered(first, second);
    }
    ClassID QueryTracker(ClassID first, ClassID second) const override {
        return ui::HostTools::Get().GetTracker(first, second);
    }
    void UnregisterTracker(ClassID first, ClassID second) override { ui::HostTools::Get().Unregister(first, second); }
    void RegisterTracker(ClassID first, ClassID second, ClassID tracker) override {
        ui::HostTools::Get().Register(first, second, tracker);
    }
};

} // namespace

// The register is fetched once and handed to each registrar; without it no registrar is created.
void RegisterTrackersAfterLoad() {
    IPMUnknown *session = GetExecutionContextSession();
    InterfacePtr<ITrackerPairRegistry> trackers(session, ITrackerPairRegistry::kDefaultIID);
    if (!trackers)
        return;
    HostRuntime &rt = HostRuntime::Get();
    for (ClassID cls : rt.Classes().ClassesOf(0)) {
        // Asked of the class first, so that no object is made of a class without the interface.
        if (!GetObjectModelInstance()->ClassHasInterface(cls, ITrackerRegister::kDefaultIID))
            continue;
        InterfacePtr<ITrackerRegister> registrar(
            static_cast<ITrackerRegister *>(CreateObject(cls, ITrackerRegister::kDefaultIID)));
        if (registrar)
            registrar->Register(trackers.get());
    }
}

// Registrars get no argument here, unlike those for trackers. The result is dropped, so one that
// reports failure does not keep the following ones from running.
void RegisterToolsAfterLoad() {
    HostRuntime &rt = HostRuntime::Get();
    for (ClassID cls : rt.Classes().ClassesOf(0)) {
        if (!GetObjectModelInstance()->ClassHasInterface(cls, IToolRegister::kDefaultIID))
            continue;
        InterfacePtr<IToolRegister> registrar(
            static_cast<IToolRegister *>(CreateObject(cls, IToolRegister::kDefaultIID)));
        if (registrar)
            (void)registrar->Register();
    }
}

void RegisterToolImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ToolManager, IActiveToolRegistry>(hostid::kImpl_7F12C2, "ToolManager"), 0);
    table.Add(MakeFactoryRecord<TrackerRegister, ITrackerPairRegistry>(hostid::kImpl_7F12C3, "TrackerRegister"), 0);
}

void AddToolClasses(ClassTable &classes) {
    HostRuntime::ResetAtEveryStart(&ui::HostTools::Reset);
    ClassEdit session;
    session.addIn = true;
    session.cls = hostid::kClass_7F0001;
    // Each interface id is paired with the implementation id used in RegisterToolImplementations;
    // change the two places together.
    session.interfaces = {{hostid::kInterface_128, hostid::kImpl_7F12C2},
                          {hostid::kInterface_134, hostid::kImpl_7F12C3}};
    classes.Apply(session, 0);
}

} // namespace hostsim
