/*
 * Checks how command sequences nest, when an update asked for inside them is carried out and what
 * they leave in the undo history. Sequences are ended from the inside out, and a global one can
 * begin only when none is open. IsOpen takes no sequence and answers for all of them, so each test
 * closes what it opens.
 */
#include "host/core/IxCmdSequence.h"

#include "tests/host/HostCommandFixture.h"
#include "platform/hostsim/sdk/ICommandSequence.h"

namespace ix_cmd_sequence_test {

using hosttest::CommandHost;
using hosttest::JournalCommand;

TEST(IxCmdSequenceTest, AnUpdateAskedForInsideNestedSequencesIsCarriedOutOnceWhenTheOuterOneEnds) {
    CommandHost host;
    IDataBase *back = host.OpenDocument();
    IDataBase *front = host.OpenDocument();
    ICommandSequence *outer = IxCmdSequence::Begin(ZTWString(u"outer"));
    ICommandSequence *inner = IxCmdSequence::Begin(ZTWString(u"inner"));
    EXPECT_EQ(IxCmdSequence::IsOpen(), 1);
    // Asked for twice, and for the document behind: neither the repetition nor the choice of
    // document survives to the end of the outer sequence.
    IxCmdSequence::RequestUpdate(CommandHost::Handle(back));
    IxCmdSequence::RequestUpdate(CommandHost::Handle(back));
    IxCmdSequence::End(inner);
    EXPECT_EQ(host.driver.CountRefreshes(front), 0);
    IxCmdSequence::End(outer);
    EXPECT_EQ(IxCmdSequence::IsOpen(), 0);
    // The front document is refreshed, once.
    EXPECT_EQ(host.driver.CountRefreshes(front), 1);
    EXPECT_EQ(host.driver.CountRefreshes(back), 0);
    // Without a sequence the document asked for is refreshed at once.
    IxCmdSequence::RequestUpdate(CommandHost::Handle(back));
    EXPECT_EQ(host.driver.CountRefreshes(back), 1);
}

TEST(IxCmdSequenceTest, AGlobalSequenceCannotBeginInsideAnOpenSequence) {
    CommandHost host;
    ICommandSequence *open = IxCmdSequence::BeginA("open");
    // The refusal leaves the open sequence as it was, and the same call succeeds further down once
    // that one has ended.
    EXPECT_EQ(IxCmdSequence::BeginGlobal(ZTWString(u"global")), 0xA0007);
    IxCmdSequence::EndGlobal(); // nothing was opened, so nothing is closed
    EXPECT_EQ(IxCmdSequence::IsOpen(), 1);
    IxCmdSequence::End(open);
    EXPECT_EQ(IxCmdSequence::IsOpen(), 0);

    EXPECT_EQ(IxCmdSequence::BeginGlobal(ZTWString(u"global")), 0);
    EXPECT_EQ(IxCmdSequence::IsOpen(), 1);
    IxCmdSequence::EndGlobal();
    EXPECT_EQ(IxCmdSequence::IsOpen(), 0);
}

TEST(IxCmdSequenceTest, TheCommandsOfASequenceAreOneStepNamedAfterItAndAnAbortRollsThemBack) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    // A sequence without a name is called "?", whichever way it began.
    int32_t steps = 0;
    // The plus sign turns each lambda into a plain function pointer, so that both fit one list and
    // run through the same checks.
    for (ICommandSequence *(*begin)() :
         {+[] { return IxCmdSequence::Begin(ZTWString()); }, +[] { return IxCmdSequence::BeginA(nullptr); }}) {
        ICommandSequence *sequence = begin();
        EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "A")), 0);
        EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "B")), 0);
        IxCmdSequence::End(sequence);
        // Two commands ran, yet the history grows by one step in each round.
        EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(db), ++steps);
        EXPECT_EQ(hostsim::CommandProcessor::Get().GetUndoName(db).GetUTF8String(), "?");
    }

    host.journal.clear();
    ICommandSequence *aborted = IxCmdSequence::Begin(ZTWString(u"gone"));
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "C")), 0);
    IxCmdSequence::Abort(aborted);
    EXPECT_EQ(IxCmdSequence::IsOpen(), 0);
    // The abort undoes the command and also destroys it, so nothing is left to redo it from; the
    // number of steps stays at 2, one for each named round above.
    EXPECT_EQ(host.journal, (std::vector<std::string>{"C.Do", "C.Undo", "C.deleted"}));
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(db), steps);
}

} // namespace ix_cmd_sequence_test
