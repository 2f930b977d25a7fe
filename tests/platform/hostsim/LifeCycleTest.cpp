/*
 * Takes documents through creation, opening, saving, reverting and closing, and checks which
 * signals and handler calls the host makes on the way. The fixture enters a service provider, a
 * responder and a file handler in the runtime's tables, so it is the host that calls them; they
 * write to two global lists which the tests compare with the expected sequence. Take() empties the
 * signal list, so an expectation covers just the steps since the Take() before it. Further tests
 * cover the question a modified document asks on closing, closing through a window or a command,
 * and the signal for linked text frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/platform/hostsim/HostDocsSupport.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace LifeCycleTest {

using testsupport::HostDriver;

// One signal as the responder got it. The defaulted comparison lets whole lists be compared, so a
// missing, extra or misplaced signal fails a test too.
struct Heard {
    uint32_t signal;
    // Null when the signal names no document yet. Compared by address only, since a closed
    // document's database may be gone by the time the list is checked.
    IDataBase *document;
    bool operator==(const Heard &) const = default;
};
// These are global because the host makes the responder and the handler from their factory
// records, so a test holds no instance to ask. SetUp clears both lists.
std::vector<Heard> gHeard;
std::vector<std::string> gHandlerCalls;

class TestProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;
    bool16 HasMultipleIDs() const override { return 1; }
    void GetServiceIDs(ServiceIDList &ids) override {
        // Both ends are included. The loop counts through the numbers between the two constants,
        // so the signals expected below must have IDs inside that range or be added singly, as the
        // next two are.
        for (uint32_t id = hostid::kSignal_E0A; id <= hostid::kSignal_E1A; ++id)
            ids.push_back(id);
        ids.push_back(hostid::kSignal_16302);
        ids.push_back(hostid::kSignal_21C);
    }
};

class TestResponder final : public CResponder {
public:
    using CResponder::CResponder;
    void Respond(ISignalMgr *manager) override {
        // The signal's ID comes from the manager and its document from a second interface of the
        // same object; a signal without that interface is still recorded, with a null document.
        InterfacePtr<IDocSignalData> data(manager, IDocSignalData::kDefaultIID);
        gHeard.push_back({manager->GetServiceID(), data ? data->GetDocument().GetDataBase() : nullptr});
    }
};

// A file handler of a plug-in's own: records and forwards to the standard one.
class TestHandler final : public CPMUnknown<IDocFileHandler> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 CanSave(const UIDRef &) override { return 1; }
    void Save(const UIDRef &doc, int32_t flags) override {
        gHandlerCalls.push_back("save");
        // Recorded first, then handed on: without the forwarding no file would be written, and the
        // test checks that own.vdoc exists.
        Standard()->Save(doc, flags);
    }
    bool16 CanSaveAs(const UIDRef &) override { return 1; }
    void SaveAs(const UIDRef &doc, const IDFile *file, int32_t flags, bool16 s, uint32_t type) override {
        gHandlerCalls.push_back("save as");
        Standard()->SaveAs(doc, file, flags, s, type);
    }
    bool16 CanSaveACopy(const UIDRef &) override { return 1; }
    // Records without forwarding, so no copy is written. The test uses this to see that the host
    // leaves the copying to the handler.
    void SaveACopy(const UIDRef &, const IDFile *, int32_t, bool16, uint32_t) override {
        gHandlerCalls.push_back("copy");
    }
    bool16 CanRevert(const UIDRef &) override { return 1; }
    void Revert(const UIDRef &, int32_t) override { gHandlerCalls.push_back("revert"); }
    bool16 CanClose(const UIDRef &) override { return 1; }
    void Close(const UIDRef &doc, int32_t flags, bool16 allowCancel, int32_t mode) override {
        // The mode goes into the text, so a close with mode 1 is listed as "close 1" and another
        // mode would fail the comparison.
        gHandlerCalls.push_back("close " + std::to_string(mode));
        Standard()->Close(doc, flags, allowCancel, mode);
    }
    int32_t AskOnClose(const UIDRef &, int32_t, bool16) override { return 1; }
    void GetCopyDefaultName(const UIDRef &, PMString *, bool16 &) override {}

private:
    // Makes a new standard handler for each forwarded call. The returned pointer owns the
    // reference from CreateObject and, being a temporary in the callers, lives until the forwarded
    // call has returned.
    static InterfacePtr<IDocFileHandler> Standard() {
        return InterfacePtr<IDocFileHandler>(
            static_cast<IDocFileHandler *>(CreateObject(hostid::kClass_E19, IDocFileHandler::kDefaultIID)));
    }
};

// SetUp uses the same number as an implementation ID for the provider. The two do not clash, since
// classes and implementations are kept in separate tables.
constexpr ClassID kResponderClass = 0xAD03D;
constexpr ClassID kHandlerClass = 0xAD034;
constexpr PluginID kTestOwner = 0xAD200;

class LifeCycle : public ::testing::Test {
protected:
    // The host member is already constructed here, so the runtime and its tables exist.
    // Implementations are entered under their IDs, and the classes then tie interfaces to those
    // IDs; an ID that differs between the two would leave the class without its code.
    void SetUp() override {
        auto &rt = host.Host();
        rt.Implementations().Add(MakeFactoryRecord<TestProvider, IK2ServiceProvider>(0xAD03D, "TestProvider"),
                                 kTestOwner);
        rt.Implementations().Add(MakeFactoryRecord<TestResponder, IResponder>(0xAD03C, "TestResponder"), kTestOwner);
        rt.Implementations().Add(MakeFactoryRecord<TestHandler, IDocFileHandler>(0xAD03B, "TestHandler"), kTestOwner);
        // Provider and responder sit on one class: the first names the signals, the second
        // receives them.
        rt.Classes().Apply({false,
                            kResponderClass,
                            "Responder",
                            {{IK2ServiceProvider::kDefaultIID, 0xAD03D}, {IResponder::kDefaultIID, 0xAD03C}}},
                           kTestOwner);
        rt.Classes().Apply({false, kHandlerClass, "Handler", {{IDocFileHandler::kDefaultIID, 0xAD03B}}}, kTestOwner);
        // Cleared last, so that nothing heard in an earlier test or while registering reaches the
        // first Take().
        gHeard.clear();
        gHandlerCalls.clear();
    }
    // Hands over the list and leaves an empty one behind in one step, so no signal is counted
    // twice.
    std::vector<Heard> Take() { return std::exchange(gHeard, {}); }

    HostDriver host;
    testsupport::TempFolder folder{"hostdocs"};
};

TEST_F(LifeCycle, EachStepOfADocumentsLifeSendsItsSignalsInTheDocumentedOrder) {
    IDataBase *a = host.NewDocument("A");
    // The first signal comes before there is a database and so names none; the last one tells that
    // the new document has come to the front, as the FrontDocument call further down shows.
    EXPECT_EQ(Take(), (std::vector<Heard>{{hostid::kSignal_E0A, nullptr},
                                          {hostid::kSignal_E0B, a},
                                          {hostid::kSignal_E0C, a},
                                          {hostid::kSignal_16302, a}}));
    const std::string path = folder.Local("a.vdoc");
    ASSERT_TRUE(host.SaveAs(a, path));
    EXPECT_EQ(Take(), (std::vector<Heard>{{hostid::kSignal_E12, a}, {hostid::kSignal_E13, a}}));
    ASSERT_TRUE(host.Save(a));
    EXPECT_EQ(Take(), (std::vector<Heard>{{hostid::kSignal_E10, a}, {hostid::kSignal_E11, a}}));
    ASSERT_TRUE(host.SaveACopy(a, folder.Local("copy.vdoc")));
    EXPECT_EQ(Take(), (std::vector<Heard>{{hostid::kSignal_E14, a}, {hostid::kSignal_E15, a}}));
    ASSERT_TRUE(host.Revert(a));
    EXPECT_EQ(Take(), (std::vector<Heard>{{hostid::kSignal_E16, a}, {hostid::kSignal_E17, a}}));

    IDataBase *b = host.NewDocument("B");
    // Drops the signals of making B. B is now in front, so fronting A below is a real change and
    // sends its signal.
    Take();
    host.FrontDocument(a);
    EXPECT_EQ(Take(), (std::vector<Heard>{{hostid::kSignal_16302, a}}));
    host.FrontDocument(a); // already in front: no signal
    EXPECT_TRUE(Take().empty());
    // Closing the front document fronts the other one.
    ASSERT_TRUE(host.Close(a));
    // Three signals belong to the closing document; the fourth already names B, which moves to the
    // front.
    EXPECT_EQ(
        Take(),
        (std::vector<Heard>{
            {hostid::kSignal_E18, a}, {hostid::kSignal_E19, a}, {hostid::kSignal_E1A, a}, {hostid::kSignal_16302, b}}));
    IDataBase *opened = host.Open(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Take(), (std::vector<Heard>{{hostid::kSignal_E0D, nullptr},
                                          {hostid::kSignal_E0E, opened},
                                          {hostid::kSignal_E0F, opened},
                                          {hostid::kSignal_16302, opened}}));
    // The provider lists many signals, but the responder counts once for this one.
    EXPECT_EQ(hostsim::HostSignals::CountResponders(hostid::kSignal_E11), 1);
}

TEST_F(LifeCycle, SavesAndClosesGoThroughTheHandlerTheDocumentNames) {
    IDataBase *doc = host.NewDocument("Own");
    // The document's root object holds the class ID of its file handler. It starts as the standard
    // class, the one Standard() creates, and setting it is all that is needed to redirect saves
    // and closes.
    InterfacePtr<IClassIdValue> handler(
        static_cast<IClassIdValue *>(doc->Instantiate(doc->GetRootUID(), IClassIdValue::kDefaultIID)));
    EXPECT_EQ(handler->Get(), hostid::kClass_E19);
    handler->Set(kHandlerClass);
    // Let go of before the document is closed below, so that no reference to its root object is
    // left over.
    handler.reset();
    ASSERT_TRUE(host.SaveAs(doc, folder.Local("own.vdoc")));
    ASSERT_TRUE(host.Save(doc));
    ASSERT_TRUE(host.SaveACopy(doc, folder.Local("other.vdoc")));
    ASSERT_TRUE(host.Revert(doc));
    ASSERT_TRUE(host.Close(doc));
    EXPECT_EQ(gHandlerCalls, (std::vector<std::string>{"save as", "save", "copy", "revert", "close 1"}));
    // The standard handler did the plain saves the test handler handed it.
    EXPECT_TRUE(std::filesystem::exists(folder.Local("own.vdoc")));
    // A file here would mean that the host wrote the copy itself, since the test handler does not
    // forward that call.
    EXPECT_FALSE(std::filesystem::exists(folder.Local("other.vdoc")));
}

// One answer to the closing question: the situation before it, then what Close returns and the
// global error it leaves.
struct AskCase {
    const char *name;
    // The alert's button by number: in the cases below 1 saves, 2 closes without saving and 3
    // cancels.
    int16_t button;
    bool allowCancel;
    bool hasFile;
    bool closed;
    ErrorCode error;
};

// LifeCycle is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AskOnClose : public LifeCycle, public ::testing::WithParamInterface<AskCase> {};

// A modified document asks; the answer comes from the driver's alert queue.
TEST_P(AskOnClose, TheAnswerDecidesWhetherTheDocumentSavesClosesOrStays) {
    const AskCase &c = GetParam();
    IDataBase *doc = host.NewDocument("Doc");
    const std::string path = folder.Local("doc.vdoc");
    if (c.hasFile) {
        ASSERT_TRUE(host.SaveAs(doc, path));
    }
    // The change has to come after SaveAs: a document saved and not touched since would close
    // without asking.
    host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10));
    // The answer is queued before Close, because the alert comes up while Close is running.
    host.AnswerNextAlert(c.button);
    EXPECT_EQ(host.Close(doc, c.allowCancel), c.closed);
    EXPECT_EQ(host.GlobalError(), c.error);
    auto alerts = host.TakeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    // Without leave to cancel the alert has one button fewer: 2 instead of 3.
    EXPECT_EQ(alerts[0].buttons.size(), c.allowCancel ? 3u : 2u);
    EXPECT_EQ(host.IsOpen(doc), !c.closed);
    if (!c.closed) {
        EXPECT_TRUE(host.IsModified(doc)); // nothing unsaved is lost
    }
}

// SaveWithoutFile answers 1 with no file to save to: Close returns false with kFailure and the
// document stays open and modified. CancelNotAllowed answers 3 where cancelling is not offered,
// and the document closes with kSuccess all the same.
INSTANTIATE_TEST_SUITE_P(HostDocuments, AskOnClose,
                         ::testing::Values(AskCase{"SaveWithFile", 1, true, true, true, kSuccess},
                                           AskCase{"SaveWithoutFile", 1, true, false, false, kFailure},
                                           AskCase{"DontSave", 2, true, false, true, kSuccess},
                                           AskCase{"Cancel", 3, true, true, false, kCancel},
                                           AskCase{"CancelNotAllowed", 3, false, true, true, kSuccess}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(LifeCycle, ClosingTheLastWindowOrTheUtilitysCommandClosesTheDocument) {
    IDataBase *a = host.NewDocument("A");
    InterfacePtr<IDocWindowRoster> windows(
        static_cast<IDocWindowRoster *>(a->Instantiate(a->GetRootUID(), IDocWindowRoster::kDefaultIID)));
    ASSERT_EQ(windows->GetWindowCount(), 1);
    {
        InterfacePtr<IPMUnknown> window(windows->QueryNthWindow(0));
        // The roster belongs to the document about to close, so its reference goes first; the
        // window's stays until the command has run.
        windows.reset();
        InterfacePtr<ICommand> close(CmdUtils::CreateCommand(hostid::kClass_16444));
        InterfacePtr<IDocWindowLinkData> data(close.get(), IDocWindowLinkData::kDefaultIID);
        data->Set(window.get());
        close->SetUndoability(0);
        Take();
        EXPECT_EQ(CmdUtils::ProcessCommand(close.get()), kSuccess);
    }
    EXPECT_FALSE(host.IsOpen(a));
    // Unlike host.Close above, closing the window sends no kSignal_E18. There is no front signal
    // either, as no other document is open to take A's place.
    EXPECT_EQ(Take(), (std::vector<Heard>{{hostid::kSignal_E19, a}, {hostid::kSignal_E1A, a}}));

    IDataBase *b = host.NewDocument("B");
    InterfacePtr<IDocLifeRoutines> utils(
        static_cast<IDocLifeRoutines *>(UtilsBoss::QueryUtils(hostid::kUtility_16309)));
    ASSERT_TRUE(utils);
    InterfacePtr<ICommand> cmd(utils->CreateCloseCommand(UIDRef(b, b->GetRootUID()), 0));
    ASSERT_TRUE(cmd);
    // Scheduled, not processed: the command waits for idle time, which is why B is still open on
    // the next line and closed after RunIdle.
    CmdUtils::ScheduleCommand(cmd.get(), 1);
    EXPECT_TRUE(host.IsOpen(b));
    host.RunIdle();
    EXPECT_FALSE(host.IsOpen(b));

    // The open-file list names only documents with a file.
    IDataBase *c = host.NewDocument("C");
    ASSERT_TRUE(host.SaveAs(c, folder.Local("c.vdoc")));
    host.NewDocument("D");
    InterfacePtr<IOpenDocumentRoster> files(
        static_cast<IOpenDocumentRoster *>(host.Session()->QueryInterface(IOpenDocumentRoster::kDefaultIID)));
    // C has a file and D has none, so one file is listed while the document count is 2; A and B
    // are closed by now.
    ASSERT_EQ(files->GetFileCount(), 1);
    EXPECT_EQ(files->GetNthFile(0).GetPath(), folder.Local("c.vdoc"));
    EXPECT_EQ(files->FindDocument(files->GetNthFile(0)), UIDRef(c, c->GetRootUID()));
    EXPECT_EQ(files->GetDocCount(), 2);
    // Closes at once, with no idle run in between, unlike the scheduled command.
    utils->CloseDocument(UIDRef(c, c->GetRootUID()), 0);
    EXPECT_FALSE(host.IsOpen(c));
}

TEST_F(LifeCycle, LinkingAndUnlinkingTextFramesSendTheLinkSignal) {
    IDataBase *doc = host.NewDocument("threads");
    const UID layer = host.LayerOf(doc);
    const UID a = host.TextFrame(doc, layer, PMRect(0, 0, 60, 24));
    const UID b = host.TextFrame(doc, layer, PMRect(0, 100, 60, 124));
    // The items depend on the command: linking takes the two frames, while unlinking takes the
    // content of the frame after which the thread is cut.
    const auto run = [&](ClassID cls, std::initializer_list<UID> items) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        EXPECT_TRUE(cmd);
        cmd->SetItemList(HostDriver::List(doc, items));
        return CmdUtils::ProcessCommand(cmd.get());
    };
    Take();
    ASSERT_EQ(run(hostid::kClass_213, {a, b}), kSuccess);
    EXPECT_EQ(Take(), (std::vector<Heard>{{hostid::kSignal_21C, doc}}));
    // Linked frames share one story; after the cut below, b has a story of its own again.
    EXPECT_EQ(host.StoryOf(doc, b), host.StoryOf(doc, a));
    ASSERT_EQ(run(hostid::kClass_214, {hostsim::HostText::ContentOfFrame(doc, a)}), kSuccess);
    EXPECT_EQ(Take(), (std::vector<Heard>{{hostid::kSignal_21C, doc}}));
    EXPECT_NE(host.StoryOf(doc, b), host.StoryOf(doc, a));
    // Nothing after the frame: the command fails and says nothing.
    EXPECT_NE(run(hostid::kClass_214, {hostsim::HostText::ContentOfFrame(doc, a)}), kSuccess);
    // The signal stands for a link that changed, so the failed second cut must leave the list
    // empty.
    EXPECT_TRUE(Take().empty());
}

} // namespace LifeCycleTest
