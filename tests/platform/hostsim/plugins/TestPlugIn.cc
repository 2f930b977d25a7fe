// A small plug-in for the loader tests. TEST_PLUGIN_VARIANT picks how it loads:
// 0 loads; 1 exports no GetPlugIn; 2 registers one implementation id twice; 3 registers an id the
// catalogue lacks; 4 has a class naming an implementation nobody registered; 5 registers an id the
// host has; 6 declares a class the host has.
#include <cstdlib>
#include <string>

#include "platform/hostsim/sdk/CIdleTask.h"
#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMLocaleId.h"
#include "platform/hostsim/sdk/PlugIn.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"

namespace {

constexpr PluginID kTestPluginId = 0xAD200;

// The session's idle task: notes each run with the application flags, runs again after 500 ms and
// keeps the last flags, which it streams.
class TestIdleService final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;
    uint32_t RunTask(uint32_t appFlags, IdleTimer *) override;
    const char *TaskName() const override { return "TestIdle"; }
    void ReadWrite(IPMStream &stream, ImplementationID) { stream.XferInt32(fLastFlags); }

private:
    int32_t fLastFlags = -1;
};

class TestServiceData final : public CPMUnknown<ILibraryServiceFace> {
public:
    using CPMUnknown::CPMUnknown;
};

// Leaves what it was asked in the process environment, which outlives the plug-in's unloading.
void Note(const std::string &event) {
    const char *before = std::getenv("HOSTSIM_TEST_PLUGIN_EVENTS");
    setenv("HOSTSIM_TEST_PLUGIN_EVENTS", ((before ? before : "") + event + ";").c_str(), 1);
}

uint32_t TestIdleService::RunTask(uint32_t appFlags, IdleTimer *) {
    fLastFlags = static_cast<int32_t>(appFlags);
    Note("run " + std::to_string(appFlags));
    return 500;
}

// The application observer on the start-up service's object: asked when the user quits, it cancels
// the quit when HOSTSIM_TEST_PLUGIN_VETO is set.
class TestApplicationObserver final : public CObserver {
public:
    explicit TestApplicationObserver(IPMUnknown *boss) : CObserver(boss, IObserver::kDefaultIID) {}
    void AutoAttach() override {
        if (InterfacePtr<ISubject> application{GetExecutionContextSession()})
            application->AttachObserver(this, hostid::kProtocol_103, GetAttachIID());
    }
    void AutoDetach() override {
        if (InterfacePtr<ISubject> application{GetExecutionContextSession()})
            application->DetachObserver(this, hostid::kProtocol_103, GetAttachIID());
    }
    void Update(ClassID theChange, ISubject *, PMIID protocol, void *) override {
        if (theChange != hostid::kChangeClass_133 || protocol != hostid::kProtocol_103)
            return;
        Note("quit asked");
        if (std::getenv("HOSTSIM_TEST_PLUGIN_VETO"))
            ErrorUtils::PMSetGlobalErrorCode(kCancel);
    }
};

class TestStartupShutdown final : public CPMUnknown<IStartupShutdownService> {
public:
    using CPMUnknown::CPMUnknown;
    void Startup() override {
        Note("startup " + std::to_string(WLocaleSetting::GetLocale().GetUserInterfaceId()));
        InterfacePtr<ISessionDatabaseSource> sessionDB(GetExecutionContextSession());
        InterfacePtr<IWorkspaceRefresher> workspace(GetExecutionContextSession());
        if (sessionDB && workspace)
            workspace->RefreshDocument(sessionDB->GetDataBase());
        // As the plug-in's own start-up does: the session's idle task runs from the next idle on.
        if (InterfacePtr<IIdleTask> idle{GetExecutionContextSession()})
            idle->InstallTask(0);
        if (InterfacePtr<IObserver> observer{this})
            observer->AutoAttach();
    }
    void Shutdown() override {
        if (InterfacePtr<IObserver> observer{this})
            observer->AutoDetach();
        // The session is still there while services shut down: the task is uninstalled from it.
        InterfacePtr<IIdleTask> idle{GetExecutionContextSession()};
        if (idle)
            idle->UninstallTask();
        Note(idle ? "shutdown" : "shutdown without the session's idle task");
    }
};

// The palette service: the host asks it for the palettes' panels once the start-up services ran.
class TestPaletteProvider final : public CPMUnknown<IK2ServiceProvider> {
public:
    using CPMUnknown::CPMUnknown;
    void GetName(PMString *name) override { *name = PMString("TestPalettes"); }
    uint32_t GetServiceID() override { return hostid::kService_2202; }
    bool16 IsDefaultServiceProvider() override { return 0; }
    int32_t GetInstantiationPolicy() override { return 0; }
    bool16 HasMultipleIDs() const override { return 0; }
    void GetServiceIDs(ServiceIDList &ids) override { ids.push_back(hostid::kService_2202); }
    int32_t GetThreadingPolicy() const override { return 0; }
};

class TestPaletteService final : public CPMUnknown<IPaletteMgrService> {
public:
    using CPMUnknown::CPMUnknown;
    void InitPalettes() override { Note("palettes"); }
};

class TestPlugIn final : public PlugIn {
public:
    PluginID GetPluginID() const override { return kTestPluginId; }
    void RegisterImplementations(IPMUnknown *session) override {
        InterfacePtr<IPlugInFactoryRegistry> registry(session);
        if (!registry)
            return;
        (void)registry->AddFactory(
            MakeFactoryRecord<TestIdleService, IIdleTask>(hostid::kImpl_AD043, "TestIdleService"));
        (void)registry->AddFactory(
            MakeFactoryRecord<TestServiceData, ILibraryServiceFace>(hostid::kImpl_AD059, "TestServiceData"));
        (void)registry->AddFactory(MakeFactoryRecord<TestStartupShutdown, IStartupShutdownService>(
            hostid::kImpl_AD044, "TestStartupShutdown"));
        (void)registry->AddFactory(
            MakeFactoryRecord<TestApplicationObserver, IObserver>(hostid::kImpl_AD05C, "TestApplicationObserver"));
        (void)registry->AddFactory(
            MakeFactoryRecord<TestPaletteProvider, IK2ServiceProvider>(hostid::kImpl_AD055, "TestPaletteProvider"));
        (void)registry->AddFactory(
            MakeFactoryRecord<TestPaletteService, IPaletteMgrService>(hostid::kImpl_AD056, "TestPaletteService"));
#if TEST_PLUGIN_VARIANT == 2
        (void)registry->AddFactory(
            MakeFactoryRecord<TestServiceData, ILibraryServiceFace>(hostid::kImpl_AD043, "TestServiceDataAgain"));
#elif TEST_PLUGIN_VARIANT == 3
        (void)registry->AddFactory(MakeFactoryRecord<TestServiceData, ILibraryServiceFace>(0xADFFF0, "Uncatalogued"));
#elif TEST_PLUGIN_VARIANT == 5
        (void)registry->AddFactory(
            MakeFactoryRecord<TestServiceData, ILibraryServiceFace>(hostid::kImpl_7F0101, "HostsOwnId"));
#endif
    }
    const char *GetViewResource() const override {
        return "view 20050\n"
               "dialog 0xAD100 frame 0 0 200 100 text \"Test\"\n"
               "  button 0x602 frame 100 70 180 90 text \"OK\"\n";
    }
    const char *GetClassResource() const override {
        return "# the session takes the plug-in's service\n"
               "addin 0x7F0001\n"
               "    interface 0xAD008 implementation 0xAD043\n"
               "class 0xAD00F TestThing\n"
               "    interface 0xAD021 implementation 0xAD059\n"
               "    interface 0xAD008 implementation 0xAD043\n"
               "class 0xAD044 TestStartupShutdown\n"
               "    interface 0x7F1001 implementation 0xAD044\n"
               "    interface 0x11A implementation 0xAD05C\n"
               "class 0xAD01F TestPalettes\n"
               "    interface 0x7F1003 implementation 0xAD055\n"
               "    interface 0x7F0615 implementation 0xAD056\n"
#if TEST_PLUGIN_VARIANT == 4
               "class 0xAD003 Broken\n"
               "    interface 0xAD021 implementation 0xAD090\n"
#elif TEST_PLUGIN_VARIANT == 6
               "class 0x7F0002 NotOurs\n"
#endif
            ;
    }
    // As the real plug-in object does: the host's plug-in manager knows the file.
    int32_t GetPlugInFile(IDFile &file) override {
        InterfacePtr<IPlugInDirectory> manager(GetExecutionContextSession());
        return manager ? manager->GetPlugInFile(kTestPluginId, file) : 0;
    }
};

TestPlugIn gPlugIn;

} // namespace

#if TEST_PLUGIN_VARIANT == 1
extern "C" __attribute__((visibility("default"))) PlugIn *GetPlugInMissing() {
    return &gPlugIn;
}
#else
extern "C" __attribute__((visibility("default"))) PlugIn *GetPlugIn() {
    return &gPlugIn;
}
#endif
