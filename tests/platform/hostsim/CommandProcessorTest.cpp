/*
 * Checks how the command processor turns commands into undo steps, using a small counter object
 * whose value shows which changes are in force. A test command sets the counter, and may report an
 * error or start an inval handler collecting; the handler then supplies a cookie that runs on undo
 * and redo. The commands and cookies write to one shared log, so tests can compare the order of
 * events as well as the final value. The fixture registers the classes, then makes a bare database
 * holding one counter, and removes that database's history from the shared processor before
 * destroying it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ICommandSequence.h"
#include "platform/hostsim/sdk/DBUtils.h"
#include "platform/hostsim/sdk/IInvalHandler.h"
#include "platform/hostsim/sdk/IInvalCookie.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "tests/platform/hostsim/TestCounter.h"
#include "tests/support/HostDriver.h"

namespace CommandProcessorTest {

using testsupport::HostDriver;

// Shared by the commands, the cookies and the tests. It lasts longer than one test, so SetUp
// clears it, and some tests clear it again before the part they compare.
std::vector<std::string> gLog;

using hostsimtest::Counter;
using hostsimtest::ITestValue;

// Sets the counter of its first item to its value; fails with its error when that is set.
class SetCounterCmd final : public Command {
public:
    using Command::Command;
    void Do() override {
        // Logged before anything else, so the log shows whether a command ran at all, even one
        // that fails afterwards.
        gLog.push_back("do " + std::to_string(fValue));
        // Works on the first entry of the item list, so the command needs a list with at least one
        // item before it is processed.
        InterfacePtr<ITestValue> counter(
            static_cast<ITestValue *>(GetTarget()->Instantiate(GetItemListReference(0)[0], ITestValue::kDefaultIID)));
        // The value is changed before the error is raised, so a failing command leaves a real
        // change to roll back.
        counter->Set(fValue);
        // Without a handler the command adds no cookie, and its step rests on the snapshot alone.
        if (fHandler)
            DBUtils::StartCollectingInvals(GetTarget(), fHandler);
        // Do returns nothing, so failure is reported through the global error code, and
        // ProcessCommand returns that code to the caller.
        if (fError)
            ErrorUtils::PMSetGlobalErrorCode(fError);
    }
    PMString CreateName() override { return PMString("Set counter"); }
    int32_t fValue = 0;
    ErrorCode fError = kSuccess;
    // Borrowed from the test, which must keep the handler alive while the command can run.
    IInvalHandler *fHandler = nullptr;
};

// A cookie that logs its operations with the value it sees in the counter at that moment.
class LogCookie final : public IInvalCookie {
public:
    LogCookie(std::string name, Counter *counter) : fNames{std::move(name)}, fCounter(counter) {}
    // Joins the names in order of collection, so A1 merged with A2 logs as A1A2. Emptying the
    // other cookie leaves it with no names of its own. The cast needs the other cookie to be a
    // LogCookie too.
    void Merge(IInvalCookie *other) override {
        auto *o = static_cast<LogCookie *>(other);
        fNames.insert(fNames.end(), o->fNames.begin(), o->fNames.end());
        o->fNames.clear();
    }
    void Undo() override { Log("undo"); }
    void AfterUndo() override { Log("after-undo"); }
    void Redo() override { Log("redo"); }
    void AfterRedo() override { Log("after-redo"); }

private:
    void Log(const std::string &what) {
        std::string names;
        for (const auto &n : fNames)
            names += n;
        // The counter is read at the time of the call, not when the cookie was made, which shows
        // whether the snapshots were already restored.
        gLog.push_back(what + " " + names + " sees " + std::to_string(fCounter->fValue));
    }
    std::vector<std::string> fNames;
    Counter *fCounter;
};

class LogHandler final : public IInvalHandler {
public:
    LogHandler(int32_t id, std::string name) : fId(id), fName(std::move(name)) {}
    // Each call makes a new cookie with the next number, so a handler named A gives A1 and then
    // A2. The handler keeps no pointer to the cookie it returns. With fEmpty set it returns null,
    // meaning there is nothing to add to the step.
    IInvalCookie *EndCollectingInvals() override {
        if (fEmpty)
            return nullptr;
        return new LogCookie(fName + std::to_string(++fSteps), fCounter);
    }
    int32_t GetHandlerId() const override { return fId; }
    int32_t fId;
    std::string fName;
    int fSteps = 0;
    bool fEmpty = false;
    // Must be set before a cookie logs, because the cookie reads through it without a check. It
    // can stay null when fEmpty is set, as no cookie is made then.
    Counter *fCounter = nullptr;
};

// A cookie whose undo and redo process a command of their own, as a plug-in command does that
// renews something in all three of Do, Undo and Redo.
class NestingCookie final : public IInvalCookie {
public:
    explicit NestingCookie(std::function<void(const char *)> nested) : fNested(std::move(nested)) {}
    // Nothing needs joining, because cookies from one NestingHandler carry copies of the same
    // function.
    void Merge(IInvalCookie *) override {}
    // The word passed on tells the shared function which direction is running.
    void Undo() override { fNested("undo"); }
    void AfterUndo() override {}
    void Redo() override { fNested("redo"); }
    void AfterRedo() override {}

private:
    std::function<void(const char *)> fNested;
};

class NestingHandler final : public IInvalHandler {
public:
    explicit NestingHandler(std::function<void(const char *)> nested) : fNested(std::move(nested)) {}
    // The cookie gets its own copy of the function, but whatever that function captured by
    // reference must still exist when an undo or redo calls it.
    IInvalCookie *EndCollectingInvals() override { return new NestingCookie(fNested); }
    int32_t GetHandlerId() const override { return 0xAD002; }
    std::function<void(const char *)> fNested;
};

constexpr ClassID kThingClass = 0xAD00F;
constexpr ClassID kSetCounterClass = 0xAD029;

// Gives each test one counter object in a fresh database, and helpers to make commands against it
// and read it back.
class HostCommands : public ::testing::Test {
protected:
    void SetUp() override {
        gLog.clear();
        auto &rt = host.Host();
        // The order matters: implementations are added first, then the classes that name them by
        // id, and only then the object of such a class. A failed assertion here stops the setup
        // before a test can use a half-built fixture.
        ASSERT_TRUE(
            rt.Implementations().Add(MakeFactoryRecord<Counter, ITestValue>(hostid::kImpl_AD043, "Counter"), 0));
        ASSERT_TRUE(rt.Implementations().Add(
            MakeFactoryRecord<SetCounterCmd, ICommand>(hostid::kImpl_AD05D, "SetCounterCmd"), 0));
        rt.Classes().Apply({false, kThingClass, "Thing", {{ITestValue::kDefaultIID, hostid::kImpl_AD043}}}, 0);
        rt.Classes().Apply(
            {false, kSetCounterClass, "SetCounterCmd", {{hostid::kInterface_7F1002, hostid::kImpl_AD05D}}}, 0);
        // The database is made directly rather than as a document of the driver, so it holds no
        // layers or frames, and its history starts empty.
        db = std::make_unique<hostsim::HostDataBase>("doc");
        uid = db->NewUID(kThingClass);
        ASSERT_NE(uid, kInvalidUID) << db->GetLastError();
    }
    void TearDown() override {
        // The processor is shared and outlives the fixture, and it keeps its steps by database.
        // They have to go while the database still exists; otherwise it would hold history for a
        // destroyed one.
        hostsim::CommandProcessor::Get().ForgetDataBase(db.get());
        db.reset();
    }

    // The returned pointer holds no reference of its own, so it is good only while the database
    // keeps the object.
    Counter *TheCounter() {
        InterfacePtr<ITestValue> c(static_cast<ITestValue *>(db->Instantiate(uid, ITestValue::kDefaultIID)));
        return static_cast<Counter *>(c.get());
    }
    // Looks the counter up anew on each call, so the value is the one in force after an undo or
    // redo.
    int32_t Value() { return TheCounter()->fValue; }

    InterfacePtr<ICommand> MakeSet(int32_t value, ErrorCode error = kSuccess, IInvalHandler *handler = nullptr) {
        return MakeSetOn(uid, value, error, handler);
    }
    InterfacePtr<ICommand> MakeSetOn(UID target, int32_t value, ErrorCode error = kSuccess,
                                     IInvalHandler *handler = nullptr) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetCounterClass));
        EXPECT_TRUE(cmd);
        // The cast relies on SetUp having registered SetCounterCmd as the command implementation
        // of this class.
        auto *set = static_cast<SetCounterCmd *>(cmd.get());
        set->fValue = value;
        set->fError = error;
        set->fHandler = handler;
        // The list carries the database along with the UIDs, which is how the command learns where
        // its target lives.
        UIDList items(db.get());
        items.Append(target);
        cmd->SetItemList(items);
        return cmd;
    }
    int32_t ValueOf(UID target) {
        InterfacePtr<ITestValue> c(static_cast<ITestValue *>(db->Instantiate(target, ITestValue::kDefaultIID)));
        // Answers -1 when the object does not exist, a value that no test here sets.
        return c ? static_cast<Counter *>(c.get())->fValue : -1;
    }

    HostDriver host;
    std::unique_ptr<hostsim::HostDataBase> db;
    UID uid = kInvalidUID;
    hostsim::CommandProcessor &proc = hostsim::CommandProcessor::Get();
};

TEST_F(HostCommands, ATopLevelCommandIsOneStepUndoneAndRedoneFromSnapshots) {
    // The counter starts at 0, so the two steps go 0 to 5 to 7. Undoing them gives 5 and then 0,
    // and a third undo finds nothing and returns false.
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(5).get()), kSuccess);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(7).get()), kSuccess);
    EXPECT_EQ(Value(), 7);
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 2);
    EXPECT_EQ(proc.GetUndoName(db.get()).GetUTF8String(), "Set counter");
    ASSERT_TRUE(host.Undo(db.get()));
    EXPECT_EQ(Value(), 5);
    ASSERT_TRUE(host.Undo(db.get()));
    EXPECT_EQ(Value(), 0);
    EXPECT_FALSE(proc.Undo(db.get()));
    ASSERT_TRUE(proc.Redo(db.get()));
    EXPECT_EQ(Value(), 5);
    // A new step clears what could be redone.
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(9).get()), kSuccess);
    // The redo brought back 5, and the step to 7 was still waiting to be redone. The new step to 9
    // discards it.
    EXPECT_EQ(proc.CountRedoSteps(db.get()), 0);
    EXPECT_FALSE(proc.Redo(db.get()));
    EXPECT_EQ(Value(), 9);
}

TEST_F(HostCommands, FailedCancelledAndNotUndoableCommandsLeaveNoStep) {
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(5, -5).get()), -5);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), -5);
    EXPECT_EQ(Value(), 0) << "a failed command is rolled back";
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 0);

    // A forced result applies to each command of the class until kSuccess is set again. It is
    // returned in place of running the command, so Do logs nothing.
    proc.SetClassResult(kSetCounterClass, kCancel);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(6).get()), kCancel);
    proc.SetClassResult(kSetCounterClass, 0x70001);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(6).get()), 0x70001);
    EXPECT_TRUE(gLog.size() == 1) << "neither forced command ran";
    proc.SetClassResult(kSetCounterClass, kSuccess);
    // A fault of the next command only: that one fails without running, the one after runs.
    proc.FailNextOfClass(kSetCounterClass, 0x70002);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(7).get()), 0x70002);
    EXPECT_EQ(Value(), 0);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(7).get()), kSuccess);
    EXPECT_EQ(Value(), 7);
    // Taken away before it was used, it fails nothing.
    proc.FailNextOfClass(kSetCounterClass, 0x70002);
    // Passing kSuccess withdraws the pending fault.
    proc.FailNextOfClass(kSetCounterClass, kSuccess);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(3).get()), kSuccess);
    EXPECT_EQ(Value(), 3);
    // Only the commands that set 7 and 3 left steps, so two undos bring the counter back to 0 and
    // empty the history.
    ASSERT_TRUE(proc.Undo(db.get()));
    ASSERT_TRUE(proc.Undo(db.get()));
    EXPECT_EQ(Value(), 0);

    auto cmd = MakeSet(8);
    // The change is made and stays, but it is not recorded: the value becomes 8 while the step
    // count remains 0.
    cmd->SetUndoability(Command::kNotUndoable);
    EXPECT_EQ(cmd->GetUndoability(), Command::kNotUndoable);
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    EXPECT_EQ(Value(), 8);
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 0);
    // A null command is reported as a failure.
    EXPECT_EQ(CmdUtils::ProcessCommand(nullptr), kFailure);
}

TEST_F(HostCommands, ASequenceIsOneStepAndAnAbortRollsItBack) {
    ICommandSequence *seq = CmdUtils::BeginAbortableCmdSeq();
    seq->SetName(PMString("Both"));
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(1).get()), kSuccess);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(2).get()), kSuccess);
    EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 1);
    // One undo crosses both commands, going from 2 straight to 0 without stopping at 1, and one
    // redo returns to 2.
    ASSERT_TRUE(proc.Undo(db.get()));
    EXPECT_EQ(Value(), 0);
    ASSERT_TRUE(proc.Redo(db.get()));
    EXPECT_EQ(Value(), 2);

    seq = CmdUtils::BeginAbortableCmdSeq();
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(3).get()), kSuccess);
    ICommandSequence *inner = CmdUtils::BeginAbortableCmdSeq();
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(4).get()), kSuccess);
    // Aborting the inner sequence undoes the outer command too: the value goes from 4 to 2, not to
    // 3. The outer sequence must still be ended; it answers kCancel, adds no step and leaves none
    // open.
    CmdUtils::AbortCommandSequence(inner);
    EXPECT_EQ(Value(), 2) << "an abort rolls back the whole outermost step";
    EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kCancel);
    EXPECT_EQ(Value(), 2);
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 1);
    EXPECT_FALSE(proc.IsStepOpen());
}

// An object made in a step and changed in it goes whole with the step's undo and comes back with
// its last bytes with the redo, beside an older object changed in the same step; a later step's
// change to it is undone and redone on its own. A sequence rolled back takes a made object away too.
TEST_F(HostCommands, AnObjectMadeAndChangedInAStepGoesWithItsUndoAndComesBackWithItsLastBytes) {
    ICommandSequence *seq = CmdUtils::BeginAbortableCmdSeq();
    // Made directly in the database, not by a command, yet it belongs to the step because the
    // sequence is open.
    const UID made = db->NewUID(kThingClass);
    ASSERT_NE(made, kInvalidUID) << db->GetLastError();
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSetOn(made, 3).get()), kSuccess);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(4).get()), kSuccess);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSetOn(made, 8).get()), kSuccess);
    EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
    // Runs after the sequence has ended, so it is a second step: the first leaves the object at 8,
    // this one takes it to 11.
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSetOn(made, 11).get()), kSuccess);
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 2);

    ASSERT_TRUE(proc.Undo(db.get()));
    EXPECT_EQ(ValueOf(made), 8);
    // Undoing the first step removes the object itself, so its UID finds nothing, while the older
    // counter only goes back to 0.
    ASSERT_TRUE(proc.Undo(db.get()));
    EXPECT_EQ(db->GetObject(made), nullptr);
    EXPECT_EQ(Value(), 0);
    ASSERT_TRUE(proc.Redo(db.get()));
    EXPECT_EQ(ValueOf(made), 8);
    EXPECT_EQ(Value(), 4);
    ASSERT_TRUE(proc.Redo(db.get()));
    EXPECT_EQ(ValueOf(made), 11);
    // Undone and redone again, from the bytes the redo brought back.
    ASSERT_TRUE(proc.Undo(db.get()));
    ASSERT_TRUE(proc.Undo(db.get()));
    EXPECT_EQ(db->GetObject(made), nullptr);
    ASSERT_TRUE(proc.Redo(db.get()));
    EXPECT_EQ(ValueOf(made), 8);

    seq = CmdUtils::BeginAbortableCmdSeq();
    const UID dropped = db->NewUID(kThingClass);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSetOn(dropped, 5).get()), kSuccess);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSetOn(made, 6).get()), kSuccess);
    // The abort treats the two objects differently: the one made in this sequence disappears, and
    // the older one returns from 6 to 8, its value when the sequence began.
    CmdUtils::AbortCommandSequence(seq);
    EXPECT_EQ(db->GetObject(dropped), nullptr);
    EXPECT_EQ(ValueOf(made), 8);
}

// After an abort the step keeps the bytes of what it changes again, though it held them before the
// abort: the end of the outer sequence rolls back a change made after the abort too.
TEST_F(HostCommands, AChangeAfterAnAbortIsRolledBackWithTheStep) {
    // Sets the value to roll back to. As a finished step of its own it must survive the abort,
    // which is why the count at the end is 1.
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(2).get()), kSuccess);
    ICommandSequence *seq = CmdUtils::BeginAbortableCmdSeq();
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(3).get()), kSuccess);
    ICommandSequence *inner = CmdUtils::BeginAbortableCmdSeq();
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(4).get()), kSuccess);
    CmdUtils::AbortCommandSequence(inner);
    EXPECT_EQ(Value(), 2);
    // Commands still run after the abort and their changes show at once, but ending the outer
    // sequence discards this 5 and returns to 2.
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(5).get()), kSuccess);
    EXPECT_EQ(Value(), 5);
    EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kCancel);
    EXPECT_EQ(Value(), 2);
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 1);
}

// Undo restores the snapshots first, then the cookies' Undo last to first, then their AfterUndo;
// redo is the mirror. Two handlers, two commands in one sequence: each handler's two cookies merge.
TEST_F(HostCommands, CookiesRunAfterTheSnapshotsInTheStatedOrder) {
    LogHandler first(0xAD000, "A"), second(0xAD001, "B");
    first.fCounter = second.fCounter = TheCounter();
    // Handlers are attached by id, and an id in use is refused even for a different handler.
    // Collecting is also refused while no step is open.
    ASSERT_TRUE(DBUtils::AttachInvalHandler(db.get(), first.fId, &first));
    ASSERT_TRUE(DBUtils::AttachInvalHandler(db.get(), second.fId, &second));
    EXPECT_FALSE(DBUtils::AttachInvalHandler(db.get(), first.fId, &second)) << "the id is taken";
    EXPECT_FALSE(DBUtils::StartCollectingInvals(db.get(), &first)) << "outside a step";

    // The three commands collect A1, B1 and A2. A2 joins A1, so the step holds A1A2 and then B1;
    // undo runs them from the last, redo from the first.
    ICommandSequence *seq = CmdUtils::BeginAbortableCmdSeq();
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(1, kSuccess, &first).get()), kSuccess);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(2, kSuccess, &second).get()), kSuccess);
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(3, kSuccess, &first).get()), kSuccess);
    EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
    gLog.clear();
    ASSERT_TRUE(proc.Undo(db.get()));
    // Each undo line sees 0, the value before the sequence, and each redo line sees 3, the value
    // after it. The counter is therefore already restored when the first cookie runs.
    EXPECT_EQ(gLog, (std::vector<std::string>{"undo B1 sees 0", "undo A1A2 sees 0", "after-undo B1 sees 0",
                                              "after-undo A1A2 sees 0"}));
    gLog.clear();
    ASSERT_TRUE(proc.Redo(db.get()));
    EXPECT_EQ(gLog, (std::vector<std::string>{"redo A1A2 sees 3", "redo B1 sees 3", "after-redo A1A2 sees 3",
                                              "after-redo B1 sees 3"}));
    // The handlers are local variables, so they are detached before they go out of scope.
    DBUtils::DetachInvalHandler(db.get(), first.fId);
    DBUtils::DetachInvalHandler(db.get(), second.fId);
}

// A command processed while an undo or redo runs belongs to that step: it keeps no history, so
// the undone step stays redoable and the steps below it stay undoable in order; a failing one is
// still rolled back.
TEST_F(HostCommands, CommandsProcessedDuringUndoAndRedoKeepNoHistoryOfTheirOwn) {
    ErrorCode nestedError = kSuccess;
    std::vector<ErrorCode> results;
    // Captures by reference, so changing nestedError later also affects the cookies already stored
    // in the history.
    NestingHandler handler([&](const char *what) {
        gLog.push_back(what);
        // The first letter chooses the value: 10 while undoing, 20 while redoing.
        results.push_back(CmdUtils::ProcessCommand(MakeSet(what[0] == 'u' ? 10 : 20, nestedError).get()));
    });
    ASSERT_TRUE(DBUtils::AttachInvalHandler(db.get(), handler.GetHandlerId(), &handler));
    ASSERT_EQ(CmdUtils::ProcessCommand(MakeSet(1).get()), kSuccess);
    ASSERT_EQ(CmdUtils::ProcessCommand(MakeSet(2, kSuccess, &handler).get()), kSuccess);
    ASSERT_EQ(proc.CountUndoSteps(db.get()), 2);

    // The snapshot first restores 1, then the cookie's command sets 10. One step moves to the redo
    // side, and the nested command adds none to either side.
    ASSERT_TRUE(proc.Undo(db.get()));
    EXPECT_EQ(Value(), 10) << "the nested command's change stays";
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 1);
    EXPECT_EQ(proc.CountRedoSteps(db.get()), 1);
    // The mirror case: the snapshot restores 2, then the nested command sets 20. Had the nested
    // command in the undo counted as a new step, there would be nothing left to redo here.
    ASSERT_TRUE(proc.Redo(db.get()));
    EXPECT_EQ(Value(), 20);
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 2);
    EXPECT_EQ(proc.CountRedoSteps(db.get()), 0);
    EXPECT_EQ(gLog, (std::vector<std::string>{"do 1", "do 2", "undo", "do 10", "redo", "do 20"}));
    EXPECT_EQ(results, (std::vector<ErrorCode>{kSuccess, kSuccess}));

    // A failing nested command leaves nothing of its own, and no step.
    nestedError = kFailure;
    // The snapshot restores 1, and the nested command sets 10 but fails. Only its own change is
    // rolled back; the undo around it still succeeds.
    ASSERT_TRUE(proc.Undo(db.get()));
    EXPECT_EQ(results.back(), kFailure);
    EXPECT_EQ(Value(), 1) << "the undone value, the failed command rolled back";
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 1);
    EXPECT_EQ(proc.CountRedoSteps(db.get()), 1);
    DBUtils::DetachInvalHandler(db.get(), handler.GetHandlerId());
}

TEST_F(HostCommands, AStepWithANullCookieAndNoChangeLeavesNoHistory) {
    LogHandler handler(0xAD000, "A");
    handler.fEmpty = true;
    ASSERT_TRUE(DBUtils::AttachInvalHandler(db.get(), handler.fId, &handler));
    // The command's change is marked with PreDirty, so only a step without change and cookie is dropped.
    ICommandSequence *seq = CmdUtils::BeginAbortableCmdSeq();
    EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 0);
    // The handler returns no cookie this time either, but the counter has changed, so the step is
    // kept.
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(4, kSuccess, &handler).get()), kSuccess);
    EXPECT_EQ(proc.CountUndoSteps(db.get()), 1) << "the snapshot alone makes a step";
    DBUtils::DetachInvalHandler(db.get(), handler.fId);
}

TEST_F(HostCommands, ScheduledCommandsRunByPriorityAfterTheTopLevelCommand) {
    // The commands only wait here and run later, in order of priority with the larger number
    // first. The two with priority 5 keep the order in which they were scheduled, so 20 runs
    // before 30 and 10 comes last.
    CmdUtils::ScheduleCommand(MakeSet(10).get(), 1);
    CmdUtils::ScheduleCommand(MakeSet(20).get(), 5);
    CmdUtils::ScheduleCommand(MakeSet(30).get(), 5);
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(CmdUtils::ProcessCommand(MakeSet(1).get()), kSuccess);
    EXPECT_EQ(gLog, (std::vector<std::string>{"do 1", "do 20", "do 30", "do 10"}));
    EXPECT_EQ(Value(), 10);
    // The queue was emptied after the top-level command, so there is nothing left to run.
    EXPECT_EQ(proc.RunScheduled(), 0);
}

TEST_F(HostCommands, IdleRunsTheScheduledCommands) {
    CmdUtils::ScheduleCommand(MakeSet(3).get(), 0);
    EXPECT_TRUE(gLog.empty());
    // The result counts idle tasks, not scheduled commands: it is 0 although the waiting command
    // runs during this call.
    EXPECT_EQ(host.RunIdle(), 0) << "no idle task is installed";
    EXPECT_EQ(gLog, std::vector<std::string>{"do 3"});
    EXPECT_EQ(Value(), 3);
}

TEST_F(HostCommands, TheGlobalErrorKeepsItsText) {
    PMString text("disk full");
    ErrorUtils::PMSetGlobalErrorCode(0x70002, &text);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 0x70002);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorString().GetUTF8String(), "disk full");
    // Setting kSuccess also clears the text, so an old message cannot be taken for that of a later
    // error.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_TRUE(ErrorUtils::PMGetGlobalErrorString().IsEmpty());
}

} // namespace CommandProcessorTest
