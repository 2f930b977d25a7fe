/*
 * Runs journaling commands through the host's command machinery and checks the result the caller
 * gets, who ends up owning the command, and what is left in the undo history, the transactions,
 * the trace and the global error. A command made with new is handed over with the call and never
 * deleted here; journal entries such as "Move.Do" or "C.deleted" show its fate. Its fields may be
 * read after the run only while the undo record still holds it. A command's own error can leave an
 * undoable step, while a failure of the host command around it leaves none.
 */
#include "ix/core/IxCmdUtils.h"

#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/ListLazyNotificationData.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "tests/host/HostCommandFixture.h"

namespace process_ix_command_test {

using hosttest::CommandHost;
using hosttest::CommandLog;
using hosttest::JournalCommand;
using Journal = std::vector<std::string>;

TEST(ProcessIxCommandTest, TheCommandRunsAsOneUndoableHostStepAndItsOwnErrorComesBack) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    // The command's own error equals the code of a refused or failed run, so the result alone
    // can't tell them apart; the global error of kSuccess and the undo step do.
    auto *command = new JournalCommand(host.journal, "Move", 0x90005);
    EXPECT_EQ(host.Run(db, command), 0x90005);
    // The host run itself succeeded: no host error, one undo step named after the command.
    EXPECT_EQ(host.driver.GlobalError(), kSuccess);
    EXPECT_TRUE(host.driver.CanUndo(db));
    EXPECT_EQ(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF8String(), "Move");
    // Handed over and kept by the undo record, with the state words set.
    EXPECT_EQ(host.journal, Journal{"Move.Do"});
    EXPECT_EQ(command->GetTarget(), CommandHost::Handle(db));
    EXPECT_EQ(command->GetNotified(), 1);
    EXPECT_EQ(command->GetUndoState(), IxCommand::Done);
    EXPECT_EQ(command->GetError(), 0x90005);
}

TEST(ProcessIxCommandTest, ATargetThatIsNoDocumentRunsNothingAndTheCommandGoes) {
    CommandHost host;
    hostsim::HostDataBase plain("NotADocument");
    struct Case {
        const char *what;
        IxUIDRef target;
    };
    for (const Case &c : {Case{"null handle", IxUIDRef()}, Case{"plain database", CommandHost::Handle(&plain)}}) {
        SCOPED_TRACE(c.what);
        host.journal.clear();
        // Ownership passes even when the run is refused: the command is deleted without a Do, so
        // the caller must not touch or delete it afterwards.
        EXPECT_EQ(IxCmdUtils::ProcessCommand(c.target, new JournalCommand(host.journal, "C")), 0x90005);
        EXPECT_EQ(host.journal, Journal{"C.deleted"});
    }
    // With a null target as well, the missing command decides the result: 0x70019 rather than the
    // 0x90005 of a bad target.
    EXPECT_EQ(IxCmdUtils::ProcessCommand(IxUIDRef(), nullptr), 0x70019);
}

TEST(ProcessIxCommandTest, ADocumentWithoutTheUpdateSwitchRefusesTheCommandInsteadOfSkippingIt) {
    CommandHost host;
    // A document's data without the screen-update switch.
    hostsim::ClassEdit half;
    half.cls = 0x7F00F1;
    half.name = "HalfDocument";
    half.interfaces = {{hostid::kInterface_E02, hostid::kImpl_7F0106}};
    host.driver.Host().Classes().Apply(half, 0);
    hostsim::HostDataBase db("Half", 0x7F00F1);
    EXPECT_EQ(host.Run(&db, new JournalCommand(host.journal, "C")), 0x90005);
    EXPECT_EQ(host.journal, Journal{"C.deleted"});
    EXPECT_FALSE(host.driver.CanUndo(&db));
}

TEST(ProcessIxCommandTest, TheBracketedRunTurnsUpdatesOffAroundOneTransaction) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    auto *doc = static_cast<hostsim::HostDataBase *>(db);
    // Counted before the runs because only the differences matter: none after the plain run, one
    // more after the bracketed one.
    const int32_t transactions = doc->GetTransactionCount();

    // What the document looks like while the command runs.
    struct Spy : JournalCommand {
        Spy(Journal &j, IDataBase *d, hosttest::CommandHost &h) : JournalCommand(j, "Spy"), db(d), host(h) {}
        // Samples the document from inside the run, since updates are on again and the transaction
        // is closed by the time Run returns.
        int32_t Do() override {
            updatesOn = host.driver.AreUpdatesOn(db);
            depth = static_cast<hostsim::HostDataBase *>(db)->GetTransactionDepth();
            return JournalCommand::Do();
        }
        IDataBase *db;
        hosttest::CommandHost &host;
        // Both fields start at the values of an unbracketed run, so the bracketed checks, false
        // and 1, can't pass unless Do has really run.
        bool updatesOn = true;
        int32_t depth = 0;
    };
    auto *plainRun = new Spy(host.journal, db, host);
    EXPECT_EQ(host.Run(db, plainRun, 1), 0);
    EXPECT_TRUE(plainRun->updatesOn);
    EXPECT_EQ(doc->GetTransactionCount(), transactions);

    auto *bracketed = new Spy(host.journal, db, host);
    EXPECT_EQ(host.Run(db, bracketed, 0), 0);
    EXPECT_FALSE(bracketed->updatesOn);
    EXPECT_EQ(bracketed->depth, 1);
    EXPECT_TRUE(host.driver.AreUpdatesOn(db));
    EXPECT_EQ(doc->GetTransactionDepth(), 0);
    EXPECT_EQ(doc->GetTransactionCount(), transactions + 1);
}

TEST(ProcessIxCommandTest, ACommandNoUndoStepKeepsGoesAtTheEndOfItsRunAndItsResultStillComesBack) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    auto *command = new JournalCommand(host.journal, "Once", 0x1234);
    // Not undoable, so the run itself deletes the command. The pointer is dead once Run returns,
    // and 0x1234 has to be taken from the command before that.
    command->SetUndoable(0);
    EXPECT_EQ(host.Run(db, command), 0x1234);
    EXPECT_EQ(host.journal, (Journal{"Once.Do", "Once.deleted"}));
    EXPECT_FALSE(host.driver.CanUndo(db));
}

TEST(ProcessIxCommandTest, ACancelledOrFailedHostCommandRunsNothingAndTheCommandGoes) {
    struct Case {
        ErrorCode hostResult;
        int32_t expected;
    };
    for (const Case &c : {Case{kCancel, 0x70001}, Case{7, 0x90005}}) {
        SCOPED_TRACE(c.hostResult);
        CommandHost host;
        IDataBase *db = host.OpenDocument();
        // Forces the host command's outcome so that Do is never reached: a cancel comes back as
        // 0x70001, another failure such as 7 as 0x90005, and neither leaves a global error behind.
        host.driver.SetCommandClassResult(hostid::kCommand_AD028, c.hostResult);
        EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "C")), c.expected);
        EXPECT_EQ(host.journal, Journal{"C.deleted"});
        EXPECT_EQ(host.driver.GlobalError(), kSuccess);
    }
}

TEST(ProcessIxCommandTest, OnADocumentWithoutInvalHandlerTheCommandGoesOnceItsDoHasRun) {
    CommandHost host;
    IDataBase *db = host.OpenDocument(false);
    // Nothing marks this command as not undoable; it is the document that keeps it out of the undo
    // history, so it is deleted after its Do while its -3 still comes back.
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "Bare", -3)), -3);
    EXPECT_EQ(host.journal, (Journal{"Bare.Do", "Bare.deleted"}));
    EXPECT_FALSE(host.driver.CanUndo(db));
}

TEST(ProcessIxCommandTest, TheTraceShowsDetailsStartErrorAndEndInOrderAndNothingWhenOff) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    {
        CommandLog on(1);
        auto *command = new JournalCommand(host.journal, "Fail", -5);
        command->details = "key 42";
        EXPECT_EQ(host.Run(db, command), -5);
        // The host command's lines enclose the command's own, with the details between the two
        // starts and the error before the inner end.
        EXPECT_EQ(host.log.lines, (std::vector<std::string>{"START COMMAND: InCommandCmdBoss", "key 42",
                                                            "START COMMAND: Fail", "    COMMAND error: -5",
                                                            "END COMMAND: Fail", "END COMMAND: InCommandCmdBoss"}));
    }
    host.log.ClearLines();
    CommandLog off(0);
    auto *command = new JournalCommand(host.journal, "Fail", -5);
    command->details = "key 42";
    EXPECT_EQ(host.Run(db, command), -5);
    EXPECT_TRUE(host.log.lines.empty()) << host.log.All();
}

} // namespace process_ix_command_test

namespace process_ix_command_test {

// A command that fails the host command it runs in, as a nested host command would.
class HostFailure : public JournalCommand {
public:
    using JournalCommand::JournalCommand;
    // The base Do still runs and returns 0, so the 0x90005 the caller sees comes from the global
    // error set here, not from the command's result.
    int32_t Do() override {
        const PMString text("disk full");
        ErrorUtils::PMSetGlobalErrorCode(5, &text);
        return JournalCommand::Do();
    }
};

TEST(ProcessIxCommandTest, AHostFailureInsideTheRunRollsTheCommandBackAndIsLoggedWithTheHostsText) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    EXPECT_EQ(host.Run(db, new HostFailure(host.journal, "Full")), 0x90005);
    // The host undid the step at once and dropped it with the command.
    EXPECT_EQ(host.journal, (Journal{"Full.Do", "Full.Undo", "Full.deleted"}));
    EXPECT_FALSE(host.driver.CanUndo(db));
    EXPECT_EQ(host.log.lines, std::vector<std::string>{"message 90005: disk full[Command InCommandCmdBoss failed]"});
    EXPECT_EQ(host.driver.GlobalError(), kSuccess);
}

TEST(ProcessIxCommandTest, TheHostCommandTellsTheDocumentsSubjectLazilyWhichCommandChangedIt) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    struct Watcher : CObserver {
        using CObserver::CObserver;
        void LazyUpdate(ISubject *, PMIID protocol, const LazyNotificationData *data) override {
            // Data that is missing or of another type is recorded as -1, so it shows up as a wrong
            // item and not as a crash.
            auto *list = dynamic_cast<const ListLazyNotificationData *>(data);
            heard.push_back({protocol, list ? list->GetChangedItems() : std::vector<int64_t>{-1}});
        }
        std::vector<std::pair<PMIID, std::vector<int64_t>>> heard;
    };
    // Stands in for an object of the document's: the subject neither holds nor counts its observers.
    Watcher watcher(nullptr, hostid::kInterface_AD00A);
    InterfacePtr<ISubject> subject(static_cast<ISubject *>(db->Instantiate(db->GetRootUID(), ISubject::kDefaultIID)));
    ASSERT_TRUE(subject);
    subject->AttachObserver(&watcher, hostid::kProtocol_AD02B, hostid::kInterface_AD00A);
    auto *command = new JournalCommand(host.journal, "Keyed");
    // The cookie is what observers get as the changed item: 42 goes in here and comes back in the
    // list.
    command->SetUndoCookie(42);
    EXPECT_EQ(host.Run(db, command), 0);
    // Detached before the ASSERT below, which on failure would leave the function with the subject
    // still pointing to a dead local.
    subject->DetachObserver(&watcher, hostid::kProtocol_AD02B, hostid::kInterface_AD00A);
    ASSERT_EQ(watcher.heard.size(), 1u);
    EXPECT_EQ(watcher.heard[0].first, hostid::kProtocol_AD02B);
    EXPECT_EQ(watcher.heard[0].second, std::vector<int64_t>{42});
}

} // namespace process_ix_command_test
