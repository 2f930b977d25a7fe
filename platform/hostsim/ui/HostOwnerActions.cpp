/*
 * Implements one action component that is registered under a whole list of owner classes and
 * records each request it gets. State queries are answered from a shared table filled through
 * SetState, and every call goes into a shared log that TakeCalls empties. Table and log live in a
 * single instance made on first use and dropped when the runtime stops or starts.
 */
#include "platform/hostsim/ui/HostOwnerActions.h"

#include <utility>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IActionStateList.h"

namespace hostsim {

namespace ui {

namespace {

HostOwnerActions *gOwners = nullptr;

} // namespace

HostOwnerActions &HostOwnerActions::Get() {
    if (!gOwners) {
        gOwners = new HostOwnerActions;
        // Registered each time an instance is made, since Reset leaves none behind and a later Get
        // builds a new one.
        HostRuntime::Get().OnStop([] { Reset(); });
    }
    return *gOwners;
}

void HostOwnerActions::Reset() {
    delete gOwners;
    gOwners = nullptr;
}

const std::vector<ClassID> &HostOwnerActions::OwnerClasses() {
    static const std::vector<ClassID> classes = {0x10F,  0x180A, 0x1D08D, 0x1D093, 0x5D02,
                                                 0x5F0C, 0xE115, 0x10504, 0x1BB07, 0x1D322};
    return classes;
}

// Null means that no state was set, which differs from a set state of 0. The pointer goes into the
// map and dies with Reset.
const int16_t *HostOwnerActions::FindState(ActionID action) const {
    auto it = fStates.find(action);
    return it == fStates.end() ? nullptr : &it->second;
}

std::vector<OwnerCall> HostOwnerActions::TakeCalls() {
    return std::exchange(fCalls, {});
}

} // namespace ui

namespace {

class OwnerComponent final : public CPMUnknown<IActionComponent> {
public:
    using CPMUnknown::CPMUnknown;
    void UpdateActionStates(IPMUnknown *, IActionStateList *list, const PMPoint &, IControlView *) override {
        if (!list)
            return;
        // All owners share this code, so the object's class is what tells them apart in the log.
        // One update gives one record holding all its rows, even for an empty list.
        ui::OwnerCall call{::GetClass(this), false, {}};
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            const ActionID action = list->GetActionAt(i);
            call.actions.push_back(action);
            if (const int16_t *state = ui::HostOwnerActions::Get().FindState(action))
                list->SetStateAt(i, *state);
        }
        ui::HostOwnerActions::Get().Record(std::move(call));
    }
    void PerformAction(IPMUnknown *, ActionID action, const PMPoint &, IControlView *) override {
        ui::HostOwnerActions::Get().Record({::GetClass(this), true, {action}});
    }
};

} // namespace

void RegisterOwnerActionImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<OwnerComponent, IActionComponent>(hostid::kImpl_7F12C4, "OwnerComponent"), 0);
}

void AddOwnerActionClasses(ClassTable &classes) {
    HostRuntime::ResetAtEveryStart(&ui::HostOwnerActions::Reset);
    for (ClassID cls : ui::HostOwnerActions::OwnerClasses())
        classes.Apply({false, cls, "OwnerActionComponent", {{IActionComponent::kDefaultIID, hostid::kImpl_7F12C4}}}, 0);
}

} // namespace hostsim
