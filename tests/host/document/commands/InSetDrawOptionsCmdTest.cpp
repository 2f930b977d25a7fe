/*
 * Checks the command that hands drawing options to the workspace, and the data object that carries
 * them. A test fills the data through its interface on the command, or leaves it at its defaults,
 * and processes the command; HostOutput then tells which option calls arrived, in which order, and
 * with which record. HostOutput keeps this in static state, so a Fixture, which resets it, has to
 * be made before each run of the command.
 */
#include "host/document/commands/InSetDrawOptionsCmd.h"

#include <cstring>
#include <new>

#include "host/document/commands/InSetDrawOptionsCmdData.h"
#include "platform/hostsim/model/documents/HostOutput.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "tests/host/OutputHost.h"

namespace in_set_draw_options_cmd_test {

using hostsim::HostOutput;

// The values all differ, one is negative and 0x123456789 needs 33 bits, so a swapped, sign-changed
// or truncated field makes the comparison fail.
constexpr DrawOptionsRecord kRecord{7, -2, 3, 4, 0x123456789LL, 6};

struct Fixture {
    // A constructor body runs after the members are initialised, so the reset comes after the host
    // has been set up.
    Fixture() { HostOutput::Reset(); }
    InterfacePtr<ICommand> Command() { return InterfacePtr<ICommand>(CmdUtils::CreateCommand(hostid::kClass_AD0B4)); }
    hosttest::OutputHost host{hostid::kClass_AD0B4};
};

TEST(InSetDrawOptionsCmdTest, TheDataStartsWithEveryFlagSetAndAnEmptyRecord) {
    // Data made over stray bytes: the record it hands on must not be those bytes.
    alignas(InSetDrawOptionsCmdData) unsigned char place[sizeof(InSetDrawOptionsCmdData)];
    std::memset(place, 0xAB, sizeof place);
    auto *data = new (place) InSetDrawOptionsCmdData(nullptr);
    DrawOptionsRecord record;
    // Filled with a pattern of its own, so that a Get that writes nothing cannot pass for one that
    // returns zeros.
    std::memset(&record, 0xCD, sizeof record);
    EXPECT_EQ(data->Get(&record), 1);
    EXPECT_EQ(record, (DrawOptionsRecord{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(data->GetSecondFlag(), 1);
    EXPECT_EQ(data->GetThirdFlag(), 1);
    EXPECT_EQ(data->GetValue(), 1);
    // Null is allowed for the record; the call then just returns the first flag.
    EXPECT_EQ(data->Get(nullptr), 1);
    data->Set(kRecord, 0);
    EXPECT_EQ(data->Get(&record), 0);
    EXPECT_EQ(record, kRecord);
    // The object lives in a local buffer through placement new, so its destructor is called by
    // hand and nothing is deleted.
    data->InSetDrawOptionsCmdData::~InSetDrawOptionsCmdData();
}

TEST(InSetDrawOptionsCmdTest, TheOptionsGoToTheWorkspaceWithTheFirstValueOnlyWhenAsked) {
    struct Case {
        uint8_t applyFirst, second, third;
        std::vector<std::string> calls;
    };
    // "first=7" comes from the record's first field. It follows "options" when applyFirst is 1 and
    // is absent when it is 0, while the other two flags are passed on with either value.
    const Case cases[] = {
        {1, 1, 1, {"second=1", "third=1", "options", "first=7"}},
        {0, 0, 1, {"second=0", "third=1", "options"}},
        {1, 1, 0, {"second=1", "third=0", "options", "first=7"}},
    };
    for (const Case &c : cases) {
        Fixture f;
        InterfacePtr<ICommand> command = f.Command();
        ASSERT_TRUE(command);
        InterfacePtr<ISetDrawOptionsCmdData> data(command.get(), ISetDrawOptionsCmdData::kDefaultIID);
        ASSERT_TRUE(data);
        data->Set(kRecord, c.applyFirst);
        data->SetSecondFlag(c.second);
        data->SetThirdFlag(c.third);
        EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
        EXPECT_EQ(HostOutput::DrawOptionCalls(), c.calls);
        // The whole record arrives even in the case with applyFirst 0; that flag controls just the
        // separate call for the first value.
        EXPECT_EQ(HostOutput::GetDrawOptions(), kRecord);
        EXPECT_EQ(command->GetName().GetUTF16(), u"0xAD000kInSetDrawOptionsCmdKey");
    }
}

TEST(InSetDrawOptionsCmdTest, DataNeverSetHandsOverAnEmptyRecordAndAllFlags) {
    Fixture f;
    InterfacePtr<ICommand> command = f.Command();
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    // The first flag starts as 1, so the first value is handed over here too, as the 0 of the
    // empty record.
    EXPECT_EQ(HostOutput::DrawOptionCalls(), (std::vector<std::string>{"second=1", "third=1", "options", "first=0"}));
    EXPECT_EQ(HostOutput::GetDrawOptions(), (DrawOptionsRecord{0, 0, 0, 0, 0, 0}));
}

TEST(InSetDrawOptionsCmdTest, WithoutTheWorkspacesOptionsNothingChanges) {
    Fixture f;
    // Takes the options interface off the session. The command must then still report success, but
    // make no option call.
    ASSERT_TRUE(static_cast<hostsim::HostObject *>(f.host.driver.Session())->Strip(IWorkspaceDrawOptions::kDefaultIID));
    InterfacePtr<ICommand> command = f.Command();
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_TRUE(HostOutput::DrawOptionCalls().empty());
}

} // namespace in_set_draw_options_cmd_test
