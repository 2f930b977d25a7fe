/*
 * Exercises documents of the simulated host, with each test starting its own HostDriver and
 * opening documents through it. The small helpers read state back by the routes client code would
 * take: the layout utility for the front document, the root object of a database for its data, and
 * the active selection for what is selected. The undo test adds a command, a cookie and an
 * invalidation handler: the command starts collecting, the handler hands out a cookie, and the
 * cookie reports its life through a log shared by the file. References to a document's objects
 * have to be released before that document closes, because a held one is reported as a fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/DBUtils.h"
#include "platform/hostsim/sdk/IInvalHandler.h"
#include "platform/hostsim/sdk/IInvalCookie.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "tests/platform/hostsim/TestCounter.h"
#include "tests/support/HostDriver.h"

namespace DocumentsTest {

using testsupport::HostDriver;

// Filled by LogCookie in the order its methods run, so one comparison checks both which calls came
// and their order. It outlives a test, hence the clear at the start of the test that reads it.
std::vector<std::string> gLog;

// A null result can mean that no document is open or that the utility interface is missing. The
// expectation tells the two apart: it fails the test for a missing interface but lets the caller
// go on.
IDataBase *FrontByUtility() {
    InterfacePtr<ILayoutViewRoutines> utils(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(hostid::kUtility_1D03E)));
    EXPECT_TRUE(utils);
    return utils ? utils->GetFrontDocument() : nullptr;
}

// The object is fetched anew from the root UID on each call, and the returned pointer holds one
// reference to it. Used as a temporary, it lets go at the end of the statement; kept in a
// variable, it must be gone before the document closes.
InterfacePtr<IDocumentState> DocumentData(IDataBase *document) {
    return InterfacePtr<IDocumentState>(
        static_cast<IDocumentState *>(document->Instantiate(document->GetRootUID(), hostid::kInterface_E02)));
}

TEST(HostDocuments, ANewDocumentIsFrontedAndTheLayoutUtilitiesAnswerTheFront) {
    HostDriver host;
    EXPECT_EQ(FrontByUtility(), nullptr);
    IDataBase *a = host.OpenDocument("A");
    IDataBase *b = host.OpenDocument("B");
    EXPECT_EQ(FrontByUtility(), b);
    host.FrontDocument(a);
    // The fronting order is now B, A. Opening C makes it B, A, C and fronting B makes it A, C, B,
    // so closing B brings up C and closing C brings up A. Order of opening alone would not give
    // these answers.
    EXPECT_EQ(FrontByUtility(), a);
    // Closing the front document fronts the one fronted before it.
    IDataBase *c = host.OpenDocument("C");
    host.FrontDocument(b);
    host.CloseDocument(b);
    EXPECT_EQ(FrontByUtility(), c);
    host.CloseDocument(c);
    EXPECT_EQ(host.FrontDocument(), a);
    host.CloseDocument(a);
    EXPECT_EQ(FrontByUtility(), nullptr);
}

TEST(HostDocuments, TheDocumentDataAnswersTheTargetReferenceNameAndStates) {
    HostDriver host;
    IDataBase *document = host.OpenDocument("Flyer 12");
    EXPECT_EQ(document->GetClass(document->GetRootUID()), hostsim::kDocumentClass);
    {
        // The block limits how long the reference to the root's data object is held.
        auto data = DocumentData(document);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->GetDocumentRef(), UIDRef(document, document->GetRootUID()));
        // Operation 8 is the document's state value; the database gives the root.
        EXPECT_EQ(data->GetDocState(), 0);
        // The state is changed through the host while the data object is already held, so the next
        // read shows that the object answers with the current value and not with one taken when it
        // was fetched.
        EXPECT_TRUE(hostsim::HostDocuments::Get().SetDocState(document, 5));
        EXPECT_EQ(data->GetDocState(), 5);
        EXPECT_EQ(data->GetName().GetUTF8String(), "Flyer 12");
        EXPECT_EQ(data->IsModified(), 0);
        EXPECT_EQ(data->IsRecovered(), 0);
        host.MarkRecovered(document);
        // The answer is an integer flag, so the test asks for nonzero and does not tie itself to
        // 1.
        EXPECT_NE(data->IsRecovered(), 0);
        host.MarkRecovered(document, false);
        EXPECT_EQ(data->IsRecovered(), 0);
    }
    // The switch 0x1012 and the database operations 31 and 32 bracket a run.
    InterfacePtr<IDocUpdateBracket> updates(
        static_cast<IDocUpdateBracket *>(document->Instantiate(document->GetRootUID(), hostid::kInterface_1012)));
    ASSERT_TRUE(updates);
    EXPECT_TRUE(host.AreUpdatesOn(document));
    document->BeginTransaction();
    // Switching off inside the open transaction is what the host counts: one off and one on give a
    // count of 1 below, and the single begin and end pair gives one transaction.
    updates->SetUpdatesOn(0);
    EXPECT_FALSE(host.AreUpdatesOn(document));
    updates->SetUpdatesOn(1);
    document->EndTransaction();
    EXPECT_TRUE(host.AreUpdatesOn(document));
    EXPECT_EQ(hostsim::HostDocuments::Get().CountUpdatesOff(document), 1);
    EXPECT_EQ(static_cast<hostsim::HostDataBase *>(document)->GetTransactionCount(), 1);
}

TEST(HostDocuments, ClosingADocumentWhoseObjectIsHeldIsAFaultOfTheHolder) {
    HostDriver host;
    // Has to come before the close that provokes the fault, as the test wants to read the fault
    // itself.
    host.ExpectFaults();
    IDataBase *document = host.OpenDocument("Held");
    InterfacePtr<IDocumentState> data = DocumentData(document);
    host.CloseDocument(document);
    std::vector<std::string> faults = host.TakeFaults();
    // Stops the test when the number is wrong, since the next line indexes the first entry.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("database Held closes while UID 1 holds 1 reference"), std::string::npos) << faults[0];
    (void)data.forget(); // its object is gone with the database
}

using hostsimtest::Counter;
using hostsimtest::ITestValue;

// As a framework command's host command does: the target comes from its UID-reference data 0x1004.
class SetRootCmd final : public Command {
public:
    using Command::Command;
    // Looks the reference data up on the command's own object, so whoever creates the command must
    // fill it before processing. Without that interface the target is left unset, and Do relies on
    // a target.
    void SetUpTarget() override {
        if (InterfacePtr<ICmdItemRefData> ref{this, hostid::kInterface_1004})
            SetTarget(ref->GetRef().GetDataBase());
    }
    // Writes through the counter on the target's root, which is there because the test adds it to
    // the document class. With a handler set it then starts collecting invalidations, which is how
    // a LogCookie gets into the undo step.
    void Do() override {
        IDataBase *db = GetTarget();
        InterfacePtr<ITestValue> counter(
            static_cast<ITestValue *>(db->Instantiate(db->GetRootUID(), ITestValue::kDefaultIID)));
        counter->Set(fValue);
        if (fHandler)
            (void)DBUtils::StartCollectingInvals(db, fHandler);
    }
    int32_t fValue = 0;
    // Borrowed, not owned: the object must live until processing is over. Null means the command
    // collects nothing.
    IInvalHandler *fHandler = nullptr;
};

// Stands for what a handler wants undone and redone with a step. Only undo, redo and destruction
// leave a log entry; the other calls are accepted silently, so they cannot disturb the expected
// order.
class LogCookie final : public IInvalCookie {
public:
    ~LogCookie() override { gLog.push_back("cookie deleted"); }
    void Merge(IInvalCookie *) override {}
    void Undo() override { gLog.push_back("cookie undo"); }
    void AfterUndo() override {}
    void Redo() override { gLog.push_back("cookie redo"); }
    void AfterRedo() override {}
};

class LogHandler final : public IInvalHandler {
public:
    // Each call gives away a new cookie and keeps no pointer to it. Its deletion therefore shows
    // when the receiver drops the step that holds it.
    IInvalCookie *EndCollectingInvals() override { return new LogCookie; }
    // The same number serves to attach the handler to a database and to detach it again.
    int32_t GetHandlerId() const override { return 0xAD000; }
};

constexpr ClassID kSetRootClass = 0xAD028;

// The first half follows one command from its data to the closing of its document; the second half
// clears histories by hand, outside and inside a command sequence.
TEST(HostDocuments, ACommandMarksItsDocumentModifiedAndClosingDropsTheUndoHistory) {
    HostDriver host;
    gLog.clear();
    auto &rt = host.Host();
    ASSERT_TRUE(rt.Implementations().Add(MakeFactoryRecord<Counter, ITestValue>(hostid::kImpl_AD043, "Counter"), 0));
    ASSERT_TRUE(
        rt.Implementations().Add(MakeFactoryRecord<SetRootCmd, ICommand>(hostid::kImpl_AD05D, "SetRootCmd"), 0));
    // The leading true adds to a class the host already has, while the false below declares a new
    // one. The documents are opened after this, so their roots carry the counter the command
    // writes to.
    rt.Classes().Apply({true, hostsim::kDocumentClass, "", {{ITestValue::kDefaultIID, hostid::kImpl_AD043}}}, 0);
    rt.Classes().Apply(
        {false,
         kSetRootClass,
         "SetRootCmd",
         {{ICommand::kDefaultIID, hostid::kImpl_AD05D}, {hostid::kInterface_1004, hostid::kImpl_7F0109}}},
        0);
    IDataBase *document = host.OpenDocument("Catalogue");
    IDataBase *other = host.OpenDocument("Other");
    LogHandler handler;
    ASSERT_TRUE(DBUtils::AttachInvalHandler(document, handler.GetHandlerId(), &handler));

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetRootClass));
    ASSERT_TRUE(cmd);
    {
        InterfacePtr<ICmdItemRefData> ref(cmd.get(), hostid::kInterface_1004);
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->GetRef(), kInvalidUIDRef);
        // The data object is a temporary here, so its reference is gone before the document
        // closes.
        ref->Set(DocumentData(document)->GetDocumentRef());
    }
    // The cast holds because the class binds the command interface to SetRootCmd. Both fields must
    // be set before processing, which is when Do reads them.
    static_cast<SetRootCmd *>(cmd.get())->fValue = 4;
    static_cast<SetRootCmd *>(cmd.get())->fHandler = &handler;
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    EXPECT_EQ(cmd->GetTarget(), document);
    EXPECT_TRUE(host.IsModified(document));
    EXPECT_FALSE(host.IsModified(other));
    EXPECT_NE(DocumentData(document)->IsModified(), 0);
    ASSERT_TRUE(host.Undo(document));
    ASSERT_TRUE(host.Redo(document));
    // No deletion is logged yet: after undo and redo the step still owns its cookie.
    EXPECT_EQ(gLog, (std::vector<std::string>{"cookie undo", "cookie redo"}));

    InterfacePtr<IWorkspaceRefresher> workspace(host.Session(), hostid::kInterface_101A);
    workspace->RefreshDocument(document);
    EXPECT_EQ(host.CountRefreshes(document), 1);
    // The handler is a local object, so it is taken off the database before either of them goes
    // away.
    DBUtils::DetachInvalHandler(document, handler.GetHandlerId());
    host.CloseDocument(document);
    // The step left with the document: its cookie is deleted, nothing is left to undo or redo.
    EXPECT_EQ(gLog, (std::vector<std::string>{"cookie undo", "cookie redo", "cookie deleted"}));
    EXPECT_FALSE(host.CanUndo(document));
    EXPECT_FALSE(host.Undo(document));
    EXPECT_EQ(host.CountRefreshes(document), 0);
    EXPECT_EQ(host.FrontDocument(), other);

    // A cleared history goes at once; asked for inside a sequence, when the sequence ends, with
    // the sequence's own step. The other documents keep theirs.
    IDataBase *third = host.OpenDocument("Third");
    // Runs one command on the given document without a handler, so it adds an undo step but no
    // cookie and no log entry. Its pointers are released on return.
    const auto set = [&](IDataBase *db, int32_t value) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetRootClass));
        InterfacePtr<ICmdItemRefData> ref(command.get(), hostid::kInterface_1004);
        ref->Set(DocumentData(db)->GetDocumentRef());
        static_cast<SetRootCmd *>(command.get())->fValue = value;
        return CmdUtils::ProcessCommand(command.get());
    };
    auto &processor = hostsim::CommandProcessor::Get();
    ASSERT_EQ(set(other, 5), kSuccess);
    ASSERT_EQ(set(third, 6), kSuccess);
    ASSERT_TRUE(host.Undo(other));
    ASSERT_EQ(processor.CountRedoSteps(other), 1);
    processor.ClearHistory(other);
    // Adding both counts checks the two lists at once: the undone command had left 0 undo steps
    // and 1 redo step.
    EXPECT_EQ(processor.CountUndoSteps(other) + processor.CountRedoSteps(other), 0);
    EXPECT_EQ(processor.CountUndoSteps(third), 1);
    ASSERT_EQ(set(other, 7), kSuccess);
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(set(other, 8), kSuccess);
    processor.ClearHistory(other);
    // The 1 is the step of value 7. The command with value 8 still belongs to the open sequence
    // and has no step of its own in the count.
    EXPECT_EQ(processor.CountUndoSteps(other), 1) << "not while the sequence is open";
    ASSERT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);
    EXPECT_FALSE(host.CanUndo(other)) << "the sequence's step went with the others";
    EXPECT_EQ(processor.CountUndoSteps(third), 1);
    host.CloseDocument(third);
}

} // namespace DocumentsTest

namespace DocumentsTest {

// What the active selection's parts of one kind hold: the documents of their items or stories.
std::vector<IDataBase *> SelectedDocuments() {
    // Gets one entry for each selected part, first the item parts and then the text parts. With no
    // suite source on the active selection the list is empty.
    std::vector<IDataBase *> out;
    InterfacePtr<IConcreteSuiteSource> suites(hostsim::ui::ActiveSelection(), IConcreteSuiteSource::kDefaultIID);
    if (!suites)
        return out;
    std::vector<IPMUnknown *> parts;
    suites->GetConcreteSuites(ILayoutSelectionItems::kDefaultIID, parts);
    for (IPMUnknown *part : parts) {
        InterfacePtr<ILayoutSelectionItems> items(part, ILayoutSelectionItems::kDefaultIID);
        UIDList held;
        items->GetSelectedItems(held, 1, 0);
        out.push_back(held.GetDataBase());
    }
    // The vector is used again for the text parts, so the item parts must not remain in it.
    parts.clear();
    suites->GetConcreteSuites(ITextFocusTarget::kDefaultIID, parts);
    for (IPMUnknown *part : parts) {
        InterfacePtr<ITextFocusTarget> focus(part, ITextFocusTarget::kDefaultIID);
        UIDRef story;
        int32_t start = 0, end = 0;
        // A part without a text focus gives a null entry instead of being left out, so that a
        // leftover part still makes the comparison fail.
        out.push_back(focus->GetTextFocus(story, start, end) ? story.GetDataBase() : nullptr);
    }
    return out;
}

// Closing a document takes its items and text focus out of the active selection, so nobody
// reads a freed database through it; a selection in another document stays.
TEST(HostDocuments, ClosingADocumentTakesItsPartOutOfTheSelection) {
    HostDriver host;
    IDataBase *kept = host.NewDocument("kept");
    IDataBase *first = host.NewDocument("first");
    const UID keptFrame = host.Frame(kept, host.LayerOf(kept), PMRect(0, 0, 40, 40));
    const UID frame = host.Frame(first, host.LayerOf(first), PMRect(0, 0, 40, 40));
    ASSERT_TRUE(host.SelectItems(first, {frame}));
    // Selecting here makes this document's item the active selection, so the close that follows is
    // of a document that is not the selected one.
    ASSERT_TRUE(host.SelectItems(kept, {keptFrame}));
    host.CloseDocument(first);
    EXPECT_EQ(SelectedDocuments(), std::vector<IDataBase *>{kept}) << "another document's items stay";

    IDataBase *second = host.NewDocument("second");
    const UID other = host.Frame(second, host.LayerOf(second), PMRect(0, 0, 40, 40));
    ASSERT_TRUE(host.SelectItems(second, {other}));
    // Confirms that the selection moved to the second document; otherwise the empty list after the
    // close would prove nothing.
    ASSERT_EQ(SelectedDocuments(), std::vector<IDataBase *>{second});
    host.CloseDocument(second);
    EXPECT_EQ(SelectedDocuments(), std::vector<IDataBase *>{}) << "the closed document's items";

    const UID text = host.TextFrame(kept, host.LayerOf(kept), PMRect(0, 50, 60, 90));
    hostsim::ui::SelectText(UIDRef(kept, host.StoryOf(kept, text)), 0, 0);
    ASSERT_EQ(SelectedDocuments(), std::vector<IDataBase *>{kept});
    host.CloseDocument(kept);
    EXPECT_EQ(SelectedDocuments(), std::vector<IDataBase *>{}) << "the text focus goes as well";
}

} // namespace DocumentsTest
