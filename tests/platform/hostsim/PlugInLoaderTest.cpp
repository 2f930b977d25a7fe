/*
 * Drives the simulated host to check how a plug-in is loaded, used, refused and shut down, and
 * what quitting does to the session. LoadPlugIn returns an empty string on success and the reason
 * otherwise, so the tests check it before they look up implementations, classes and interfaces by
 * id. The test plug-in adds its callbacks to the environment variable HOSTSIM_TEST_PLUGIN_EVENTS,
 * which is set before the load and read back as one string in the order of events. The refusal
 * tests compare the registries with their state before the load, then load the good plug-in into
 * the same host.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMLocaleId.h"
#include "platform/hostsim/sdk/StreamUtil.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"
#include "tests/support/HostDriver.h"

namespace PlugInLoaderTest {

using testsupport::HostDriver;

TEST(HostPlugInLoader, LoadsThroughGetPlugInAndRegistersItsClasses) {
    HostDriver host;
    // Taken before the load, so the difference of 6 is the plug-in's own share, whatever the host
    // itself registers.
    const size_t hostImpls = host.Host().Implementations().Size();
    ASSERT_EQ(host.LoadPlugIn(HOSTSIM_PLUGIN_GOOD), "");
    EXPECT_EQ(host.Host().Implementations().Size(), hostImpls + 6);
    const auto *idle = host.Host().Implementations().Find(hostid::kImpl_AD043);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->name, "TestIdleService");
    // The owner is the plug-in's id, the same number by which the directory finds its file below.
    EXPECT_EQ(idle->owner, 0xAD200u);

    // The session took the plug-in's idle task.
    InterfacePtr<IIdleTask> service(host.Session(), hostid::kInterface_AD008);
    ASSERT_TRUE(service);
    EXPECT_STREQ(service->TaskName(), "TestIdle");

    InterfacePtr<IPlugInDirectory> manager(host.Session(), hostid::kInterface_10E);
    IDFile file;
    ASSERT_EQ(manager->GetPlugInFile(0xAD200, file), 1);
    EXPECT_EQ(file.GetPath(), HOSTSIM_PLUGIN_GOOD);
    // A fresh object, so that its being empty afterwards shows that the failed lookup wrote
    // nothing into it.
    IDFile none;
    EXPECT_EQ(manager->GetPlugInFile(0xAD201, none), 0);
    EXPECT_TRUE(none.IsEmpty());
    // The plug-in object answers the host's query for its own file the same way.
    IDFile own;
    EXPECT_EQ(host.Host().PlugIns().at(0).plugIn->GetPlugInFile(own), 1);
    EXPECT_EQ(own.GetPath(), HOSTSIM_PLUGIN_GOOD);

    // Its own class is made like the host's, and names come from the class tables.
    InterfacePtr<ILibraryServiceFace> thing(
        static_cast<ILibraryServiceFace *>(CreateObject(0xAD00F, hostid::kInterface_AD021)));
    ASSERT_TRUE(thing);
    InterfacePtr<IPlugInFactoryRegistry> registry(host.Session(), hostid::kInterface_104);
    PMString name;
    // The answer is 1 when the class is known; the name comes back through the second argument.
    EXPECT_EQ(registry->GetCommandClassName(0xAD00F, name), 1);
    EXPECT_EQ(name.GetUTF8String(), "TestThing");
    // Outside a load the registry takes nothing.
    EXPECT_NE(registry->AddFactory(*&idle->record), 0);
}

TEST(HostPlugInLoader, APlugInsViewResourcesMakeItsDialogs) {
    HostDriver host;
    ASSERT_EQ(host.LoadPlugIn(HOSTSIM_PLUGIN_GOOD), "");
    // The resource is looked up by plug-in id and number together. The same number 20050 under
    // 0xAD201 finds nothing, as the last line shows.
    IWindow *window = host.OpenDialog(0xAD200, 20050);
    // The list is checked before back() is called, since that is undefined on an empty vector.
    ASSERT_NE(window, nullptr) << (host.UIErrors().empty() ? "" : host.UIErrors().back());
    ASSERT_NE(host.Widget(0x602), nullptr);
    EXPECT_EQ(host.ShownText(0x602), u"OK");
    window->Close();
    EXPECT_EQ(host.OpenDialog(0xAD201, 20050), nullptr) << "another plug-in id has no such resource";
}

TEST(HostPlugInLoader, PersistentImplementationsStreamTheirData) {
    HostDriver host;
    ASSERT_EQ(host.LoadPlugIn(HOSTSIM_PLUGIN_GOOD), "");
    hostsim::HostDataBase db("doc");
    // The class belongs to the plug-in, so the object can only be made after the load.
    UID uid = db.NewUID(0xAD00F);
    ASSERT_NE(uid, kInvalidUID) << db.GetLastError();
    {
        InterfacePtr<IIdleTask> service(static_cast<IIdleTask *>(db.Instantiate(uid, hostid::kInterface_AD008)));
        ASSERT_TRUE(service);
        IdleTimer timer;
        // The task keeps its first argument as its data, and that is the 42 read back from the
        // stream at the end. The result, 500, is the time in milliseconds until it wants to run
        // again.
        EXPECT_EQ(service->RunTask(42, &timer), 500u);
    }
    // Owns the buffer that the writing and the reading stream share, so it is declared ahead of
    // both and outlives them.
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    {
        InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite(bytes.get()));
        EXPECT_TRUE(db.GetObject(uid)->ReadWrite(hostid::kInterface_AD008, *out));
        // Same object, other interface: ReadWrite reports false for an implementation that has no
        // data to stream.
        EXPECT_FALSE(db.GetObject(uid)->ReadWrite(hostid::kInterface_AD021, *out)) << "keeps nothing";
    }
    // Writing leaves the position behind the data. Without the step back the reader would start
    // there and not find the number.
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    int32_t mode = 0;
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes.get()));
    // The same transfer call reads or writes depending on the stream; on a reading stream it fills
    // the variable, whose starting 0 cannot pass for the expected 42.
    in->XferInt32(mode);
    EXPECT_EQ(mode, 42);
}

TEST(HostPlugInLoader, ReportsPresentPlugIns) {
    HostDriver host;
    InterfacePtr<IPlugInDirectory> manager(host.Session(), hostid::kInterface_10E);
    int32_t major = -1, minor = -1;
    EXPECT_EQ(manager->IsPlugInPresent(0xAD200, major, minor) & 0xFFFF, 0);
    // Marks an id as present without any load, so presence alone does not mean that the host holds
    // a plug-in object for it.
    host.Host().SetPlugInPresent(0x1234, true);
    EXPECT_NE(manager->IsPlugInPresent(0x1234, major, minor) & 0xFFFF, 0);
    ASSERT_EQ(host.LoadPlugIn(HOSTSIM_PLUGIN_GOOD), "");
    EXPECT_NE(manager->IsPlugInPresent(0xAD200, major, minor) & 0xFFFF, 0);
    // A second load of the same file is refused with a reason and not accepted silently.
    EXPECT_EQ(host.LoadPlugIn(HOSTSIM_PLUGIN_GOOD).find("loaded already") != std::string::npos, true);
}

TEST(HostPlugInLoader, StartupServicesRunAfterTheLoadAndShutdownAtTheEnd) {
    // Set before the load, because the start-up events arrive during it; the last argument
    // overwrites anything left in the variable.
    setenv("HOSTSIM_TEST_PLUGIN_EVENTS", "", 1);
    HostDriver host;
    // Has to come before the load as well: the start-up service reports the locale it finds, hence
    // "startup 4" below.
    host.Host().SetUserInterfaceLocale(PMLocaleId(4));
    ASSERT_EQ(host.LoadPlugIn(HOSTSIM_PLUGIN_GOOD), "");
    // The palette service made the palettes' panels once the start-up service ran.
    EXPECT_STREQ(std::getenv("HOSTSIM_TEST_PLUGIN_EVENTS"), "startup 4;palettes;");
    // The start installed the session's idle task: it runs on the next idle, then every 500 ms.
    EXPECT_EQ(hostsim::IdlePump::Get().CountTasks(), 1u);
    // RunIdle returns how many tasks ran. After this run the task waits 500 ms: no time passes in
    // the second call, 499 ms in the third, and the 1 ms of the last call completes the wait.
    EXPECT_EQ(host.RunIdle(), 1);
    EXPECT_EQ(host.RunIdle(), 0);
    EXPECT_EQ(host.RunIdle(499), 0);
    // The task is handed the application flags of the moment, so its second run is logged as "run
    // 16" where the first was "run 0".
    hostsim::IdlePump::Get().SetApplicationFlags(kAppFlagBusy);
    EXPECT_EQ(host.RunIdle(1), 1);
    EXPECT_STREQ(std::getenv("HOSTSIM_TEST_PLUGIN_EVENTS"), "startup 4;palettes;run 0;run 16;");
    EXPECT_EQ(host.Host().CountStartupServices(), 1u);
    // The service refreshed the session database through the workspace interface 0x101A.
    EXPECT_EQ(host.Host().GetRefreshCount(host.Host().SessionDataBase()), 1);
    // Reset by hand, while the variable still exists, so that the shutdown event can be read
    // before the test ends.
    hostsim::HostRuntime::Reset();
    EXPECT_STREQ(std::getenv("HOSTSIM_TEST_PLUGIN_EVENTS"), "startup 4;palettes;run 0;run 16;shutdown;");
    unsetenv("HOSTSIM_TEST_PLUGIN_EVENTS");
}

// Quitting asks the plug-in's application observer first: its cancel (global error 2) keeps the
// session and the documents; without one the documents close and the services shut down.
TEST(HostSession, QuitAsksTheApplicationObserverFirstAndACancelKeepsTheSession) {
    setenv("HOSTSIM_TEST_PLUGIN_EVENTS", "", 1);
    // Makes the plug-in's observer cancel the quit for as long as the variable is set.
    setenv("HOSTSIM_TEST_PLUGIN_VETO", "1", 1);
    HostDriver host;
    ASSERT_EQ(host.LoadPlugIn(HOSTSIM_PLUGIN_GOOD), "");
    IDataBase *document = host.OpenDocument("Catalogue");
    EXPECT_FALSE(host.Quit());
    EXPECT_STREQ(std::getenv("HOSTSIM_TEST_PLUGIN_EVENTS"), "startup 3;palettes;quit asked;");
    // The cancel's error code does not linger: the host has cleared it by the time Quit returns.
    EXPECT_EQ(host.GlobalError(), kSuccess);
    EXPECT_EQ(host.FrontDocument(), document);
    EXPECT_EQ(host.Host().PlugIns().size(), 1u);

    // With the veto gone the second attempt asks the observer again, which is why "quit asked"
    // stands twice in the log, ahead of the shutdown.
    unsetenv("HOSTSIM_TEST_PLUGIN_VETO");
    EXPECT_TRUE(host.Quit());
    // Shutdown found the session still there: the idle task was uninstalled before it went.
    EXPECT_STREQ(std::getenv("HOSTSIM_TEST_PLUGIN_EVENTS"), "startup 3;palettes;quit asked;quit asked;shutdown;");
    EXPECT_EQ(host.FrontDocument(), nullptr);
    EXPECT_TRUE(host.Host().PlugIns().empty());
    unsetenv("HOSTSIM_TEST_PLUGIN_EVENTS");
}

// Each block makes its own host, which picks up the variable's value at that time. A locale set by
// the test replaces the one from the variable, and text that is no number falls back to 3.
TEST(HostSession, UserInterfaceLocaleComesFromTheProfileOrTheTest) {
    setenv("VESK_HOSTSIM_UI_LOCALE", "9", 1);
    {
        HostDriver host;
        EXPECT_EQ(WLocaleSetting::GetLocale().GetUserInterfaceId(), 9);
        host.Host().SetUserInterfaceLocale(PMLocaleId(13));
        EXPECT_EQ(WLocaleSetting::GetLocale().GetUserInterfaceId(), 13);
    }
    setenv("VESK_HOSTSIM_UI_LOCALE", "not a number", 1);
    {
        HostDriver host;
        EXPECT_EQ(WLocaleSetting::GetLocale().GetUserInterfaceId(), 3);
    }
    unsetenv("VESK_HOSTSIM_UI_LOCALE");
}

// One bad plug-in and a part of the message its load must give. The pointers refer to string
// literals, which live as long as the program.
struct Refusal {
    const char *plugIn;
    const char *reason;
};

class RefusedPlugIn : public ::testing::TestWithParam<Refusal> {};

// Each refusal leaves the host as it was: the good plug-in loads afterwards with its own ids.
TEST_P(RefusedPlugIn, NamesTheReasonAndLeavesNothingRegistered) {
    HostDriver host;
    const size_t impls = host.Host().Implementations().Size();
    // Counted as well because a plug-in can add interfaces to the session's own class, and those
    // would not show in the number of implementations.
    const size_t sessionFaces = host.Host().Classes().Find(hostsim::kSessionClass)->interfaces.size();
    std::string error = host.LoadPlugIn(GetParam().plugIn);
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_EQ(host.Host().Implementations().Size(), impls);
    EXPECT_FALSE(host.Host().Implementations().Contains(hostid::kImpl_AD043));
    EXPECT_FALSE(host.Host().Classes().Contains(0xAD00F));
    EXPECT_TRUE(host.Host().PlugIns().empty());
    // Null also means there is no reference to release, so the plain pointer needs no
    // InterfacePtr.
    EXPECT_EQ(host.Session()->QueryInterface(hostid::kInterface_AD008), nullptr);
    EXPECT_EQ(host.Host().Classes().Find(hostsim::kSessionClass)->interfaces.size(), sessionFaces);
    EXPECT_EQ(host.Host().CountStartupServices(), 0u);
    // A stronger check than the counts: an id left behind by the refused plug-in, such as 0xAD043,
    // would make this load fail as a duplicate.
    EXPECT_EQ(host.LoadPlugIn(HOSTSIM_PLUGIN_GOOD), "");
}

// The expected texts contain the ids used inside the test plug-ins, so changing an id there means
// changing it here. The last case names a path that does not exist and fails before any plug-in
// code is reached.
INSTANTIATE_TEST_SUITE_P(
    HostPlugInLoader, RefusedPlugIn,
    ::testing::Values(Refusal{HOSTSIM_PLUGIN_NOENTRY, "exports no GetPlugIn entry point"},
                      Refusal{HOSTSIM_PLUGIN_DUPLICATE, "duplicate implementation id 0xAD043 (TestServiceDataAgain)"},
                      Refusal{HOSTSIM_PLUGIN_UNKNOWN, "unknown implementation id 0xADFFF0"},
                      Refusal{HOSTSIM_PLUGIN_UNREGISTERED,
                              "class 0xAD003 names implementation 0xAD090, which nobody registered"},
                      Refusal{HOSTSIM_PLUGIN_HOSTID, "duplicate implementation id 0x7F0101"},
                      Refusal{HOSTSIM_PLUGIN_DUPCLASS, "duplicate class 0x7F0002"},
                      Refusal{"/nonexistent/plugin.so", "cannot load plug-in /nonexistent/plugin.so"}));

} // namespace PlugInLoaderTest
