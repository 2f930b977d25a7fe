/*
 * Runs commands and keeps undo histories by database. The outermost command or sequence opens a
 * step; nested ones join it. While it is open, PreDirty saves bytes about to change, RecordLife
 * notes objects made or deleted, and EndCollecting gathers the handlers' cookies. CloseStep then
 * files the step in the history or rolls it back. Undo and Redo replay steps through ApplyUndo and
 * ApplyRedo. Scheduled commands wait until no step is open. CmdUtils, ErrorUtils and DBUtils at
 * the end forward to this one object.
 */
#include "platform/hostsim/cmd/CommandProcessor.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/LazyChanges.h"
#include "platform/hostsim/runtime/ObjectBytes.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/StreamUtil.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/IInvalCookie.h"
#include "platform/hostsim/sdk/IInvalHandler.h"
#include "platform/hostsim/sdk/DBUtils.h"
#include "platform/hostsim/sdk/ICommandSequence.h"

namespace hostsim {

namespace {

std::unique_ptr<CommandProcessor> &ProcessorInstance() {
    static std::unique_ptr<CommandProcessor> instance;
    return instance;
}

// An interceptor's answer that skips the command.
constexpr int32_t kSkipCommand = 2;

// Null when the database no longer has the object; the replay then leaves that snapshot out.
HostObject *ObjectOf(IDataBase *db, UID uid) {
    // Every database of the host is a HostDataBase.
    return static_cast<HostDataBase *>(db)->GetObject(uid);
}

} // namespace

// A handle that carries only a name; depth and step are kept by the processor. The processor owns
// it and EndSequence destroys it, so the caller's pointer is dead after that.
class CommandProcessor::Sequence final : public ICommandSequence {
public:
    void SetName(const PMString &name) override { fName = name; }
    PMString GetName() const override { return fName; }

private:
    PMString fName;
};

CommandProcessor &CommandProcessor::Get() {
    auto &instance = ProcessorInstance();
    if (!instance) {
        instance.reset(new CommandProcessor());
        // The listener looks at the instance instead of calling Get, so an object made or deleted
        // after the processor is gone doesn't create a new one.
        HostDataBase::SetLifeListener([](HostDataBase *db, UID uid, ClassID cls, bool created) {
            if (ProcessorInstance())
                ProcessorInstance()->RecordLife(db, uid, cls, created);
        });
        // Steps, cookies and scheduled commands go before the plug-ins that made them.
        HostRuntime::Get().OnStop([] { ProcessorInstance().reset(); });
    }
    return *instance;
}

// Replaying makes and removes objects itself, and AbortSequence replays while its step is still
// open. Without the flag those would be recorded into the very list being replayed.
void CommandProcessor::RecordLife(HostDataBase *db, UID uid, ClassID cls, bool created) {
    if (!fOpen || fReplaying)
        return;
    Snapshot s{db, uid, kInvalidInterfaceID, created ? kMade : kDeleted, cls, {}, nullptr};
    if (created) {
        if (HostObject *object = db->GetObject(uid))
            object->SetMadeInStep(fOpen->serial);
    } else {
        // A deletion must be reported while the object still exists, because its bytes are read
        // here. Faces that have nothing to save are left out.
        if (HostObject *object = db->GetObject(uid)) {
            auto &faces = s.Keep().faces;
            for (PMIID iid : object->GetInterfaces()) {
                std::vector<uint8_t> bytes;
                if (SaveObjectBytes(*object, iid, bytes))
                    faces.emplace_back(iid, std::move(bytes));
            }
        }
    }
    fOpen->snapshots.push_back(std::move(s));
}

// Undo of a creation, redo of a deletion: the object goes, its bytes kept for the way back.
void CommandProcessor::Unmake(Snapshot &s) {
    auto *db = static_cast<HostDataBase *>(s.db);
    HostObject *object = db->GetObject(s.uid);
    if (!object)
        return;
    // The bytes are taken afresh at each removal. For an object made in the step this is the first
    // time its data is saved, and it holds everything the step wrote to it.
    auto &faces = s.Keep().faces;
    faces.clear();
    for (PMIID iid : object->GetInterfaces()) {
        std::vector<uint8_t> bytes;
        if (SaveObjectBytes(*object, iid, bytes))
            faces.emplace_back(iid, std::move(bytes));
    }
    db->RemoveUID(s.uid);
}

// The object returns under its old UID, so references to that UID hold again. When the UID can't
// be restored, no bytes are loaded.
void CommandProcessor::Remake(const Snapshot &s) {
    auto *db = static_cast<HostDataBase *>(s.db);
    if (!db->RestoreUID(s.uid, s.cls, true))
        return;
    HostObject *object = db->GetObject(s.uid);
    if (!s.kept)
        return;
    for (const auto &[iid, bytes] : s.kept->faces)
        (void)LoadObjectBytes(*object, iid, bytes);
}

CommandProcessor::~CommandProcessor() {
    // The listener goes first, so nothing that happens during the teardown reaches this object.
    // The loop then gives back the references that Schedule took.
    HostDataBase::SetLifeListener(nullptr);
    for (Scheduled &s : fScheduled)
        s.command->Release();
}

// Without a text the old one is cleared, so a text never outlasts the error it came with.
void CommandProcessor::SetError(ErrorCode code, const PMString *text) {
    fError = code;
    fErrorText = text ? *text : PMString();
}

// Forces a result for every later command of the class, until kSuccess takes the entry away again.
// FailNextOfClass does the same for one command only.
void CommandProcessor::SetClassResult(ClassID commandClass, ErrorCode result) {
    if (result == kSuccess)
        fClassResults.erase(commandClass);
    else
        fClassResults[commandClass] = result;
}

void CommandProcessor::FailNextOfClass(ClassID commandClass, ErrorCode result) {
    if (result == kSuccess)
        fNextClassResults.erase(commandClass);
    else
        fNextClassResults[commandClass] = result;
}

// Replaces the open step, so callers first check that there is none. The serial skips 0 when it
// wraps around, which leaves 0 as a value that no step has.
void CommandProcessor::OpenStep(const PMString &name, bool undoable) {
    fOpen = std::make_unique<Step>();
    if (++fStepSerial == 0)
        ++fStepSerial;
    fOpen->serial = fStepSerial;
    fOpen->name = name;
    fOpen->undoable = undoable;
}

void CommandProcessor::EndCollecting() {
    if (!fOpen)
        return;
    // The list is moved out first, so a handler that starts collecting again while it is being
    // ended enters a new list and not the one being walked.
    std::vector<IInvalHandler *> collecting = std::move(fCollecting);
    fCollecting.clear();
    for (IInvalHandler *handler : collecting) {
        std::unique_ptr<IInvalCookie> cookie(handler->EndCollectingInvals());
        if (!cookie)
            continue;
        // A step keeps one cookie a handler. A handler that collects in three commands of a
        // sequence ends with one cookie, into which two were merged. The merged cookie is deleted
        // at the end of this pass, so Merge must take over what it needs.
        auto same = std::find_if(fOpen->cookies.begin(), fOpen->cookies.end(),
                                 [&](const CookieEntry &e) { return e.handler == handler; });
        if (same != fOpen->cookies.end())
            same->cookie->Merge(cookie.get());
        else
            fOpen->cookies.push_back({handler, std::move(cookie)});
    }
}

void CommandProcessor::CloseStep(bool keep) {
    // The step leaves fOpen before anything else happens. A rollback then isn't recorded into it,
    // and the ClearHistory calls below act at once instead of being put off again.
    std::unique_ptr<Step> step = std::move(fOpen);
    if (!keep || step->aborted) {
        ApplyUndo(*step);
    } else if (step->undoable && step->db && !(step->snapshots.empty() && step->cookies.empty())) {
        // Only an undoable step with a database and a recorded change gets here; any other
        // successful step keeps its effect but leaves no history. The new step makes the undone
        // ones unreachable, so redo is emptied. It is filed under one database, the first target
        // its commands named.
        History &history = fHistories[step->db];
        history.redo.clear();
        static_cast<HostDataBase *>(step->db)->SetModified(true);
        // The set of saved faces matters only while the step is open.
        step->dirtied.clear();
        // The history keeps the step until the document closes: none of the slack of its growth.
        step->snapshots.shrink_to_fit();
        history.undo.push_back(std::move(step));
    }
    // Clears asked for during the step run now and take the step just filed with them.
    for (IDataBase *db : std::exchange(fPendingClears, {}))
        ClearHistory(db);
}

// Goes backwards because later snapshots rest on earlier ones. If a step changed an object and
// then deleted it, the object is first remade with its bytes at deletion, and then the bytes from
// before the change are loaded.
void CommandProcessor::ApplyUndo(Step &step) {
    fReplaying = true;
    for (auto it = step.snapshots.rbegin(); it != step.snapshots.rend(); ++it) {
        if (it->kind == kMade) {
            Unmake(*it);
        } else if (it->kind == kDeleted) {
            Remake(*it);
        } else if (HostObject *object = ObjectOf(it->db, it->uid)) {
            // The present bytes are kept for redo before they are overwritten. For a value changed
            // from 3 to 5, this stores 5 and loads 3, and ApplyRedo later loads the 5.
            SaveObjectBytes(*object, it->iid, it->Keep().after);
            (void)LoadObjectBytes(*object, it->iid, it->before);
        }
    }
    // Recording is possible again before the cookies run, so a command processed by a cookie gets
    // a step that can be rolled back.
    fReplaying = false;
    // All cookies undo before the first AfterUndo, which can therefore count on the whole step
    // being undone.
    for (auto it = step.cookies.rbegin(); it != step.cookies.rend(); ++it)
        it->cookie->Undo();
    for (auto it = step.cookies.rbegin(); it != step.cookies.rend(); ++it)
        it->cookie->AfterUndo();
}

// Goes forwards, and relies on the bytes that the last ApplyUndo stored. A step therefore has to
// be undone before it can be redone.
void CommandProcessor::ApplyRedo(Step &step) {
    fReplaying = true;
    for (Snapshot &s : step.snapshots) {
        if (s.kind == kMade)
            Remake(s);
        else if (s.kind == kDeleted)
            Unmake(s);
        else if (HostObject *object = ObjectOf(s.db, s.uid))
            (void)LoadObjectBytes(*object, s.iid, s.kept ? s.kept->after : std::vector<uint8_t>());
    }
    fReplaying = false;
    for (CookieEntry &e : step.cookies)
        e.cookie->Redo();
    for (CookieEntry &e : step.cookies)
        e.cookie->AfterRedo();
}

// The order of checks is: interceptors, the forced result for one command, the standing forced
// result, then the command itself. Only the last opens a step. A nested command that fails isn't
// rolled back alone; its changes stay in the open step until the outer command or sequence
// decides.
ErrorCode CommandProcessor::Process(ICommand *command) {
    if (!command) {
        SetError(kFailure, nullptr);
        return kFailure;
    }
    // Every command interface is implemented by a Command.
    auto *cmd = static_cast<Command *>(command);
    const ClassID cls = static_cast<HostObject *>(cmd->GetBoss())->GetClass();
    // A copy: an interceptor may remove itself while it is asked.
    for (ICommandInterceptor *interceptor : std::vector<ICommandInterceptor *>(fInterceptors)) {
        // A skipped command counts as a success. Its class is noted and the remaining interceptors
        // are not asked.
        if (interceptor->InterceptCommand(command) == kSkipCommand) {
            fSkipped.push_back(cls);
            SetError(kSuccess, nullptr);
            return kSuccess;
        }
    }
    // When a class has both kinds of forced result, the first command takes this one and the
    // following ones the standing result. Neither path sets up or runs the command.
    if (auto once = fNextClassResults.find(cls); once != fNextClassResults.end()) {
        const ErrorCode result = once->second;
        fNextClassResults.erase(once);
        SetError(result, nullptr);
        return result;
    }
    if (auto forced = fClassResults.find(cls); forced != fClassResults.end()) {
        SetError(forced->second, nullptr);
        return forced->second;
    }
    // Holds a reference until Process returns, so the command survives its own Do and notification
    // even if others let go of it.
    InterfacePtr<ICommand> keep(command, ICommand::kDefaultIID);
    // Do returns nothing and reports failure through the global error, so that must be clean
    // before it runs.
    SetError(kSuccess, nullptr);
    if (cmd->GetName().IsEmpty())
        cmd->SetName(cmd->CreateName());
    cmd->SetUpTarget();
    // True only when neither a command nor a sequence has a step open. Just the command that
    // opened the step may close it.
    const bool top = !fOpen;
    if (top)
        OpenStep(cmd->GetName(), cmd->IsUndoable());
    if (!fOpen->db)
        fOpen->db = cmd->GetTarget();
    cmd->SetCommandState(Command::kDoing);
    cmd->Do();
    // Read before DoNotify, so an error set by an observer doesn't turn a finished command into a
    // failed one.
    const ErrorCode result = fError;
    if (result == kSuccess)
        cmd->SetCommandState(Command::kDone);
    if (result == kSuccess)
        cmd->DoNotify();
    if (top) {
        // Cookies can be stored only while fOpen is set, so collecting ends before the step is
        // moved out or closed.
        EndCollecting();
        if (fMovingHistory > 0) {
            // Processed by an undo or redo: part of that step, with no history of its own; a
            // failure is still rolled back.
            std::unique_ptr<Step> step = std::move(fOpen);
            if (result != kSuccess || step->aborted)
                ApplyUndo(*step);
        } else {
            CloseStep(result == kSuccess);
        }
        RunScheduled();
    } else if (fSequenceDepth > 0) {
        // Inside a sequence the cookies are gathered after each command, so they follow the order
        // of the commands.
        EndCollecting();
    }
    // Notification, rollback and scheduled commands may have changed the global error, so the
    // command's own result is put back.
    SetError(result, result == kSuccess ? nullptr : &fErrorText);
    return result;
}

// Null and an interceptor already installed are ignored, so one removal is enough. Interceptors
// are asked in the order they were installed.
void CommandProcessor::InstallInterceptor(ICommandInterceptor *interceptor) {
    if (interceptor && std::find(fInterceptors.begin(), fInterceptors.end(), interceptor) == fInterceptors.end())
        fInterceptors.push_back(interceptor);
}

void CommandProcessor::RemoveInterceptor(ICommandInterceptor *interceptor) {
    fInterceptors.erase(std::remove(fInterceptors.begin(), fInterceptors.end(), interceptor), fInterceptors.end());
}

void CommandProcessor::Schedule(ICommand *command, int32_t priority) {
    if (!command)
        return;
    // The reference taken here is given back by RunScheduled, DropScheduled or the destructor,
    // whichever gets to the command.
    command->AddRef();
    fScheduled.push_back({priority, fScheduleOrder++, command});
}

int32_t CommandProcessor::RunScheduled() {
    // Process calls this method when it ends. The flag turns that inner call away, so commands
    // scheduled by a running one are picked up by the loop below and not by recursion.
    if (fRunningScheduled || fOpen)
        return 0;
    fRunningScheduled = true;
    int32_t ran = 0;
    while (!fScheduled.empty()) {
        // The highest priority runs first, and equal ones in the order they were scheduled.
        // Priorities 1, 5, 5, scheduled in that order, run as second, third, first.
        auto next = std::min_element(fScheduled.begin(), fScheduled.end(), [](const Scheduled &a, const Scheduled &b) {
            return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
        });
        // The entry is taken out before the command runs, because the command may schedule or drop
        // others and so invalidate the iterator.
        ICommand *command = next->command;
        fScheduled.erase(next);
        (void)Process(command);
        command->Release();
        ++ran;
    }
    // Reset before the flush, so commands that observers process can run what they schedule.
    fRunningScheduled = false;
    // Observers hear lazily of the model changes once no command runs.
    LazyChanges::Get().Flush();
    return ran;
}

// A sequence inside a command or another sequence shares the open step and doesn't own it. The
// handles are held by pointer, so they stay valid as the list grows.
ICommandSequence *CommandProcessor::BeginSequence() {
    if (!fOpen) {
        OpenStep(PMString(), true);
        fSequenceOwnsStep = true;
    }
    ++fSequenceDepth;
    fSequences.push_back(std::make_unique<Sequence>());
    return fSequences.back().get();
}

ErrorCode CommandProcessor::EndSequence(ICommandSequence *sequence) {
    // An unknown handle is turned away before the depth is touched, so a second end of the same
    // sequence can't close a step too early.
    auto it = std::find_if(fSequences.begin(), fSequences.end(), [&](const auto &s) { return s.get() == sequence; });
    if (it == fSequences.end()) {
        ReportFault("end of a command sequence that is not open");
        return kFailure;
    }
    // Read now, because CloseStep takes the step away.
    const bool aborted = fOpen && fOpen->aborted;
    // A sequence inside a running command leaves the command's step to the command.
    if (--fSequenceDepth == 0 && fOpen && fSequenceOwnsStep) {
        fSequenceOwnsStep = false;
        // A step opened by a sequence has no name yet and takes that of the sequence that brings
        // the depth to 0; names of inner ones are not used.
        if (fOpen->name.IsEmpty())
            fOpen->name = (*it)->GetName();
        EndCollecting();
        // A command that failed inside the sequence doesn't roll the step back; only an abort
        // does.
        CloseStep(true);
    }
    fSequences.erase(it);
    if (fSequenceDepth == 0)
        RunScheduled();
    return aborted ? kCancel : fError;
}

// Rolls back the whole open step, including what ran before this sequence began in it. The step
// stays open but marked as aborted, so changes made after this are recorded afresh and undone by
// CloseStep. A further abort in the same step only ends its sequence.
void CommandProcessor::AbortSequence(ICommandSequence *sequence) {
    if (fOpen && !fOpen->aborted) {
        EndCollecting();
        ApplyUndo(*fOpen);
        // Nothing of the step stays: its snapshots are restored, its cookies gone.
        fOpen->snapshots.clear();
        // Emptied with the snapshots, or later changes to the same faces would count as saved
        // already and be missed.
        fOpen->dirtied.clear();
        fOpen->cookies.clear();
        fOpen->aborted = true;
    }
    (void)EndSequence(sequence);
}

// Refused while a step is open, since the replay would change objects the step is still recording.
bool CommandProcessor::Undo(IDataBase *db) {
    auto it = fHistories.find(db);
    if (fOpen || it == fHistories.end() || it->second.undo.empty())
        return false;
    std::unique_ptr<Step> step = std::move(it->second.undo.back());
    it->second.undo.pop_back();
    // While this is above 0, commands processed by cookies file no steps of their own, so they
    // can't empty the redo list or add to the undo list.
    ++fMovingHistory;
    ApplyUndo(*step);
    --fMovingHistory;
    it->second.redo.push_back(std::move(step));
    // The document counts as modified even when the undo brings back its saved state.
    static_cast<HostDataBase *>(db)->SetModified(true);
    LazyChanges::Get().Flush();
    return true;
}

// The mirror of Undo: the step moves back to the undo list, and the rest of the redo list stays
// for further redos.
bool CommandProcessor::Redo(IDataBase *db) {
    auto it = fHistories.find(db);
    if (fOpen || it == fHistories.end() || it->second.redo.empty())
        return false;
    std::unique_ptr<Step> step = std::move(it->second.redo.back());
    it->second.redo.pop_back();
    ++fMovingHistory;
    ApplyRedo(*step);
    --fMovingHistory;
    it->second.undo.push_back(std::move(step));
    static_cast<HostDataBase *>(db)->SetModified(true);
    LazyChanges::Get().Flush();
    return true;
}

int32_t CommandProcessor::CountUndoSteps(IDataBase *db) const {
    auto it = fHistories.find(db);
    return it == fHistories.end() ? 0 : static_cast<int32_t>(it->second.undo.size());
}

int32_t CommandProcessor::CountRedoSteps(IDataBase *db) const {
    auto it = fHistories.find(db);
    return it == fHistories.end() ? 0 : static_cast<int32_t>(it->second.redo.size());
}

// Empty both when there is nothing to undo and when the step itself has no name.
PMString CommandProcessor::GetUndoName(IDataBase *db) const {
    auto it = fHistories.find(db);
    return it == fHistories.end() || it->second.undo.empty() ? PMString() : it->second.undo.back()->name;
}

void CommandProcessor::ClearHistory(IDataBase *db) {
    if (!db)
        return;
    // With a step open the clear waits for CloseStep, since that step would otherwise be filed
    // after it.
    if (fOpen) {
        fPendingClears.push_back(db);
        return;
    }
    if (auto it = fHistories.find(db); it != fHistories.end()) {
        // Only the lists are emptied. The map entry stays, so the iterator that Undo and Redo hold
        // across a replay remains valid.
        it->second.undo.clear();
        it->second.redo.clear();
    }
}

// Drops what is filed under the database pointer, including a waiting clear that CloseStep would
// otherwise carry out on it. Scheduled commands are left to DropScheduled.
void CommandProcessor::ForgetDataBase(IDataBase *db) {
    fHistories.erase(db);
    fHandlers.erase(db);
    std::erase(fPendingClears, db);
}

void CommandProcessor::DropScheduled(IDataBase *db) {
    if (!db)
        return;
    // A command belongs to the database when it is its target or when the first item of its list
    // lies in it.
    auto aimed = [db](const Scheduled &s) {
        const auto *cmd = static_cast<const Command *>(s.command);
        return cmd->GetTarget() == db || cmd->GetItemListReference(0).GetDataBase() == db;
    };
    // The commands that stay keep their order; the others are gathered at the end, released and
    // then erased.
    const auto dropped =
        std::stable_partition(fScheduled.begin(), fScheduled.end(), [&](const Scheduled &s) { return !aimed(s); });
    for (auto it = dropped; it != fScheduled.end(); ++it)
        it->command->Release();
    fScheduled.erase(dropped, fScheduled.end());
}

bool CommandProcessor::AttachInvalHandler(IDataBase *db, int32_t id, IInvalHandler *handler) {
    if (!db || !handler)
        return false;
    // An id already taken in this database gives false, and the handler attached first stays.
    return fHandlers[db].emplace(id, handler).second;
}

void CommandProcessor::DetachInvalHandler(IDataBase *db, int32_t id) {
    auto it = fHandlers.find(db);
    if (it == fHandlers.end())
        return;
    auto handler = it->second.find(id);
    if (handler == it->second.end())
        return;
    // Taken off the collecting list too, so EndCollecting doesn't call a handler that has been
    // detached. Cookies it gave earlier stay in their steps.
    fCollecting.erase(std::remove(fCollecting.begin(), fCollecting.end(), handler->second), fCollecting.end());
    it->second.erase(handler);
}

// Needs an open step to hold the cookie and a handler attached to this very database. A repeated
// call answers true without a second entry.
bool CommandProcessor::StartCollecting(IDataBase *db, IInvalHandler *handler) {
    if (!fOpen)
        return false;
    auto it = fHandlers.find(db);
    if (it == fHandlers.end() ||
        std::none_of(it->second.begin(), it->second.end(), [&](const auto &e) { return e.second == handler; }))
        return false;
    if (std::find(fCollecting.begin(), fCollecting.end(), handler) == fCollecting.end())
        fCollecting.push_back(handler);
    return true;
}

void CommandProcessor::PreDirty(HostObject *object, PMIID iid) {
    if (!fOpen || !object || !object->GetDataBase() || iid == kInvalidInterfaceID)
        return;
    IDataBase *db = object->GetDataBase();
    const auto key = std::make_tuple(db, object->GetUID(), iid);
    // Only the first change of a face in a step is saved. Three writes to one face leave one
    // snapshot, with the bytes from before the first.
    if (fOpen->dirtied.count(key))
        return;
    static_cast<HostDataBase *>(db)->NotifyDirty(object->GetUID(), iid);
    // Undone, the step takes an object it made away whole, and its redo makes it again with the
    // bytes it had then: the object's earlier bytes serve neither.
    if (object->GetMadeInStep() == fOpen->serial) {
        // A face that isn't persistent gets no key, so its next change is notified again.
        if (object->IsPersistent(iid))
            fOpen->dirtied.insert(key);
        return;
    }
    Snapshot snapshot{db, object->GetUID(), iid, kData, kInvalidClass, {}, nullptr};
    // When the face has no bytes to save, neither snapshot nor key is kept, and the next change
    // tries again.
    if (SaveObjectBytes(*object, iid, snapshot.before)) {
        fOpen->snapshots.push_back(std::move(snapshot));
        fOpen->dirtied.insert(key);
    }
}

} // namespace hostsim

// Commands are ordinary host objects made from their class, which is why Process can read the
// class back from the boss.
ICommand *CmdUtils::CreateCommand(ClassID commandClass) {
    return static_cast<ICommand *>(CreateObject(commandClass, ICommand::kDefaultIID));
}

ErrorCode CmdUtils::ProcessCommand(ICommand *command) {
    return hostsim::CommandProcessor::Get().Process(command);
}

void CmdUtils::ScheduleCommand(ICommand *command, int32_t priority) {
    hostsim::CommandProcessor::Get().Schedule(command, priority);
}

ICommandSequence *CmdUtils::BeginAbortableCmdSeq() {
    return hostsim::CommandProcessor::Get().BeginSequence();
}

ErrorCode CmdUtils::EndCommandSequence(ICommandSequence *sequence) {
    return hostsim::CommandProcessor::Get().EndSequence(sequence);
}

void CmdUtils::AbortCommandSequence(ICommandSequence *sequence) {
    hostsim::CommandProcessor::Get().AbortSequence(sequence);
}

ErrorCode ErrorUtils::PMGetGlobalErrorCode() {
    return hostsim::CommandProcessor::Get().GetError();
}

// Sets the same error that Process reads after Do, so this is how a command reports that it
// failed.
void ErrorUtils::PMSetGlobalErrorCode(ErrorCode code, const PMString *text) {
    hostsim::CommandProcessor::Get().SetError(code, text);
}

PMString ErrorUtils::PMGetGlobalErrorString() {
    return hostsim::CommandProcessor::Get().GetErrorText();
}

bool DBUtils::AttachInvalHandler(IDataBase *db, int32_t handlerId, IInvalHandler *handler) {
    return hostsim::CommandProcessor::Get().AttachInvalHandler(db, handlerId, handler);
}

void DBUtils::DetachInvalHandler(IDataBase *db, int32_t handlerId) {
    hostsim::CommandProcessor::Get().DetachInvalHandler(db, handlerId);
}

bool DBUtils::StartCollectingInvals(IDataBase *db, IInvalHandler *handler) {
    return hostsim::CommandProcessor::Get().StartCollecting(db, handler);
}

// Has to be called before the face is written, because PreDirty saves the bytes as they stand at
// that moment.
void HostPreDirty(IPMUnknown *boss, const IPMUnknown *face) {
    // Every object the host makes is a HostObject.
    auto *object = static_cast<hostsim::HostObject *>(boss);
    // Outside a command too: what is worked out from the model is made again after it.
    hostsim::HostDataBase::NoteModelChange();
    hostsim::CommandProcessor::Get().PreDirty(object, object->FindFace(face));
}
