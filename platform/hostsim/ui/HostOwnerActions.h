// The host's own action components that own the actions the plug-in guards (select, cut, copy,
// paste, arrange, group, ...): here each records what it is asked, and the states it reports
// come from what a test set, so that a test sees when an action reached its owner.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/hostsim/sdk/PMTypes.h"

namespace hostsim {

class ImplementationTable;
class ClassTable;

namespace ui {

struct OwnerCall {
    ClassID owner = kInvalidClass;
    bool perform = false;          // PerformAction; else UpdateActionStates
    std::vector<ActionID> actions; // the performed action, or the rows of the state list
};

class HostOwnerActions {
public:
    static HostOwnerActions &Get();
    static void Reset();

    // The owner classes (one component implementation serves them all).
    static const std::vector<ClassID> &OwnerClasses();

    // The state an owner reports for the action (the row's state unchanged when not set).
    void SetState(ActionID action, int16_t state) { fStates[action] = state; }
    const int16_t *FindState(ActionID action) const;
    void Record(OwnerCall call) { fCalls.push_back(std::move(call)); }
    std::vector<OwnerCall> TakeCalls();

private:
    std::map<ActionID, int16_t> fStates;
    std::vector<OwnerCall> fCalls;
};

} // namespace ui

void RegisterOwnerActionImplementations(ImplementationTable &table);
void AddOwnerActionClasses(ClassTable &classes);

} // namespace hostsim
