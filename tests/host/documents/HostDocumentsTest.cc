// The document side in the headless host: the test plug-in is loaded as the host loads a plug-in,
// and documents made, edited, copied, saved, closed and reopened reach its module's receivers
// through the document responder, the document observer, the message commands and the file
// handler. The plug-in notes what its receivers heard in DOCS_EVENTS.
#include <dlfcn.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/sdk/URI.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace host_documents_test {

std::vector<std::string> TakeEvents() {
    std::vector<std::string> events;
    const char *all = std::getenv("DOCS_EVENTS");
    std::string text = all ? all : "";
    for (size_t start = 0, end; (end = text.find(';', start)) != std::string::npos; start = end + 1)
        events.push_back(text.substr(start, end - start));
    setenv("DOCS_EVENTS", "", 1);
    return events;
}

size_t Count(const std::vector<std::string> &events, const std::string &event) {
    return static_cast<size_t>(std::count(events.begin(), events.end(), event));
}

template <class F> F Export(const char *name) {
    void *handle = dlopen(HOST_DOCUMENTS_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    auto f = reinterpret_cast<F>(dlsym(handle, name));
    dlclose(handle);
    return f;
}

ClassID FileHandlerClass(IDataBase *db) {
    InterfacePtr<IClassIdValue> data(
        static_cast<IClassIdValue *>(db->Instantiate(db->GetRootUID(), IClassIdValue::kDefaultIID)));
    return data ? data->Get() : kInvalidClass;
}

class HostDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("DOCS_EVENTS", "", 1);
        unsetenv("DOCS_OWN");
        unsetenv("DOCS_REFUSE");
        ASSERT_EQ(host.LoadPlugIn(HOST_DOCUMENTS_PLUGIN), "");
        host.RunIdle();
        TakeEvents();
    }
    void TearDown() override {
        unsetenv("DOCS_OWN");
        unsetenv("DOCS_REFUSE");
    }
    std::string PathOf(const std::string &name) { return dir.Local(name); }

    testsupport::TempFolder dir{"vesk-docs"};
    testsupport::HostDriver host;
};

TEST_F(HostDocumentsTest, ANewDocumentIsAnnouncedAndTakenOverByThePluginsFileHandler) {
    IDataBase *db = host.NewDocument("One");
    ASSERT_NE(db, nullptr);
    const auto events = TakeEvents();
    EXPECT_EQ(Count(events, "OnNewDoc One"), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(FileHandlerClass(db), hostid::kClass_AD034);
    // Announcing a document does not change it.
    EXPECT_FALSE(host.IsModified(db));
    EXPECT_TRUE(host.Close(db));
}

TEST_F(HostDocumentsTest, SavingThroughThePluginsHandlerToldTheReceiversAndLeavesTheDocumentUnmodified) {
    IDataBase *db = host.NewDocument("One");
    ASSERT_TRUE(host.SaveAs(db, PathOf("one.vdoc")));
    auto events = TakeEvents();
    EXPECT_EQ(Count(events, "OnBeforeSaveDocAs One"), 1u);
    EXPECT_EQ(Count(events, "OnSaveDocAs One"), 1u);
    EXPECT_FALSE(host.IsModified(db));

    // An own document is saved in full onto its file, and the receivers see a save.
    setenv("DOCS_OWN", "1", 1);
    host.Frame(db, host.LayerOf(db), PMRect(10, 10, 50, 50));
    ASSERT_TRUE(host.Save(db));
    events = TakeEvents();
    EXPECT_EQ(Count(events, "OnBeforeSaveDoc One"), 1u);
    EXPECT_EQ(Count(events, "OnSaveDoc One"), 1u);
    EXPECT_EQ(Count(events, "OnSaveDocAs One"), 0u);
    EXPECT_EQ(Count(events, "OnBeforeSaveDocAs One"), 0u);
    EXPECT_FALSE(host.IsModified(db));
}

TEST_F(HostDocumentsTest, ClosingTheLastDocumentIsAnnouncedAndItReopensThroughThePlugin) {
    IDataBase *db = host.NewDocument("One");
    const std::string path = PathOf("one.vdoc");
    ASSERT_TRUE(host.SaveAs(db, path));
    TakeEvents();
    ASSERT_TRUE(host.Close(db));
    const auto events = TakeEvents();
    EXPECT_EQ(Count(events, "OnBeforeCloseDoc One"), 1u);
    EXPECT_EQ(Count(events, "OnCloseDoc"), 1u);

    std::string error;
    IDataBase *again = host.Open(path, &error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(FileHandlerClass(again), hostid::kClass_AD034);
    const auto opened = TakeEvents();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front().rfind("OnOpenDoc", 0), 0u) << opened.front();
}

TEST_F(HostDocumentsTest, AReceiverVetoingTheCloseWithoutCancelLeavesTheDocumentOpen) {
    IDataBase *db = host.NewDocument("One");
    host.Frame(db, host.LayerOf(db), PMRect(10, 10, 50, 50));
    ASSERT_TRUE(host.IsModified(db));
    setenv("DOCS_REFUSE", "MayCloseDoc", 1);
    EXPECT_FALSE(host.Close(db, false));
    EXPECT_TRUE(host.IsOpen(db));
    EXPECT_TRUE(host.IsModified(db));
    EXPECT_EQ(host.GlobalError(), 2);
}

// The first column of every row of the query on the saved file, read through SQLite itself.
std::vector<std::string> Query(const std::string &path, const char *sql) {
    std::vector<std::string> rows;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, 0));
                rows.emplace_back(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

std::string WithoutRoot(const std::string &dump) {
    const size_t end = dump.find('\n');
    return end == std::string::npos ? std::string() : dump.substr(end + 1);
}

std::vector<UID> ChildrenOf(IDataBase *db, UID uid) {
    std::vector<UID> children;
    InterfacePtr<IPageItemTree> hierarchy(
        static_cast<IPageItemTree *>(db->Instantiate(uid, IPageItemTree::kDefaultIID)));
    for (int32_t i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) {
        UID child = kInvalidUID;
        hierarchy->GetChildUID(child, i);
        children.push_back(child);
    }
    return children;
}

// How many objects of the class the database holds.
size_t CountOfClass(IDataBase *db, ClassID cls) {
    size_t n = 0;
    for (UID uid = db->NextUID(kInvalidUID); uid != kInvalidUID; uid = db->NextUID(uid))
        n += db->GetClass(uid) == cls ? 1 : 0;
    return n;
}

TEST_F(HostDocumentsTest, RecordsOnFramesFollowUndoDeletionCopiesAndASavedAndReopenedDocument) {
    auto write = Export<int32_t (*)(IDataBase *, UID, int32_t)>("DocsTestWriteSlug");
    auto read = Export<int32_t (*)(IDataBase *, UID)>("DocsTestReadSlug");
    auto pending = Export<int32_t (*)()>("DocsTestBoxCopyPending");
    ASSERT_TRUE(write && read && pending);

    // A spread of two pages, a group of two frames and a guide.
    IDataBase *a = host.NewDocument("A");
    const UID spread = host.Spreads(a).front();
    ASSERT_TRUE(host.AddPages(a, spread, 1, 1));
    ASSERT_EQ(host.Pages(a, spread).size(), 2u);
    const UID layer = host.LayerOf(a);
    const UID first = host.Frame(a, layer, PMRect(10, 10, 60, 60));
    const UID second = host.Frame(a, layer, PMRect(70, 10, 120, 60));
    const UID group = host.Group(a, {first, second});
    hostsim::GuideValues guide;
    guide.owner = host.Pages(a, spread).front();
    guide.position = 30;
    ASSERT_NE(host.Guide(a, guide), kInvalidUID);
    TakeEvents();

    // 1. Records through the slug commands, read back; undo and redo take them away and back.
    ASSERT_EQ(write(a, first, 4711), 0);
    EXPECT_EQ(read(a, first), 4711);
    ASSERT_TRUE(host.Undo(a));
    EXPECT_EQ(read(a, first), -1);
    ASSERT_TRUE(host.Redo(a));
    EXPECT_EQ(read(a, first), 4711);
    TakeEvents();

    // 2. Deleting the frame: the receivers hear it and its records go; undo brings both back.
    ASSERT_EQ(CountOfClass(a, hostid::kClass_AD02F), 1u);
    ASSERT_TRUE(host.Delete(a, {first}));
    auto events = TakeEvents();
    EXPECT_EQ(Count(events, "OnDeleteFromDoc A 1"), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(read(a, first), -1);
    EXPECT_EQ(CountOfClass(a, hostid::kClass_AD02F), 0u);
    ASSERT_TRUE(host.Undo(a));
    EXPECT_EQ(read(a, first), 4711);
    EXPECT_EQ(CountOfClass(a, hostid::kClass_AD02F), 1u);
    // The undo tells the receivers that the frame is back.
    events = TakeEvents();
    EXPECT_EQ(Count(events, "OnPutIntoDoc A 1"), 1u) << ::testing::PrintToString(events);

    // 3. The group copied into a second document takes the records along; the receivers hear the
    // box copy once. The copies put into the document are recorded for undo but not reported on
    // their own: the box copy reports them.
    IDataBase *b = host.NewDocument("B");
    TakeEvents();
    ASSERT_TRUE(host.Copy(a, {group}));
    const UIDList pasted = host.Paste(b, host.LayerOf(b));
    host.RunIdle();
    ASSERT_EQ(pasted.Length(), 1);
    const std::vector<UID> copies = ChildrenOf(b, pasted[0]);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(read(b, copies[0]), 4711);
    EXPECT_EQ(read(b, copies[1]), -1);
    events = TakeEvents();
    EXPECT_EQ(Count(events, "OnBoxCopy B 1 1"), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(Count(events, "OnPutIntoDoc B 1"), 0u) << ::testing::PrintToString(events);
    EXPECT_EQ(pending(), 0);
    // The put into the document was recorded once: undoing the paste reports the copy gone once,
    // redoing it reports it back once, and the records come back with it.
    ASSERT_TRUE(host.Undo(b));
    events = TakeEvents();
    EXPECT_EQ(Count(events, "OnDeleteFromDoc B 1"), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(CountOfClass(b, hostid::kClass_AD02F), 0u);
    ASSERT_TRUE(host.Redo(b));
    events = TakeEvents();
    EXPECT_EQ(Count(events, "OnPutIntoDoc B 1"), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(read(b, copies[0]), 4711);
    EXPECT_EQ(CountOfClass(b, hostid::kClass_AD02F), 1u);

    // 4. Both saved through the file handler, closed and reopened: records, items and modified
    // states as before.
    const std::string dumpA = host.Dump(a);
    const std::string dumpB = host.Dump(b);
    const std::string pathA = PathOf("a.vdoc");
    const std::string pathB = PathOf("b.vdoc");
    ASSERT_TRUE(host.SaveAs(a, pathA));
    ASSERT_TRUE(host.SaveAs(b, pathB));
    EXPECT_FALSE(host.IsModified(a));
    EXPECT_FALSE(host.IsModified(b));
    ASSERT_TRUE(host.Close(a));
    ASSERT_TRUE(host.Close(b));
    std::string error;
    IDataBase *a2 = host.Open(pathA, &error);
    ASSERT_NE(a2, nullptr) << error;
    IDataBase *b2 = host.Open(pathB, &error);
    ASSERT_NE(b2, nullptr) << error;
    // The items below the document as before (the document's own data changes with the save).
    EXPECT_EQ(WithoutRoot(host.Dump(a2)), WithoutRoot(dumpA));
    EXPECT_EQ(WithoutRoot(host.Dump(b2)), WithoutRoot(dumpB));
    EXPECT_EQ(read(a2, first), 4711);
    EXPECT_EQ(read(b2, copies[0]), 4711);
    EXPECT_FALSE(host.IsModified(a2));
    EXPECT_FALSE(host.IsModified(b2));
    // The document's own flags come back as they were saved: the observer is not switched off.
    for (IDataBase *db : {a2, b2}) {
        InterfacePtr<IBooleanValue> suppressed(
            static_cast<IBooleanValue *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD02A)));
        ASSERT_TRUE(suppressed);
        EXPECT_FALSE(suppressed->Get());
    }

    // The saved files are plain SQLite: the records' storage objects with the record's bytes.
    for (const std::string &path : {pathA, pathB}) {
        SCOPED_TRACE(path);
        EXPECT_GT(Query(path, "SELECT COUNT(*) FROM objects").size(), 0u);
        const std::vector<std::string> stored = Query(path, "SELECT data FROM impls WHERE impl_id = 0xAD066");
        ASSERT_EQ(stored.size(), 1u);
        // The record: its type 20 and the value 4711, big-endian.
        for (const std::string &bytes : stored)
            EXPECT_NE(bytes.find(std::string("\0\0\0\x14\0\0\x12\x67", 8)), std::string::npos);
    }
}

TEST_F(HostDocumentsTest, AnOpenedDocumentLosesTheRecordsWhoseItemIsGoneAndKeepsTheOthers) {
    auto write = Export<int32_t (*)(IDataBase *, UID, int32_t)>("DocsTestWriteSlug");
    auto read = Export<int32_t (*)(IDataBase *, UID)>("DocsTestReadSlug");
    ASSERT_TRUE(write && read);
    IDataBase *a = host.NewDocument("A");
    const UID kept = host.Frame(a, host.LayerOf(a), PMRect(10, 10, 60, 60));
    const UID gone = a->NewUID(hostid::kClass_6201);
    ASSERT_EQ(write(a, kept, 11), 0);
    ASSERT_EQ(write(a, gone, 22), 0);
    ASSERT_EQ(CountOfClass(a, hostid::kClass_AD02F), 2u);
    // The item goes without the plug-in hearing of it: its record's storage object is saved unpaired.
    ASSERT_TRUE(a->DeleteUID(gone));
    const std::string path = PathOf("a.vdoc");
    ASSERT_TRUE(host.SaveAs(a, path));
    ASSERT_TRUE(host.Close(a));
    ASSERT_EQ(Query(path, "SELECT COUNT(*) FROM objects WHERE class = 0xAD02F"), std::vector<std::string>{"2"});

    std::string error;
    IDataBase *again = host.Open(path, &error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(CountOfClass(again, hostid::kClass_AD02F), 1u);
    EXPECT_EQ(read(again, kept), 11);
}

int32_t IntDataOf(IDataBase *db, UID uid) {
    InterfacePtr<IInt32Value> data(static_cast<IInt32Value *>(db->Instantiate(uid, IInt32Value::kDefaultIID)));
    return data ? data->Get() : -1;
}

// A new-guide command of the plug-in with the seven values for the page and the guide's own value.
InterfacePtr<ICommand> NewGuideCommand(IDataBase *db, UID layer, UID page, int32_t value) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_AD043));
    InterfacePtr<IGuideCmdValues> values(command.get(), IGuideCmdValues::kDefaultIID);
    InterfacePtr<IInt32Value> own(command.get(), IInt32Value::kDefaultIID);
    if (!command || !values || !own)
        return InterfacePtr<ICommand>();
    values->Set(layer, 1, 144.0, page, 1, 5.0, 3);
    own->Set(value);
    command->SetTarget(db);
    command->SetItemList(UIDList(db));
    return command;
}

// Every guide of the document.
std::vector<UID> GuidesOf(IDataBase *db) {
    std::vector<UID> guides;
    for (UID uid = db->NextUID(kInvalidUID); uid != kInvalidUID; uid = db->NextUID(uid)) {
        if (db->GetClass(uid) == hostid::kClass_7F000D)
            guides.push_back(uid);
    }
    return guides;
}

TEST_F(HostDocumentsTest, ANewGuideOfThePluginCarriesItsValueAndAFailedHostGuideGetsNone) {
    IDataBase *db = host.NewDocument("One");
    const UID spread = host.Spreads(db).front();
    const UID page = host.Pages(db, spread).front();
    const UID layer = host.LayerOf(db);

    InterfacePtr<ICommand> command = NewGuideCommand(db, layer, page, 77);
    ASSERT_TRUE(command);
    ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), 0);
    std::vector<UID> guides = GuidesOf(db);
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(IntDataOf(db, guides[0]), 77);
    InterfacePtr<IGuideCmdValues> made(
        static_cast<IGuideCmdValues *>(db->Instantiate(guides[0], IGuideCmdValues::kDefaultIID)));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetPosition(), 144.0);
    EXPECT_EQ(made->GetColorIndex(), 3);
    EXPECT_EQ(made->GetOwner(), page);

    // The host's guide command fails: no guide, no value written anywhere.
    host.SetCommandClassResult(hostid::kClass_3303, 1);
    InterfacePtr<ICommand> failing = NewGuideCommand(db, layer, page, 88);
    ASSERT_TRUE(failing);
    (void)CmdUtils::ProcessCommand(failing.get());
    host.SetCommandClassResult(hostid::kClass_3303, 0);
    guides = GuidesOf(db);
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(IntDataOf(db, guides[0]), 77);
}

TEST_F(HostDocumentsTest, SettingGuideDataWritesTheValueOnEveryGuideOfTheList) {
    IDataBase *db = host.NewDocument("One");
    const UID spread = host.Spreads(db).front();
    const UID page = host.Pages(db, spread).front();
    hostsim::GuideValues values;
    values.owner = page;
    UIDList guides(db);
    for (double position : {10.0, 20.0, 30.0}) {
        values.position = position;
        guides.Append(host.Guide(db, values));
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_AD04B));
    InterfacePtr<IInt32Value> value(command.get(), IInt32Value::kDefaultIID);
    ASSERT_TRUE(command && value);
    value->Set(5);
    command->SetItemList(guides);
    ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), 0);
    for (int32_t i = 0; i < guides.Length(); ++i)
        EXPECT_EQ(IntDataOf(db, guides[i]), 5);
}

TEST_F(HostDocumentsTest, TheLayoutMessagesReportWhatTheirPartsSay) {
    IDataBase *db = host.NewDocument("One");
    const UID frame = host.Frame(db, host.LayerOf(db), PMRect(10, 10, 60, 60));
    auto pending = Export<int32_t (*)()>("DocsTestBoxCopyPending");
    auto setPending = Export<void (*)(int32_t)>("DocsTestSetBoxCopyPending");
    ASSERT_TRUE(pending && setPending);
    TakeEvents();

    auto run = [&](ClassID cls, const UIDList &items) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
        EXPECT_TRUE(command);
        if (!command)
            return;
        command->SetItemList(items);
        command->SetUndoability(0);
        EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), 0);
    };
    // A box copy whose first item is gone sends nothing and still clears the pending flag.
    setPending(1);
    UIDList gone(db);
    gone.Append(9999);
    run(hostid::kClass_AD047, gone);
    EXPECT_EQ(pending(), 0);
    // Putting items into the document while a box copy is pending sends nothing.
    setPending(1);
    run(hostid::kClass_AD031, host.List(db, {frame}));
    setPending(0);
    EXPECT_TRUE(TakeEvents().empty());
    run(hostid::kClass_AD031, host.List(db, {frame}));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnPutIntoDoc One 1"}));
    // An empty deletion message does nothing; one of frames reports them.
    run(hostid::kClass_AD032, UIDList(db));
    EXPECT_TRUE(TakeEvents().empty());
    run(hostid::kClass_AD032, host.List(db, {frame}));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnDeleteFromDoc One 1"}));
    // A frame that still holds its image is not reported as having lost it; an empty one is.
    run(hostid::kClass_AD04A, host.List(db, {frame}));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnDeleteImageItems One 1"}));
}

TEST_F(HostDocumentsTest, AddingPagesIsReportedWithThePageData) {
    IDataBase *db = host.NewDocument("One");
    TakeEvents();
    ASSERT_TRUE(host.AddPages(db, host.Spreads(db).front(), 1, 2));
    // The host notifies before and after its command, and the observer reports page changes in
    // either state.
    const auto events = TakeEvents();
    EXPECT_EQ(Count(events, "OnPagesChanged One 1 2"), 2u) << ::testing::PrintToString(events);
}

TEST_F(HostDocumentsTest, TheFrontDocumentIsFollowedUntilTheLastDocumentCloses) {
    IDataBase *a = host.NewDocument("A");
    auto events = TakeEvents();
    EXPECT_EQ(Count(events, "OnFrontDocChanged - A"), 1u) << ::testing::PrintToString(events);
    IDataBase *b = host.NewDocument("B");
    events = TakeEvents();
    EXPECT_EQ(Count(events, "OnFrontDocChanged A B"), 1u) << ::testing::PrintToString(events);

    // Closing one of two makes the other the front document and sends no change to an empty
    // front; closing the last one does, with an empty selection.
    ASSERT_TRUE(host.Close(b));
    events = TakeEvents();
    EXPECT_EQ(Count(events, "OnFrontDocChanged closed A"), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(Count(events, "OnFrontDocChanged closed -"), 0u) << ::testing::PrintToString(events);
    ASSERT_TRUE(host.Close(a));
    events = TakeEvents();
    EXPECT_EQ(Count(events, "OnSelectionChanged 0"), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(Count(events, "OnFrontDocChanged closed -"), 1u) << ::testing::PrintToString(events);
}

TEST_F(HostDocumentsTest, AFrontDocumentChangeReportsItsSelectionOrTheTextOfTheOneFrameUnderTheTextTool) {
    IDataBase *a = host.NewDocument("A");
    const UID first = host.Frame(a, host.LayerOf(a), PMRect(0, 0, 10, 10));
    const UID second = host.Frame(a, host.LayerOf(a), PMRect(20, 20, 30, 30));
    const UID text = host.TextFrame(a, host.LayerOf(a), PMRect(40, 40, 90, 90));
    ASSERT_TRUE(host.SetStoryText(a, host.StoryOf(a, text), u"Hello"));
    IDataBase *b = host.NewDocument("B");
    // The stand-in keeps one selection for the session: what is selected before A comes to the
    // front stands for what A's layout view shows.
    ASSERT_TRUE(host.SelectItems(a, {first, second}));
    TakeEvents();
    host.FrontDocument(a);
    auto events = TakeEvents();
    EXPECT_EQ(Count(events, "OnFrontDocChanged B A"), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(Count(events, "OnSelectionChanged 2"), 1u) << ::testing::PrintToString(events);

    constexpr ClassID kToolBox = 0x1D010, kTextTool = 0x1D303;
    ASSERT_TRUE(hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kTextTool));
    struct Case {
        std::initializer_list<UID> selected;
        std::string text;
        size_t itemsHeard;
    };
    const Case cases[] = {{{text}, "OnTextSelectionChanged A story 0 6 5", 0u}, {{first, text}, "", 1u}};
    for (const Case &c : cases) {
        ASSERT_TRUE(host.SelectItems(a, c.selected));
        host.FrontDocument(b);
        TakeEvents();
        host.FrontDocument(a);
        events = TakeEvents();
        size_t texts = 0;
        for (const std::string &event : events)
            texts += event.rfind("OnTextSelectionChanged", 0) == 0 ? 1u : 0u;
        EXPECT_EQ(texts, c.text.empty() ? 0u : 1u) << ::testing::PrintToString(events);
        if (!c.text.empty())
            EXPECT_EQ(Count(events, c.text), 1u) << ::testing::PrintToString(events);
        EXPECT_EQ(Count(events, "OnSelectionChanged 2"), c.itemsHeard) << ::testing::PrintToString(events);
    }
}

// The plug-in's entry that lets the host ignore its data when it is missing.
bool ListsPluginIgnorable(IDataBase *db) {
    constexpr PluginID kPlugIn = 0xAD200;
    InterfacePtr<IDocPlugInDependencies> plugins(
        static_cast<IDocPlugInDependencies *>(db->Instantiate(db->GetRootUID(), IDocPlugInDependencies::kDefaultIID)));
    return plugins && plugins->IsIgnoredWhenMissing(kPlugIn);
}

TEST_F(HostDocumentsTest, EachSaveListsThePluginAsIgnorableByItsCommandOutsideTheUndoHistory) {
    auto &commands = hostsim::CommandProcessor::Get();
    const std::vector<std::pair<std::string, std::function<bool(IDataBase *, const std::string &)>>> saves = {
        {"save as", [&](IDataBase *db, const std::string &name) { return host.SaveAs(db, PathOf(name + "-2.vdoc")); }},
        {"save a copy",
         [&](IDataBase *db, const std::string &name) { return host.SaveACopy(db, PathOf(name + "-copy.vdoc")); }},
        {"save", [&](IDataBase *db, const std::string &) { return host.Save(db); }}};
    int n = 0;
    for (const auto &[what, save] : saves) {
        SCOPED_TRACE(what);
        const std::string name = "doc" + std::to_string(n++);
        IDataBase *db = host.NewDocument(name);
        // The entry is the command's work: a command that does not run leaves it out.
        commands.FailNextOfClass(hostid::kClass_AD045, kFailure);
        ASSERT_TRUE(host.SaveAs(db, PathOf(name + ".vdoc")));
        EXPECT_FALSE(ListsPluginIgnorable(db));
        const int32_t undoSteps = commands.CountUndoSteps(db);
        ASSERT_TRUE(save(db, name));
        EXPECT_TRUE(ListsPluginIgnorable(db));
        EXPECT_EQ(commands.CountUndoSteps(db), undoSteps);
        EXPECT_FALSE(host.IsModified(db));
    }
}

TEST_F(HostDocumentsTest, ARestructureThatMovesTextReportsTheFramesOfTheTextAsJoined) {
    IDataBase *a = host.NewDocument("A");
    const UID layer = host.LayerOf(a);
    const UID plain = host.Frame(a, layer, PMRect(0, 0, 10, 10));
    const UID other = host.Frame(a, layer, PMRect(20, 0, 30, 10));
    const UID text = host.TextFrame(a, layer, PMRect(40, 0, 90, 50));
    const UID group = host.Group(a, {plain});
    TakeEvents();
    // Without text inside, a restructure joins nothing.
    ASSERT_TRUE(testsupport::HostDriver::Layout::Restructure(a, group, host.List(a, {other})));
    auto events = TakeEvents();
    EXPECT_EQ(Count(events, "OnItemsJoined A 1"), 0u) << ::testing::PrintToString(events);
    ASSERT_TRUE(testsupport::HostDriver::Layout::Restructure(a, group, host.List(a, {text})));
    events = TakeEvents();
    EXPECT_EQ(Count(events, "OnItemsJoined A 1"), 1u) << ::testing::PrintToString(events);
}

// A graphic file the host places: an EPS file needs only its bounding box.
std::string WriteEps(const std::string &path) {
    std::ofstream(path) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 20\n";
    return path;
}

ErrorCode RunImageCommand(ClassID cls, IDataBase *db, UID item, const std::string &file = {}) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
    if (!command)
        return kFailure;
    if (InterfacePtr<ILinkSourceCmdData> data{command.get(), ILinkSourceCmdData::kDefaultIID})
        data->Set(db, URI(file), 1, 0, 0, 0, kInvalidUID);
    command->SetItemList(testsupport::HostDriver::List(db, {item}));
    return CmdUtils::ProcessCommand(command.get());
}

TEST_F(HostDocumentsTest, APlacedImageIsReportedWithItsFrameAndItsFileAndItsDeletionUnlessTextLimitsAreIgnored) {
    auto ignore = Export<int32_t (*)(int32_t)>("DocsTestSetTextLimitIgnored");
    ASSERT_TRUE(ignore);
    IDataBase *a = host.NewDocument("A");
    const UID frame = host.Frame(a, host.LayerOf(a), PMRect(0, 0, 100, 100));
    const std::string file = WriteEps(PathOf("logo.eps"));
    TakeEvents();
    ASSERT_EQ(RunImageCommand(hostid::kClass_2C42, a, frame, file), kSuccess);
    ASSERT_EQ(hostsim::HostLayout::GetChildren(a, frame).size(), 1u);
    auto events = TakeEvents();
    // The command's target data lists no source frame: the receivers get the frame and the file.
    EXPECT_EQ(Count(events, "OnImagePlaced A " + std::to_string(frame) + " - " + file), 1u)
        << ::testing::PrintToString(events);

    // The plug-in's own text changes ignore the text limits; an image they delete is not reported.
    for (int32_t ignored : {1, 0}) {
        SCOPED_TRACE(ignored);
        ASSERT_EQ(ignore(ignored), ignored);
        const UID image = hostsim::HostLayout::GetChildren(a, frame).at(0);
        ASSERT_EQ(RunImageCommand(hostid::kClass_6609, a, image), kSuccess);
        host.RunIdle();
        events = TakeEvents();
        EXPECT_EQ(Count(events, "OnDeleteImageItems A 1"), ignored ? 0u : 1u) << ::testing::PrintToString(events);
        ASSERT_TRUE(host.Undo(a));
        TakeEvents();
    }
}

TEST_F(HostDocumentsTest, DeletingATextFrameTakesTheRecordsOfTheItemsItsTextOwnsWithItAndUndoBringsThemBack) {
    auto write = Export<int32_t (*)(IDataBase *, UID, int32_t)>("DocsTestWriteSlug");
    auto read = Export<int32_t (*)(IDataBase *, UID)>("DocsTestReadSlug");
    ASSERT_TRUE(write && read);
    IDataBase *a = host.NewDocument("A");
    const UID text = host.TextFrame(a, host.LayerOf(a), PMRect(0, 0, 100, 100));
    const UID story = host.StoryOf(a, text);
    ASSERT_TRUE(host.SetStoryText(a, story, u"ab"));
    const UID owned = hostsim::HostText::AddOwnedItem(a, story, 1, hostid::kClass_6201);
    ASSERT_NE(owned, kInvalidUID);
    ASSERT_EQ(write(a, owned, 7), 0);
    ASSERT_EQ(CountOfClass(a, hostid::kClass_AD02F), 1u);
    ASSERT_TRUE(host.Delete(a, {text}));
    EXPECT_EQ(CountOfClass(a, hostid::kClass_AD02F), 0u);
    ASSERT_TRUE(host.Undo(a));
    EXPECT_EQ(CountOfClass(a, hostid::kClass_AD02F), 1u);
    EXPECT_EQ(read(a, owned), 7);
}

TEST_F(HostDocumentsTest, ARecoveredDocumentOnceSavedIsLeftAloneByThePlugin) {
    IDataBase *db = host.NewDocument("One");
    host.MarkRecovered(db);
    ASSERT_TRUE(host.SaveAs(db, PathOf("one.vdoc")));
    TakeEvents();
    ASSERT_TRUE(host.Save(db));
    ASSERT_TRUE(host.Close(db));
    const auto events = TakeEvents();
    EXPECT_EQ(Count(events, "OnSaveDoc One"), 0u) << ::testing::PrintToString(events);
    EXPECT_EQ(Count(events, "OnBeforeCloseDoc One"), 0u) << ::testing::PrintToString(events);
    EXPECT_EQ(Count(events, "OnCloseDoc"), 0u) << ::testing::PrintToString(events);

    // The file it was saved into opens as any other: heard of, saved and closed with its events.
    std::string error;
    IDataBase *again = host.Open(PathOf("one.vdoc"), &error);
    ASSERT_NE(again, nullptr) << error;
    ASSERT_TRUE(host.Save(again));
    ASSERT_TRUE(host.Close(again));
    const auto reopened = TakeEvents();
    EXPECT_EQ(Count(reopened, "OnOpenDoc One"), 1u) << ::testing::PrintToString(reopened);
    EXPECT_EQ(Count(reopened, "OnSaveDoc One"), 1u) << ::testing::PrintToString(reopened);
    EXPECT_EQ(Count(reopened, "OnBeforeCloseDoc One"), 1u) << ::testing::PrintToString(reopened);
}

// After a crash the host reopens the saved file from its recovery data: the plug-in hears of the
// open of a document already marked recovered, the file is the one it was saved as, and the plain
// open of the same file is no recovered one.
TEST_F(HostDocumentsTest, ADocumentReopenedAfterACrashIsRecoveredFromItsOpenAndKeepsItsFile) {
    IDataBase *db = host.NewDocument("One");
    const std::string path = PathOf("cache/k7v2.vdoc");
    std::filesystem::create_directories(dir.Local("cache"));
    ASSERT_TRUE(host.SaveAs(db, path));
    ASSERT_TRUE(host.Close(db));
    TakeEvents();

    std::string error;
    IDataBase *recovered = host.OpenRecovered(path, &error);
    ASSERT_NE(recovered, nullptr) << error;
    const auto events = TakeEvents();
    EXPECT_EQ(Count(events, "OnOpenDoc One"), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(Count(events, "Recovered One"), 1u) << "marked before the plug-in heard of the open";
    EXPECT_EQ(host.FileOf(recovered), path);
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "the local copy stays in the cache";
    EXPECT_EQ(host.OpenRecovered(path, &error), nullptr) << "open already";
    EXPECT_FALSE(error.empty());
    // Closed as a crash leaves it, without the file handler: its file is free again.
    host.CloseDocument(recovered);
    EXPECT_EQ(hostsim::HostDocuments::Get().FindByFile(path), nullptr);
    TakeEvents();

    IDataBase *plain = host.Open(path, &error);
    ASSERT_NE(plain, nullptr) << error;
    EXPECT_EQ(Count(TakeEvents(), "Recovered One"), 0u);
    EXPECT_EQ(host.OpenRecovered(PathOf("missing.vdoc"), &error), nullptr);
}

} // namespace host_documents_test
