/*
 * Runs journalled commands inside a global command sequence on the simulated host and checks both
 * ways of closing it. Ending keeps the work under the sequence's name and lets out the document
 * change held back until then, while aborting takes the work back.
 */
#include "host/core/InCmdSeqUtils.h"

#include "host/core/IxCmdSequence.h"
#include "tests/host/HostCommandFixture.h"

namespace in_cmd_seq_utils_test {

using hosttest::CommandHost;
using hosttest::JournalCommand;

TEST(InCmdSeqUtilsTest, TheOpenSequenceEndsOrAbortsAndDefersTheDocumentChange) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    ASSERT_EQ(IxCmdSequence::BeginGlobal(ZTWString(u"work")), 0);
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "A")), 0);
    InCmdSeqUtils::DocumentChanged(CommandHost::Handle(db));
    EXPECT_EQ(host.driver.CountRefreshes(db), 0);
    InCmdSeqUtils::EndSequence();
    EXPECT_EQ(IxCmdSequence::IsOpen(), 0);
    EXPECT_EQ(host.driver.CountRefreshes(db), 1);
    EXPECT_EQ(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF8String(), "work");
    // Nothing open: the change is passed on at once, and ending again does nothing.
    InCmdSeqUtils::DocumentChanged(CommandHost::Handle(db));
    EXPECT_EQ(host.driver.CountRefreshes(db), 2);
    InCmdSeqUtils::EndSequence();

    // The journal still holds the entries of the first command, which would spoil the exact
    // comparison below.
    host.journal.clear();
    ASSERT_EQ(IxCmdSequence::BeginGlobal(ZTWString(u"gone")), 0);
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "B")), 0);
    InCmdSeqUtils::AbortSequence();
    EXPECT_EQ(IxCmdSequence::IsOpen(), 0);
    // The order matters: the command is undone while it still exists and is deleted only
    // afterwards.
    EXPECT_EQ(host.journal, (std::vector<std::string>{"B.Do", "B.Undo", "B.deleted"}));
}

} // namespace in_cmd_seq_utils_test
