// Making and processing commands and sequences, and marking persistent data as about to change.
#pragma once

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/ICommandSequence.h"

class CmdUtils {
public:
    // A new command of the command class (counted), or null when the class has no command interface.
    static ICommand *CreateCommand(ClassID commandClass);
    // Runs the command: 0, the command's error, or kCancel (2) when it was cancelled. The caller keeps
    // its reference.
    [[nodiscard]] static ErrorCode ProcessCommand(ICommand *command);
    // Runs the command later: after the current top-level command or on idle, higher priority first,
    // equal priorities in the order scheduled. Takes a reference of its own.
    static void ScheduleCommand(ICommand *command, int32_t priority);
    static ICommandSequence *BeginAbortableCmdSeq();
    // Ends the sequence; its changes stay as one step. Answers the global error code.
    [[nodiscard]] static ErrorCode EndCommandSequence(ICommandSequence *sequence);
    // Ends the sequence rolling back every change made since it began.
    static void AbortCommandSequence(ICommandSequence *sequence);
};

// Marks the implementation's persistent data as about to change: its bytes are copied into the open
// undo step once per step (CPMUnknown::PreDirty calls it).
void HostPreDirty(IPMUnknown *boss, const IPMUnknown *face);
