// The document side in the headless host: the test plug-in is loaded as the host loads a plug-in,
// and documents made, edited, copied, saved, closed and reopened reach its module's receivers
// through the document responder, the document observer, the message commands and the file
// handler. The plug-in notes what its receivers heard in DOCS_EVENTS.
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
    InterfacePtr<IHost16C> data(static_cast<IHost16C *>(db->Instantiate(db->GetRootUID(), IHost16C::kDefaultIID)));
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
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnNewDoc One"}));
    EXPECT_EQ(FileHandlerClass(db), hostid::kClass_AD034);
    // Announcing a document does not change it.
    EXPECT_FALSE(host.IsModified(db));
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

} // namespace host_documents_test
