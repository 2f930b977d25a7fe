// The plug-in's life in the headless host: loaded through GetPlugIn, started, running a module's
// framework command with undo and redo, delivering posted messages on idle, quitting and shutting
// down. The test plug-in notes what its framework saw in LIFE_EVENTS.
#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/PMLocaleId.h"
#include "tests/support/HostDriver.h"

namespace host_life_test {

std::vector<std::string> TakeEvents() {
    std::vector<std::string> events;
    const char *all = std::getenv("LIFE_EVENTS");
    std::string text = all ? all : "";
    for (size_t start = 0, end; (end = text.find(';', start)) != std::string::npos; start = end + 1)
        events.push_back(text.substr(start, end - start));
    setenv("LIFE_EVENTS", "", 1);
    return events;
}

bool Has(const std::vector<std::string> &events, const std::string &event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

// A function the loaded test plug-in exports for driving its module.
template <class F> F Export(const char *name) {
    void *handle = dlopen(HOST_LIFE_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    auto f = reinterpret_cast<F>(dlsym(handle, name));
    dlclose(handle);
    return f;
}

class HostLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LIFE_EVENTS", "", 1);
        unsetenv("LIFE_FAIL");
        unsetenv("LIFE_REFUSE_QUIT");
    }
    void TearDown() override {
        unsetenv("LIFE_FAIL");
        unsetenv("LIFE_REFUSE_QUIT");
    }
    void Load() {
        host.Host().SetUserInterfaceLocale(PMLocaleId(4));
        ASSERT_EQ(host.LoadPlugIn(HOST_LIFE_PLUGIN), "");
    }
    size_t CountIdleTasks() { return hostsim::IdlePump::Get().CountTasks(); }

    testsupport::HostDriver host;
};

TEST_F(HostLifeTest, LoadingRegistersThePlugInsWholeFactoryList) {
    const size_t hostsOwn = host.Host().Implementations().Size();
    Load();
    // The implementation table's 119 rows less the 2 whose classes are not written yet, and the one
    // record beyond the table.
    EXPECT_EQ(host.Host().Implementations().Size() - hostsOwn, 119u + 1u);
    // The table's first and last rows, the tool prefix and the record beyond the table, the
    // plug-in's own.
    for (ImplementationID id : {0xAD006u, 0xAD09Du, 0xAD0B9u, 0xAD0BAu, 0xB1D00u, 0xB1D1Eu, 0x7F11D6u}) {
        const hostsim::ImplementationTable::Entry *entry = host.Host().Implementations().Find(id);
        ASSERT_NE(entry, nullptr) << std::hex << id;
        EXPECT_EQ(entry->owner, 0xAD200u) << std::hex << id;
    }
}

TEST_F(HostLifeTest, ItStartsInOrderAndFinishesTheStartOnTheNextPump) {
    Load();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Startup", "StartHook", "language 4 4", "SetLanguage",
                                                      "CreatePalettes", "LoadModuleStates"}));
    EXPECT_TRUE(host.TakeAlerts().empty());
    EXPECT_EQ(CountIdleTasks(), 1u);
    // The host knows the plug-in's file through its plug-in object.
    ASSERT_EQ(host.Host().PlugIns().size(), 1u);
    IDFile file;
    EXPECT_EQ(host.Host().PlugIns()[0].plugIn->GetPlugInFile(file), 1);
    EXPECT_EQ(file.GetPath(), HOST_LIFE_PLUGIN);
    EXPECT_EQ(host.Host().PlugIns()[0].plugIn->GetPluginID(), 0xAD200u);
    // The start-up command runs when the host next runs scheduled commands, once.
    host.RunIdle();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"InitVersion"}));
    host.RunIdle(1000);
    EXPECT_FALSE(Has(TakeEvents(), "InitVersion"));
}

TEST_F(HostLifeTest, AFailingStartStepStopsTheStartWithOneErrorAlert) {
    setenv("LIFE_FAIL", "StartHook", 1);
    Load();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Startup", "StartHook"}));
    const std::vector<hostsim::AlertRecord> alerts = host.TakeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].kind, "error");
    EXPECT_EQ(alerts[0].text, "message 90005");
    // No idle task and no start-up command in this session.
    EXPECT_EQ(CountIdleTasks(), 0u);
    host.RunIdle(1000);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(HostLifeTest, AModulesCommandIsUndoneAndRedoneThroughTheHost) {
    Load();
    host.RunIdle();
    TakeEvents();
    auto run = Export<int32_t (*)(IDataBase *, UID)>("LifeTestRunCommand");
    auto setLog = Export<void (*)(int32_t)>("LifeTestSetCommandLog");
    auto log = Export<const char *(*)()>("LifeTestLog");
    auto announce = Export<void (*)(IDataBase *, UID)>("LifeTestNewDocument");
    ASSERT_TRUE(run && setLog && log && announce);
    IDataBase *doc = hostsim::HostDocuments::Get().New("life");
    ASSERT_NE(doc, nullptr);
    // The document responder attaches the plug-in's observers, whose handler keeps the undo records.
    announce(doc, doc->GetRootUID());

    setLog(0);
    EXPECT_EQ(run(doc, doc->GetRootUID()), 0);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"command Do"}));
    EXPECT_EQ(std::string(log()).find("COMMAND"), std::string::npos) << log();
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"command Undo"}));
    ASSERT_TRUE(host.Redo(doc));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"command Redo"}));

    setLog(1);
    EXPECT_EQ(run(doc, doc->GetRootUID()), 0);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"command Do"}));
    const std::string lines = log();
    EXPECT_NE(lines.find("START COMMAND: Life step"), std::string::npos) << lines;
    EXPECT_NE(lines.find("life details"), std::string::npos) << lines;
    EXPECT_NE(lines.find("END COMMAND: Life step"), std::string::npos) << lines;
    setLog(0);
}

TEST_F(HostLifeTest, APostedMessageIsDeliveredOnIdleUnlessItsDocumentClosed) {
    Load();
    host.RunIdle();
    TakeEvents();
    auto post = Export<int32_t (*)(IDataBase *, UID)>("LifeTestPost");
    ASSERT_TRUE(post);
    hostsim::HostDocuments &docs = hostsim::HostDocuments::Get();
    IDataBase *closing = docs.New("closing");
    IDataBase *front = docs.New("front");
    ASSERT_TRUE(closing && front);
    EXPECT_EQ(post(closing, closing->GetRootUID()), 0);
    EXPECT_EQ(post(front, front->GetRootUID()), 0);
    ASSERT_TRUE(docs.Close(closing));
    EXPECT_TRUE(TakeEvents().empty());
    host.RunIdle(500);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"message 19457"}));
    host.RunIdle(500);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(HostLifeTest, QuittingAsksTheLayoutReceiversDeliversTheQueueSavesTheStatesAndShutsDown) {
    Load();
    host.RunIdle();
    TakeEvents();
    auto post = Export<int32_t (*)(IDataBase *, UID)>("LifeTestPost");
    ASSERT_TRUE(post);
    EXPECT_EQ(post(nullptr, 0), 0);

    setenv("LIFE_REFUSE_QUIT", "1", 1);
    EXPECT_FALSE(hostsim::QuitApplication());
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MayQuit"}));

    unsetenv("LIFE_REFUSE_QUIT");
    EXPECT_TRUE(hostsim::QuitApplication());
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MayQuit", "message 19457", "SaveModuleStates", "PrepareQuit",
                                                      "Shutdown", "~plugin"}));
}

// The plug-in finds its resources in the module the host loaded it from.
TEST_F(HostLifeTest, ThePlugInsResourceHandleIsTheModuleTheHostLoaded) {
    Load();
    auto handle = Export<void *(*)()>("LifeTestResourceHandle");
    ASSERT_NE(handle, nullptr);
    void *module = dlopen(HOST_LIFE_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(module, nullptr);
    dlclose(module);
    ASSERT_EQ(host.Host().PlugIns().size(), 1u);
    EXPECT_EQ(handle(), module);
    EXPECT_EQ(host.Host().PlugIns().front().handle, module);
}

TEST_F(HostLifeTest, ASharedObjectWithoutGetPlugInIsRefused) {
    const std::string error = host.LoadPlugIn(HOST_LIFE_PLUGIN_NOENTRY);
    EXPECT_NE(error.find("GetPlugIn"), std::string::npos) << error;
    EXPECT_NE(error.find(HOST_LIFE_PLUGIN_NOENTRY), std::string::npos) << error;
    EXPECT_TRUE(host.Host().PlugIns().empty());
    EXPECT_EQ(CountIdleTasks(), 0u);
}

} // namespace host_life_test
