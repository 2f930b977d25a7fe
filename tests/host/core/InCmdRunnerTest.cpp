#include "host/core/InCmdRunner.h"

#include "ix/core/IxCmdUtils.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "tests/host/HostCommandFixture.h"

namespace in_cmd_runner_test {

using hosttest::CommandHost;
using hosttest::CommandLog;

// A host command of the plug-in's command class with no framework command in it: it runs and
// changes nothing.
InterfacePtr<ICommand> EmptyCommand() {
    return InterfacePtr<ICommand>(CmdUtils::CreateCommand(hostid::kCommand_AD028));
}

TEST(InCmdRunnerTest, ARunCommandAnswersZeroAndIsLoggedByItsClassNameOnlyWhileLoggingIsOn) {
    CommandHost host;
    {
        CommandLog on(1);
        InterfacePtr<ICommand> command = EmptyCommand();
        ASSERT_TRUE(command);
        EXPECT_EQ(InCmdRunner::GetCommandClassName(command.get()), ZTString("InCommandCmdBoss"));
        EXPECT_EQ(InCmdRunner::Process(command.get(), 0), 0);
        EXPECT_EQ(host.log.lines,
                  (std::vector<std::string>{"START COMMAND: InCommandCmdBoss", "END COMMAND: InCommandCmdBoss"}));
    }
    host.log.ClearLines();
    CommandLog off(0);
    InterfacePtr<ICommand> command = EmptyCommand();
    EXPECT_EQ(InCmdRunner::Process(command.get(), 0), 0);
    EXPECT_TRUE(host.log.lines.empty()) << host.log.All();
}

TEST(InCmdRunnerTest, ACancelledCommandGivesTheCancelCodeAndLeavesNoHostError) {
    CommandHost host;
    host.driver.SetCommandClassResult(hostid::kCommand_AD028, kCancel);
    InterfacePtr<ICommand> command = EmptyCommand();
    EXPECT_EQ(InCmdRunner::Process(command.get(), 0x1234), 0x70001);
    EXPECT_EQ(host.driver.GlobalError(), kSuccess);
    // Nothing is logged for a cancel: the host's error was cleared before it could be reported.
    EXPECT_TRUE(host.log.lines.empty()) << host.log.All();
}

TEST(InCmdRunnerTest, AFailedCommandGivesTheFailureCodeOrCommandFailedAndLogsTheHostError) {
    struct Case {
        int32_t failureCode;
        int32_t expected;
    };
    for (const Case &c : {Case{0, 0x90005}, Case{0x1234, 0x1234}}) {
        SCOPED_TRACE(c.failureCode);
        CommandHost host;
        host.driver.SetCommandClassResult(hostid::kCommand_AD028, 5);
        InterfacePtr<ICommand> command = EmptyCommand();
        EXPECT_EQ(InCmdRunner::Process(command.get(), c.failureCode), c.expected);
        // The code's message, then the host's (empty) text with the command in brackets.
        char line[80];
        std::snprintf(line, sizeof line, "message %x: [Command InCommandCmdBoss failed]", c.expected);
        EXPECT_EQ(host.log.lines, std::vector<std::string>{line});
        // The detail is the host's text and the command alone: a receiver showing the message and
        // the detail says the message once.
        EXPECT_EQ(host.log.Detail(c.expected), "[Command InCommandCmdBoss failed]");
        EXPECT_EQ(host.driver.GlobalError(), kSuccess);
    }
}

TEST(InCmdRunnerTest, WithoutACommandTheRunnerAnswersInsufficientMemory) {
    CommandHost host;
    CommandLog on(1);
    EXPECT_EQ(InCmdRunner::Process(nullptr, 0), 0x70019);
    EXPECT_EQ(InCmdRunner::Schedule(nullptr, 0), 0x70019);
    EXPECT_EQ(host.log.Count("START COMMAND: ???"), 2) << host.log.All();
}

TEST(InCmdRunnerTest, AScheduledCommandRunsWhenTheHostNextRunsScheduledCommands) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    // A framework command carried by a scheduled host command: it runs on idle, not before.
    auto *command = new hosttest::JournalCommand(host.journal, "Late");
    InterfacePtr<ICommand> hostCommand = EmptyCommand();
    InterfacePtr<IInCommandCmdData> data(hostCommand.get(), IInCommandCmdData::kDefaultIID);
    InterfacePtr<ICmdItemRefData> target(hostCommand.get(), ICmdItemRefData::kDefaultIID);
    data->Set(command->GetImpl());
    target->Set(UIDRef(db, db->GetRootUID()));
    EXPECT_EQ(InCmdRunner::Schedule(hostCommand.get(), 0), 0);
    EXPECT_TRUE(host.journal.empty());
    host.driver.RunIdle(1);
    EXPECT_EQ(host.journal, std::vector<std::string>{"Late.Do"});
    // The document's undo record took it.
    EXPECT_TRUE(host.driver.CanUndo(db));
}

} // namespace in_cmd_runner_test
