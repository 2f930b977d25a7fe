// Making and processing commands, sequences, the global error, and the inval handlers through which a
// database's undo reaches what the host does not store itself.
#pragma once

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

// A sequence of commands that is one undo step; aborting it rolls every change of it back.
class ICommandSequence {
public:
    virtual void SetName(const PMString &name) = 0;
    virtual PMString GetName() const = 0;

protected:
    ~ICommandSequence() = default;
};

class CmdUtils {
public:
    // A new command of the command class (counted), or null when the class has no command interface.
    static ICommand *CreateCommand(ClassID commandClass);
    // Runs the command: 0, the command's error, or kCancel (2) when it was cancelled. The caller keeps
    // its reference.
    static ErrorCode ProcessCommand(ICommand *command);
    // Runs the command later: after the current top-level command or on idle, higher priority first,
    // equal priorities in the order scheduled. Takes a reference of its own.
    static void ScheduleCommand(ICommand *command, int32_t priority);
    static ICommandSequence *BeginAbortableCmdSeq();
    // Ends the sequence; its changes stay as one step. Answers the global error code.
    static ErrorCode EndCommandSequence(ICommandSequence *sequence);
    // Ends the sequence rolling back every change made since it began.
    static void AbortCommandSequence(ICommandSequence *sequence);
};

class ErrorUtils {
public:
    static ErrorCode PMGetGlobalErrorCode();
    static void PMSetGlobalErrorCode(ErrorCode code, const PMString *text = nullptr);
    static PMString PMGetGlobalErrorString();
};

// The undo record of one step of one handler. The host owns a cookie it was handed and deletes it
// when the step leaves the history. Slot order: destructor, merge, undo, after-undo, redo, after-redo.
class IInvalCookie {
public:
    virtual ~IInvalCookie() = default;
    // Takes over the other cookie's records; the host deletes the emptied other cookie.
    virtual void Merge(IInvalCookie *other) = 0;
    virtual void Undo() = 0;
    virtual void AfterUndo() = 0;
    virtual void Redo() = 0;
    virtual void AfterRedo() = 0;
};

// Collects what a database cannot undo by itself. Slot order: destructor, end of collection (the
// cookie of the step or null), the handler id, two notifications.
class IInvalHandler {
public:
    virtual ~IInvalHandler() = default;
    virtual IInvalCookie *EndCollectingInvals() = 0;
    virtual int32_t GetHandlerId() const = 0;
    virtual void Notify1() {}
    virtual void Notify2() {}
};

class DBUtils {
public:
    // Registers the handler with the database under its id; false when the id is taken.
    static bool AttachInvalHandler(IDataBase *db, int32_t handlerId, IInvalHandler *handler);
    static void DetachInvalHandler(IDataBase *db, int32_t handlerId);
    // Starts collecting for the handler until the current step ends; false outside a step or when
    // the handler is not attached to the database.
    static bool StartCollectingInvals(IDataBase *db, IInvalHandler *handler);
};

// Marks the implementation's persistent data as about to change: its bytes are copied into the open
// undo step once per step (CPMUnknown::PreDirty calls it).
void HostPreDirty(IPMUnknown *boss, const IPMUnknown *face);
