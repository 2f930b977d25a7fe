// Commands, sequences, the global error and undo and redo per database.
//
// A command's state (ICommand slot 14) is 1 while its Do runs and 2 once it succeeded, while its
// DoNotify runs and after. Objects made and deleted while a step is open are part of the step: undo
// deletes what it made and makes again, under the same UID and with the bytes of every persistent
// implementation, what it deleted; redo does the reverse.
//
// A top-level command, or an outermost sequence, is one step. While a step is open:
//  - PreDirty copies an implementation's persisted bytes (its ReadWrite) into the step, once per
//    (database, UID, interface);
//  - DBUtils::StartCollectingInvals makes a handler attached to the database collect for the step.
// At the end of every top-level command, and of every command directly inside a sequence, each
// collecting handler's EndCollectingInvals gives a cookie (or null). A second cookie of the same
// handler in one step is merged into the first (first->Merge(second)), then the emptied second is
// deleted; the step keeps its cookies in the order their handlers first handed one over.
// A step whose command failed (non-zero result) or whose sequence was aborted is rolled back at
// once, in the order of undo, and dropped. A step without snapshots and cookies, of a command that is
// not undoable, or without a target database leaves no history; its cookies are deleted.
// Undo: (1) every snapshot restored, last first, its current bytes kept for redo; (2) every cookie's
//   Undo, last cookie first; (3) every cookie's AfterUndo, last cookie first.
// Redo: (1) the kept bytes restored, first first; (2) every cookie's Redo, first cookie first;
//   (3) every cookie's AfterRedo, first cookie first.
// A kept step, an undo and a redo mark the database modified. The lazy model changes of subjects
// (CSubject::ModelChange) are delivered once no command runs: after the scheduled commands that
// follow a top-level command or sequence, after an undo or redo, and on idle.
// A command processed while an undo or redo runs (by a plug-in command's Undo or Redo) runs inside
// that step and leaves no history of its own; it is undone by the outer command's own Undo or Redo
// running it again, so the history keeps the outer step and the redo list stays.
// A new step clears the database's redo history. Scheduled commands run, higher priority first and
// in scheduling order among equals, after every top-level command and sequence and on idle.
// Aborting an inner sequence rolls back the whole outermost step; its end then answers kCancel.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ICommandSequence.h"
#include "platform/hostsim/sdk/DBUtils.h"
#include "platform/hostsim/sdk/IInvalHandler.h"
#include "platform/hostsim/sdk/IInvalCookie.h"
#include "platform/hostsim/sdk/Command.h"

namespace hostsim {

class HostObject;
class HostDataBase;

class CommandProcessor {
public:
    static CommandProcessor &Get();
    ~CommandProcessor();

    ErrorCode Process(ICommand *command);
    void Schedule(ICommand *command, int32_t priority);
    // Runs the scheduled commands unless a step is open, then delivers the lazy model changes;
    // answers how many commands ran.
    int32_t RunScheduled();
    ICommandSequence *BeginSequence();
    ErrorCode EndSequence(ICommandSequence *sequence);
    void AbortSequence(ICommandSequence *sequence);
    bool IsStepOpen() const { return fOpen != nullptr; }

    bool Undo(IDataBase *db);
    bool Redo(IDataBase *db);
    int32_t CountUndoSteps(IDataBase *db) const;
    int32_t CountRedoSteps(IDataBase *db) const;
    // The name of the step the next undo would undo; empty when none.
    PMString GetUndoName(IDataBase *db) const;
    // Drops the database's history (it closes).
    void ForgetDataBase(IDataBase *db);
    // Drops the database's undo and redo steps; while a step is open, when it closes, that step
    // with them.
    void ClearHistory(IDataBase *db);
    // Drops the scheduled commands aimed at a database that closes: its address may be reused by
    // the next document, which they must not reach.
    void DropScheduled(IDataBase *db);

    // A test's control: commands of the class answer result without running (kCancel: cancelled);
    // kSuccess takes the control away.
    void SetClassResult(ClassID commandClass, ErrorCode result);
    // A test's fault: only the next command of the class answers result without running; the
    // ones after it run again. kSuccess takes a fault not yet used away.
    void FailNextOfClass(ClassID commandClass, ErrorCode result);

    // Interceptors see every command before it runs, in installation order; the first that answers 2
    // skips it (it counts as done, nothing of it runs) and the skip is recorded by class.
    void InstallInterceptor(ICommandInterceptor *interceptor);
    void RemoveInterceptor(ICommandInterceptor *interceptor);
    int32_t CountInterceptors() const { return static_cast<int32_t>(fInterceptors.size()); }
    std::vector<ClassID> &SkippedCommands() { return fSkipped; }

    ErrorCode GetError() const { return fError; }
    void SetError(ErrorCode code, const PMString *text);
    const PMString &GetErrorText() const { return fErrorText; }

    bool AttachInvalHandler(IDataBase *db, int32_t id, IInvalHandler *handler);
    void DetachInvalHandler(IDataBase *db, int32_t id);
    bool StartCollecting(IDataBase *db, IInvalHandler *handler);
    void PreDirty(HostObject *object, PMIID iid);

private:
    // One change of a step: an implementation's bytes (kData), or an object made (kMade) or
    // deleted (kDeleted) with the bytes of every persistent implementation it had.
    enum Kind { kData, kMade, kDeleted };
    // What a change needs only once it is undone (or, for a deletion, from the start): made on
    // demand, so that the history of a long run of commands holds no empty lists for it.
    struct Kept {
        std::vector<uint8_t> after;
        std::vector<std::pair<PMIID, std::vector<uint8_t>>> faces;
    };
    struct Snapshot {
        IDataBase *db;
        UID uid;
        PMIID iid;
        Kind kind = kData;
        ClassID cls = kInvalidClass;
        std::vector<uint8_t> before;
        std::unique_ptr<Kept> kept;
        Kept &Keep() {
            if (!kept)
                kept = std::make_unique<Kept>();
            return *kept;
        }
    };
    struct CookieEntry {
        IInvalHandler *handler;
        std::unique_ptr<IInvalCookie> cookie;
    };
    struct Step {
        uint32_t serial = 0;
        PMString name;
        IDataBase *db = nullptr;
        bool undoable = true;
        bool aborted = false;
        std::vector<Snapshot> snapshots;
        // The implementations whose bytes the step holds already (database, UID, interface).
        std::set<std::tuple<IDataBase *, UID, PMIID>> dirtied;
        std::vector<CookieEntry> cookies;
    };
    struct History {
        std::vector<std::unique_ptr<Step>> undo;
        std::vector<std::unique_ptr<Step>> redo;
    };
    struct Scheduled {
        int32_t priority;
        uint64_t order;
        ICommand *command;
    };
    class Sequence;

    CommandProcessor() = default;
    void OpenStep(const PMString &name, bool undoable);
    void EndCollecting();
    void CloseStep(bool keep);
    void ApplyUndo(Step &step);
    void ApplyRedo(Step &step);
    void RecordLife(HostDataBase *db, UID uid, ClassID cls, bool created);
    void Unmake(Snapshot &s);
    void Remake(const Snapshot &s);
    bool fReplaying = false;
    // Above 0 while Undo or Redo moves a step: the commands processed then keep no history.
    int32_t fMovingHistory = 0;
    // Whether the outermost open sequence opened the current step (not a command around it).
    bool fSequenceOwnsStep = false;

    std::unique_ptr<Step> fOpen;
    uint32_t fStepSerial = 0;
    int32_t fSequenceDepth = 0;
    std::vector<std::unique_ptr<Sequence>> fSequences;
    std::vector<IInvalHandler *> fCollecting;
    std::map<IDataBase *, std::map<int32_t, IInvalHandler *>> fHandlers;
    std::map<IDataBase *, History> fHistories;
    std::vector<IDataBase *> fPendingClears;
    std::vector<Scheduled> fScheduled;
    uint64_t fScheduleOrder = 0;
    bool fRunningScheduled = false;
    std::map<ClassID, ErrorCode> fClassResults;
    std::map<ClassID, ErrorCode> fNextClassResults;
    ErrorCode fError = kSuccess;
    PMString fErrorText;
    std::vector<ICommandInterceptor *> fInterceptors;
    std::vector<ClassID> fSkipped;
};

} // namespace hostsim
