/*
 * Checks how recorded commands and item changes travel through the host's undo history. Commands
 * run through the host, or are recorded in a handler directly; the handler collects them for the
 * current step and hands the host a cookie, whose cramps are then undone from last to first and
 * redone from first to last. The shared journal is the evidence: commands write their Do, Undo,
 * Redo and deletion into it, and layout receivers add the item news they hear. The tests also pin
 * down who owns a command, since it has to be deleted exactly once, with its cookie or by the
 * handler.
 */
#include "host/document/inval/InInvalCookie.h"
#include "host/document/inval/InInvalHandler.h"

#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/host/HostCommandFixture.h"
#include "tests/host/HostTestPlugin.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/IInvalCookie.h"
#include "platform/hostsim/sdk/ICommandSequence.h"

namespace in_inval_undo_test {

using hosttest::CommandHost;
using hosttest::JournalCommand;
using Journal = std::vector<std::string>;

// The undo and redo of framework commands and item news, against the host's order (undo: every
// cookie's Undo last to first, then AfterUndo; redo the mirror; cookies of one handler in one step
// merge).

TEST(InInvalUndoTest, UndoGoesFromTheLastCommandOfAStepToTheFirstAndRedoTheOtherWay) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    // A and B run inside one sequence and so form a single undo step, while C, run after its end,
    // becomes a step of its own. That is why the first Undo brings C.Undo alone and the second
    // brings both others.
    ICommandSequence *step = CmdUtils::BeginAbortableCmdSeq();
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "A")), 0);
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "B")), 0);
    EXPECT_EQ(CmdUtils::EndCommandSequence(step), kSuccess);
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "C")), 0);

    host.journal.clear();
    ASSERT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(host.journal, Journal{"C.Undo"});
    ASSERT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(host.journal, (Journal{"C.Undo", "B.Undo", "A.Undo"}));
    host.journal.clear();
    ASSERT_TRUE(host.driver.Redo(db));
    EXPECT_EQ(host.journal, (Journal{"A.Redo", "B.Redo"}));
    ASSERT_TRUE(host.driver.Redo(db));
    EXPECT_EQ(host.journal, (Journal{"A.Redo", "B.Redo", "C.Redo"}));
}

TEST(InInvalUndoTest, TheHostsUndoAndRedoAdvanceTheStatesAndShowEachErrorAtOnce) {
    CommandHost host;
    hosttest::AlertHookRecorder alerts;
    IDataBase *db = host.OpenDocument();
    auto *first = new JournalCommand(host.journal, "A");
    auto *second = new JournalCommand(host.journal, "B");
    // The first command keeps its default redo result, so undo has two errors to show and redo
    // just one.
    first->undoResult = 0x90005;
    second->undoResult = 0x90006;
    second->redoResult = 0x90007;
    ICommandSequence *step = CmdUtils::BeginAbortableCmdSeq();
    EXPECT_EQ(host.Run(db, first), 0);
    EXPECT_EQ(host.Run(db, second), 0);
    EXPECT_EQ(CmdUtils::EndCommandSequence(step), kSuccess);
    // The host reported both runs done.
    for (IxCommand *command : {static_cast<IxCommand *>(first), static_cast<IxCommand *>(second)}) {
        EXPECT_EQ(command->GetUndoState(), IxCommand::Done);
        EXPECT_EQ(command->GetNotified(), 1);
    }
    EXPECT_TRUE(alerts.Questions().empty());

    struct Case {
        const char *what;
        bool undo;
        Journal journal;
        std::vector<std::string> shown;
        int32_t state;
    };
    const Case cases[] = {
        {"undo", true, {"B.Undo", "A.Undo"}, {"message 90006", "message 90005"}, IxCommand::Undone},
        {"redo", false, {"A.Redo", "B.Redo"}, {"message 90007"}, IxCommand::Redone},
    };
    // The order of the cases matters: redo needs the step that the undo case has just taken back.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        host.journal.clear();
        alerts.Questions().clear();
        // Cleared so that the 1 checked after the step can come only from this undo or redo and
        // not from the first run.
        first->SetNotified(0);
        second->SetNotified(0);
        ASSERT_TRUE(c.undo ? host.driver.Undo(db) : host.driver.Redo(db));
        // A failing command does not stop the others of the step.
        EXPECT_EQ(host.journal, c.journal);
        std::vector<std::string> shown;
        for (const auto &question : alerts.Questions()) {
            EXPECT_EQ(question.buttons, IxAlertOk);
            // The error's own message.
            const size_t at = question.text.find("message ");
            // "message " has 8 characters and the code 5 hex digits, so 13 characters cut out
            // "message 90006". A text without that word is kept whole, so that a mismatch shows
            // what was displayed.
            shown.push_back(at == std::string::npos ? question.text : question.text.substr(at, 13));
        }
        EXPECT_EQ(shown, c.shown);
        for (IxCommand *command : {static_cast<IxCommand *>(first), static_cast<IxCommand *>(second)}) {
            EXPECT_EQ(command->GetUndoState(), c.state);
            EXPECT_EQ(command->GetNotified(), 1);
        }
    }
    // The first command's redo succeeded but did not wipe the error of its undo, whereas the
    // second's 0x90006 was replaced by the later 0x90007.
    EXPECT_EQ(first->GetError(), 0x90005);
    EXPECT_EQ(second->GetError(), 0x90007);
}

TEST(InInvalUndoTest, CommandsGoWithTheStepThatLeavesTheHistory) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "A")), 0);
    ASSERT_TRUE(host.driver.Undo(db));
    // The new step clears the redo history when it is kept, and with it the undone command.
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "B")), 0);
    EXPECT_EQ(host.journal, (Journal{"A.Do", "A.Undo", "B.Do", "A.deleted"}));
}

TEST(InInvalUndoTest, AStepThatRecordsNothingHandsTheHostNoCookie) {
    CommandHost host;
    IDataBase *db = host.OpenDocument();
    InInvalHandler *handler = host.Observer(db)->GetInvalHandler();
    ASSERT_NE(handler, nullptr);
    // Nothing has been recorded yet, so there is no cookie to hand over.
    EXPECT_EQ(handler->EndCollectingInvals(), nullptr);
    // A host step of its own whose only change is an empty item list still records it.
    ICommandSequence *step = CmdUtils::BeginAbortableCmdSeq();
    handler->RecordItems(UIDList(db), 1);
    EXPECT_TRUE(handler->IsCollecting());
    // The caller owns the cookie it gets. The test ends the collecting itself, in place of the
    // host, and therefore has to delete it.
    std::unique_ptr<IInvalCookie> cookie(handler->EndCollectingInvals());
    ASSERT_NE(cookie, nullptr);
    EXPECT_TRUE(static_cast<InInvalCookie *>(cookie.get())->HasCramps());
    EXPECT_FALSE(handler->IsCollecting());
    CmdUtils::AbortCommandSequence(step);
}

TEST(InInvalUndoTest, WhenTheHostDoesNotCollectACommandIsKeptUntilTheStepEnds) {
    CommandHost host;
    IDataBase *db = host.OpenDocument(false);
    // Never attached to the database: the host refuses to collect for it.
    InInvalHandler handler;
    ICommandSequence *step = CmdUtils::BeginAbortableCmdSeq();
    handler.RecordCommand(db, new JournalCommand(host.journal, "K"));
    // Items recorded without a collecting host leave nothing behind, so the count below stays at
    // 1, for the command alone.
    handler.RecordItems(UIDList(UIDRef(db, db->GetRootUID())), 1);
    EXPECT_FALSE(handler.IsCollecting());
    EXPECT_EQ(handler.CountKeptCommands(), 1);
    // Ending the step yields no cookie but still deletes the kept command. The journal has no
    // "K.Do", because recording a command hands over ownership and does not run it.
    EXPECT_EQ(handler.EndCollectingInvals(), nullptr);
    EXPECT_EQ(host.journal, Journal{"K.deleted"});
    CmdUtils::AbortCommandSequence(step);
}

TEST(InInvalUndoTest, MergingTakesTheOtherCookiesCrampsInTheirOrder) {
    CommandHost host;
    auto *first = new InInvalCookie();
    auto *second = new InInvalCookie();
    first->AddCommandCramp(new JournalCommand(host.journal, "A"));
    second->AddCommandCramp(new JournalCommand(host.journal, "B"));
    second->AddCommandCramp(new JournalCommand(host.journal, "C"));
    // Merge moves the cramps and does not copy them: second is left empty, so deleting it deletes
    // no command. From here on first holds A, B and C in that order.
    first->Merge(second);
    EXPECT_FALSE(second->HasCramps());
    delete second;
    EXPECT_TRUE(host.journal.empty());
    first->Undo();
    first->Redo();
    EXPECT_EQ(host.journal, (Journal{"C.Undo", "B.Undo", "A.Undo", "A.Redo", "B.Redo", "C.Redo"}));
    host.journal.clear();
    // The cookie owns its commands and deletes them from front to back, in contrast to the order
    // of Undo.
    delete first;
    EXPECT_EQ(host.journal, (Journal{"A.deleted", "B.deleted", "C.deleted"}));
}

// Layout receivers that write what they hear.
IxLayoutEventManager *g_layoutManager = nullptr;
// The session data is given the address of this plain function, which cannot carry any state, so
// the running test passes its manager through the global.
IxLayoutEventManager *LayoutManager() {
    return g_layoutManager;
}

class ItemsReceiver : public IxLayoutEventReceiver {
public:
    ItemsReceiver(Journal &journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    void OnPutIntoDoc(const IxUIDRef &doc, const IxUIDRefList &items) override { Note("put", doc, items); }
    void OnDeleteFromDoc(const IxUIDRef &doc, const IxUIDRefList &items) override { Note("deleted", doc, items); }

private:
    void Note(const char *what, const IxUIDRef &doc, const IxUIDRefList &items) {
        // Builds one line per call, with the ids in list order: for a document with id 5 and the
        // items 11 and 12, receiver r1 writes "r1 put doc5 11 12".
        std::string line = m_name + " " + what + " doc" + std::to_string(doc.GetId());
        for (int32_t i = 0; i < items.GetCount(); ++i)
            line += " " + std::to_string(items.GetAt(i)->GetId());
        m_journal.push_back(line);
    }
    Journal &m_journal;
    std::string m_name;
};

// Records items through the document's handler from inside its Do, as the message commands do.
class ItemsCommand : public JournalCommand {
public:
    // A created value of 1 records the items as put into the document, 0 as deleted from it.
    ItemsCommand(Journal &journal, InInvalHandler *handler, UIDList items, int16_t created)
        : JournalCommand(journal, "Items"), m_handler(handler), m_items(std::move(items)), m_created(created) {}
    int32_t Do() override {
        m_handler->RecordItems(m_items, m_created);
        return 0;
    }
    // Undo and Redo are overridden to stay silent, as Do is, so that the journal shows just what
    // the receivers report.
    int32_t Undo() override { return 0; }
    int32_t Redo() override { return 0; }

private:
    InInvalHandler *m_handler;
    UIDList m_items;
    int16_t m_created;
};

TEST(InInvalUndoTest, UndoFirstReportsWhatTheStepPutInAsGoneThenWhatItDeletedAsBack) {
    CommandHost host;
    IxLayoutEventManager manager;
    g_layoutManager = &manager;
    IxSessionData data;
    data.layoutEventManager = &LayoutManager;
    testsupport::ScopedSlot<IxSessionData> session(IxSessionDataSlot, data);
    // Nothing hands the manager to the receivers, so they are made after the session slot has been
    // filled with the data that leads to it.
    new ItemsReceiver(host.journal, "r1");
    new ItemsReceiver(host.journal, "r2");

    IDataBase *db = host.OpenDocument();
    const UID root = db->GetRootUID();
    UIDList deleted(db), created(db), none(db);
    deleted.Append(11);
    deleted.Append(12);
    created.Append(21);
    InInvalHandler *handler = host.Observer(db)->GetInvalHandler();
    ICommandSequence *step = CmdUtils::BeginAbortableCmdSeq();
    EXPECT_EQ(host.Run(db, new ItemsCommand(host.journal, handler, deleted, 0)), 0);
    EXPECT_EQ(host.Run(db, new ItemsCommand(host.journal, handler, created, 1)), 0);
    // An empty list is recorded as well, yet it must not add a line to the news expected below.
    EXPECT_EQ(host.Run(db, new ItemsCommand(host.journal, handler, none, 1)), 0);
    EXPECT_EQ(CmdUtils::EndCommandSequence(step), kSuccess);
    // Recording alone tells the receivers nothing; they hear of the items on undo and redo.
    EXPECT_TRUE(host.journal.empty());

    const std::string d = " doc" + std::to_string(root);
    ASSERT_TRUE(host.driver.Undo(db));
    // Item 21, which the step created, is reported as deleted first, then 11 and 12 come back.
    // Both receivers hear the first news before either hears the second.
    EXPECT_EQ(host.journal, (Journal{"r1 deleted" + d + " 21", "r2 deleted" + d + " 21", "r1 put" + d + " 11 12",
                                     "r2 put" + d + " 11 12"}));
    host.journal.clear();
    ASSERT_TRUE(host.driver.Redo(db));
    // Redo swaps the roles of the items but again reports those that go before those that come.
    EXPECT_EQ(host.journal, (Journal{"r1 deleted" + d + " 11 12", "r2 deleted" + d + " 11 12", "r1 put" + d + " 21",
                                     "r2 put" + d + " 21"}));
    host.journal.clear();
    // The manager is a local that is destroyed before host, so the global is cleared to keep
    // LayoutManager from returning a dangling pointer later.
    g_layoutManager = nullptr;
}

} // namespace in_inval_undo_test

namespace in_inval_undo_test {

TEST(InInvalUndoTest, ClosingAnObservedDocumentDeletesItsRecordedCommands) {
    CommandHost host;
    IDataBase *db = host.driver.OpenDocument("Closing");
    InterfacePtr<IObserver> observer(
        static_cast<IObserver *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD00A)));
    ASSERT_TRUE(observer);
    observer->AutoAttach();
    // The test gives up its own reference before the document closes, so that the attached
    // observer is not kept alive from here.
    observer.reset();
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "A")), 0);
    ASSERT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "B")), 0);
    host.driver.CloseDocument(db);
    // A goes when B's step replaces the redo history, as the undone command of that step; B is
    // still in the history and goes when the document closes.
    EXPECT_EQ(host.journal, (Journal{"A.Do", "A.Undo", "B.Do", "A.deleted", "B.deleted"}));
}

} // namespace in_inval_undo_test
