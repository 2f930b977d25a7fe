// Framework commands, their implementation objects, the per-document command managers and the
// hand-over to the host command path.
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "ix/core/IxCommandImpl.h"
#include "ix/core/IxCommandManager.h"
#include "ix/core/IxDocCommandManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_command_test {

// Runs commands through their implementation objects, through command managers and through the
// host path, and checks order, results and ownership. A Recorded command appends its cookie and a
// letter to g_calls when it is run and raises g_deleted when it is destroyed, so the expectations
// read both like a journal. The fixture resets the two globals before each test. Commands added to
// a manager or handed to ProcessCommand no longer belong to the test, which must not delete them
// itself.
std::vector<std::string> g_calls;
int g_deleted = 0;

// Records its calls as "<cookie><letter>" and answers the configured results.
class Recorded : public IxCommand {
public:
    Recorded(int32_t cookie, int32_t undoResult = 0, int32_t doResult = 0)
        : IxCommand(ZTWString(u"Move"), 7), m_doResult(doResult), m_undoResult(undoResult) {
        // The base constructor takes only a name and a kind, so the cookie is set afterwards. It
        // labels the recorded calls and is the key that UndoTo, RedoFrom and FindByCookie search
        // for.
        SetUndoCookie(cookie);
    }
    ~Recorded() override { ++g_deleted; }
    int32_t Do() override {
        g_calls.push_back(std::to_string(GetUndoCookie()) + "d");
        return m_doResult;
    }
    int32_t Undo() override {
        g_calls.push_back(std::to_string(GetUndoCookie()) + "u");
        return m_undoResult;
    }
    // Redo answers the undo result, not the do result, so a command set up to fail in Undo fails
    // in Redo as well. The error test needs this for its second logged message.
    int32_t Redo() override {
        g_calls.push_back(std::to_string(GetUndoCookie()) + "r");
        return m_undoResult;
    }

private:
    int32_t m_doResult, m_undoResult;
};

class IxCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_deleted = 0;
    }
    // Codes become text in hexadecimal, which is why the tests count lines such as "message
    // A002D".
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
};

TEST_F(IxCommandTest, ANewCommandIsUndoableWithoutErrorOrLogDetailsAndHasItsImplementation) {
    Recorded command(0);
    EXPECT_EQ(command.IsUndoable(), 1);
    EXPECT_EQ(command.GetError(), 0);
    EXPECT_EQ(command.GetNotified(), 0);
    EXPECT_EQ(command.GetUndoState(), IxCommand::Processed);
    EXPECT_EQ(command.GetLogDetails().GetLength(), 0);
    EXPECT_TRUE(command.GetTarget().IsNull());
    EXPECT_EQ(command.GetKind(), 7);
    EXPECT_EQ(command.GetName(), ZTWString(u"Move"));
    ASSERT_NE(command.GetImpl(), nullptr);
    EXPECT_EQ(command.GetImpl()->GetCommand(), &command);
    EXPECT_EQ(command.GetImpl()->GetName(), ZTWString(u"Move"));
    command.SetUndoable(0);
    EXPECT_EQ(command.IsUndoable(), 0);
}

TEST_F(IxCommandTest, TheImplementationRunsTheCommandAndKeepsItsLastError) {
    // The arguments are cookie, undo result, do result: 0xA0007 comes back from Undo and 0x90005
    // from Do.
    Recorded command(1, 0xA0007, 0x90005);
    IxCommandImpl *impl = command.GetImpl();
    EXPECT_EQ(impl->Do(), 0x90005);
    EXPECT_EQ(command.GetError(), 0x90005);
    EXPECT_EQ(impl->Undo(), 0xA0007);
    EXPECT_EQ(command.GetError(), 0xA0007);
    Recorded fine(2);
    // An error set beforehand tells "left alone" apart from "reset to 0" after the successful
    // Redo.
    fine.SetError(0x70001);
    EXPECT_EQ(fine.GetImpl()->Redo(), 0);
    // A success leaves the last error in place.
    EXPECT_EQ(fine.GetError(), 0x70001);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"1d", "1u", "2r"}));
}

TEST_F(IxCommandTest, DeletingEitherTheCommandOrItsImplementationDeletesTheOtherOnce) {
    auto *command = new Recorded(1);
    // The implementation takes its command with it, so the pointer must not be used after this
    // line.
    delete command->GetImpl();
    EXPECT_EQ(g_deleted, 1);

    auto *kept = new Recorded(2);
    IxCommandImpl *impl = kept->GetImpl();
    delete kept;
    EXPECT_EQ(g_deleted, 2);
    // The implementation went with the command; ASan reports a second deletion or a leak.
    (void)impl;

    // An implementation without a command has nothing to run: it answers 0 and an empty name.
    IxCommandImpl detached(nullptr);
    EXPECT_EQ(detached.Do(), 0);
    EXPECT_EQ(detached.Undo(), 0);
    EXPECT_EQ(detached.GetName().GetLength(), 0);
}

TEST_F(IxCommandTest, UndoToAndRedoFromRunTheCommandsFromTheCookieToTheEndInTheirOrder) {
    struct Case {
        int32_t cookie;
        bool undo;
        std::vector<std::string> calls;
    };
    // With cookies 1, 2, 3 in the list, UndoTo(2) starts at the end and stops after cookie 2,
    // giving 3u, 2u. RedoFrom(2) starts at cookie 2 and runs to the end, giving 2r, 3r. Cookie 9
    // is not in the list, so nothing runs and the answer is still 0.
    const Case cases[] = {
        {2, true, {"3u", "2u"}}, {2, false, {"2r", "3r"}}, {1, true, {"3u", "2u", "1u"}}, {3, false, {"3r"}},
        {9, true, {}},           {9, false, {}},
    };
    IxCommandManager manager(IxUIDRef{});
    for (int32_t cookie = 1; cookie <= 3; ++cookie)
        ASSERT_EQ(manager.GetCommands().Add(new Recorded(cookie)), 0);
    for (const Case &c : cases) {
        // The same three commands run in each case, so the calls of the case before must go first.
        g_calls.clear();
        EXPECT_EQ(c.undo ? manager.UndoTo(c.cookie) : manager.RedoFrom(c.cookie), 0);
        EXPECT_EQ(g_calls, c.calls) << c.cookie << (c.undo ? " undo" : " redo");
    }
}

TEST_F(IxCommandTest, AnUndoErrorIsShownAndTheRemainingCommandsStillRun) {
    // Without hook and host alerts the shown errors are logged.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot};
    testsupport::ScopedSlot<IxHostAlert> hostAlerts{IxHostAlertSlot};
    IxCommandManager manager(IxUIDRef{});
    ASSERT_EQ(manager.GetCommands().Add(new Recorded(1, 0)), 0);
    ASSERT_EQ(manager.GetCommands().Add(new Recorded(2, 0xA002D)), 0);
    ASSERT_EQ(manager.GetCommands().Add(new Recorded(3, 0)), 0);
    // The last call's result is the answer: the failing command in the middle does not stop.
    EXPECT_EQ(manager.UndoTo(1), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"3u", "2u", "1u"}));
    EXPECT_EQ(log.Count("message A002D"), 1);
    // The error stays on the command that failed: index 1 holds cookie 2.
    EXPECT_EQ(manager.GetCommands().At(1)->GetError(), 0xA002D);
    g_calls.clear();
    // Cookie 2 fails again and is shown a second time, but cookie 3 runs after it and its 0 is the
    // answer.
    EXPECT_EQ(manager.RedoFrom(2), 0);
    EXPECT_EQ(log.Count("message A002D"), 2);
    // With the failing command run last, its error is the answer.
    EXPECT_EQ(manager.UndoTo(2), 0xA002D);
    EXPECT_EQ(manager.RedoFrom(3), 0);
    // Cookie 2 has run three times by now: in UndoTo(1), RedoFrom(2) and UndoTo(2). RedoFrom(3)
    // starts behind it and adds no message.
    EXPECT_EQ(log.Count("message A002D"), 3);
}

TEST_F(IxCommandTest, FindByCookieFindsTheLastCommandAndClearDeletesThemAll) {
    IxCommandManager manager(IxUIDRef{});
    // Two commands share cookie 5, so the search has to choose; it answers the one added last.
    auto *first = new Recorded(5);
    auto *second = new Recorded(5);
    manager.GetCommands().Add(first);
    manager.GetCommands().Add(new Recorded(6));
    manager.GetCommands().Add(second);
    EXPECT_EQ(manager.FindByCookie(5), second);
    EXPECT_EQ(manager.FindByCookie(7), nullptr);
    manager.GetKeys1().Add(5);
    manager.GetKeys2().Add(6);
    manager.SetWord(3);
    manager.Clear();
    EXPECT_EQ(g_deleted, 3);
    EXPECT_EQ(manager.GetCommands().GetCount(), 0);
    EXPECT_EQ(manager.GetKeys1().GetCount(), 0);
    // Clear empties the commands and the first key list and sets the word to 0, but the second key
    // list keeps its entry.
    EXPECT_EQ(manager.GetKeys2().GetCount(), 1);
    EXPECT_EQ(manager.GetWord(), 0);
}

TEST_F(IxCommandTest, TheSessionKeepsOneManagerPerDocumentAndDeletesThemWithItsCommands) {
    // Both documents have the same database and differ only in the id, so a lookup by database
    // alone would mix them up.
    const IxUIDRef docA(0x1000, 1), docB(0x1000, 2);
    IxDocCommandManager *managers = new IxDocCommandManager;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot};
    EXPECT_EQ(IxDocCommandManager::Get(), nullptr);
    // The lambdas below capture nothing; they can read a static but not the local pointer.
    static IxDocCommandManager *s_managers = nullptr;
    s_managers = managers;
    session.Fill([] {
        IxSessionData data;
        data.docCommandManager = [] { return s_managers; };
        return data;
    });
    EXPECT_EQ(IxDocCommandManager::Get(), managers);

    IxCommandManager *a = managers->AddManager(new IxCommandManager(docA));
    IxCommandManager *b = managers->AddManager(new IxCommandManager(docB));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // A second manager of a document already listed is not kept.
    EXPECT_EQ(managers->AddManager(new IxCommandManager(docA)), a);
    EXPECT_EQ(managers->GetManagers().GetCount(), 2);
    EXPECT_EQ(managers->FindManager(docB), b);
    EXPECT_EQ(managers->FindManager(IxUIDRef(0x1000, 3)), nullptr);
    // One command in each manager makes g_deleted show which manager has gone.
    a->GetCommands().Add(new Recorded(1));
    b->GetCommands().Add(new Recorded(2));
    managers->RemoveManager(docA);
    EXPECT_EQ(g_deleted, 1);
    EXPECT_EQ(managers->FindManager(docA), nullptr);
    // Deleting the container deletes the manager still listed, docB's, and with it the second
    // command.
    delete managers;
    // The session slot is still filled here, so the pointer is cleared to keep Get from answering
    // a deleted object.
    s_managers = nullptr;
    EXPECT_EQ(g_deleted, 2);
}

IxCommand *g_handed = nullptr;
IxUIDRef g_handedTarget;
// The tests hand over 1 or 0, so -1 means the host path was not called.
int16_t g_handedPlain = -1;

// Plays the host path: it notes its arguments, runs the command through its implementation and
// then deletes it, as the receiver owns what it is handed.
int32_t HostPath(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    g_handed = command;
    g_handedTarget = target;
    g_handedPlain = plain;
    // The result has to be taken before the delete, because the implementation goes with its
    // command.
    const int32_t result = command ? command->GetImpl()->Do() : 0x70019;
    delete command;
    return result;
}

TEST_F(IxCommandTest, ProcessCommandHandsTheCommandToTheHostPathAndWithoutOneDeletesIt) {
    const IxUIDRef doc(0x1000, 4);
    {
        testsupport::ScopedSlot<IxProcessCommandFn> path{IxProcessCommandSlot, HostPath};
        auto *command = new Recorded(1, 0, 0x90005);
        EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, command), 0x90005);
        // HostPath has already deleted the command, so g_handed serves for comparison and must not
        // be dereferenced.
        EXPECT_EQ(g_handed, command);
        EXPECT_EQ(g_handedTarget, doc);
        // A call without the third argument hands over 1.
        EXPECT_EQ(g_handedPlain, 1);
        EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, new Recorded(2), 0), 0);
        EXPECT_EQ(g_handedPlain, 0);
        EXPECT_EQ(g_deleted, 2);
        // A command that could not be made never reaches the host.
        g_handedPlain = -1;
        EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, nullptr), 0x70019);
        EXPECT_EQ(g_handedPlain, -1);
    }
    testsupport::ScopedSlot<IxProcessCommandFn> none{IxProcessCommandSlot};
    // With an empty slot ProcessCommand deletes the command without running it and answers 0x90005
    // itself. That is why no "3d" appears in the calls below.
    EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, new Recorded(3)), 0x90005);
    EXPECT_EQ(g_deleted, 3);
    // A null command gets 0x70019 with or without a host path.
    EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, nullptr), 0x70019);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"1d", "2d"}));
}

TEST_F(IxCommandTest, TheCommandLogSwitchIsOneProcessWideValue) {
    testsupport::ScopedSetting log(IxSettings().commandLog);
    // Both values are set in turn, so the result cannot come from whatever the setting held
    // before.
    IxCmdUtils::SetCommandLog(1);
    EXPECT_EQ(IxCmdUtils::IsCommandLogOn(), 1);
    IxCmdUtils::SetCommandLog(0);
    EXPECT_EQ(IxCmdUtils::IsCommandLogOn(), 0);
}

} // namespace ix_command_test
