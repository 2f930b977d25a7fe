// The host's process-wide state: the class and implementation tables, the loaded plug-ins and the
// session. Single-threaded: everything runs on the thread that drives the host.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostTypes.h"
#include "platform/hostsim/sdk/PMLocaleId.h"
#include "platform/hostsim/sdk/PlugIn.h"

class IK2ServiceProvider;

namespace hostsim {

inline constexpr ClassID kSessionClass = hostid::kClass_7F0001;
inline constexpr ClassID kDataBaseRootClass = hostid::kClass_7F0002;

struct LoadedPlugIn {
    std::string path;
    PluginID id = 0;
    PlugIn *plugIn = nullptr;
    void *handle = nullptr;
    // The plug-in's view resources as it gave them (the widgets' layer reads them).
    std::string viewResource;
};

class HostRuntime {
public:
    static HostRuntime &Get();
    // Drops the session, the plug-ins and every table, then starts again from the host's own
    // classes and implementations (each test starts from here).
    static void Reset();
    // A host library above the runtime adds its implementations at every start from here on.
    using AddImplementations = void (*)(ImplementationTable &);
    static void AddLayer(AddImplementations add);
    // Such a library adds to the host's classes at every start, after the class table is filled.
    using AddClasses = void (*)(ClassTable &);
    static void AddClassLayer(AddClasses add);

    // State of a host part that every start clears: cleared now and at each later start. The host's
    // tables are filled once and shared by later starts, so a clear inside a fill would run once only.
    using StartReset = void (*)();
    static void ResetAtEveryStart(StartReset reset);

    // A library above the runtime runs this after each plug-in loaded and its start-up services ran.
    using AfterLoad = void (*)();
    static void AddAfterLoad(AfterLoad after);

    ClassTable &Classes() { return fClasses; }
    ImplementationTable &Implementations() { return fImpls; }

    // The session object, made on first use.
    HostObject *Session();
    // The session database (interface 0x7514 of the session answers it).
    HostDataBase *SessionDataBase();

    // Loads a plug-in shared object: dlopen, its exported GetPlugIn, its factory records through the
    // session's registry, its class resource. On any error nothing of it stays registered, the
    // object is closed again and the answer is false with the reason in error.
    bool LoadPlugIn(const std::string &path, std::string &error);
    const std::vector<LoadedPlugIn> &PlugIns() const { return fPlugIns; }
    const LoadedPlugIn *FindPlugIn(PluginID id) const;
    // Hands a document being opened to each loaded plug-in that owns the class of one of its
    // objects, in load order (the plug-in's data-handling call).
    void HandDocumentToPlugIns(IDataBase *document);
    // The classes of the loaded plug-ins in load order, then those of owners that are no loaded
    // plug-in (a test's).
    std::vector<ClassID> ClassesInLoadOrder() const;
    // The service ids a provider answers: its list when it has several, else its one id.
    static ServiceIDList ServiceIDsOf(IK2ServiceProvider &provider);
    // A new service provider of the class when the class has the interface too and the provider
    // answers the service; null otherwise.
    static IK2ServiceProvider *QueryServiceProvider(ClassID cls, PMIID iid, uint32_t service);
    // The one provider object of a service provider class, as the host's service registry keeps
    // it: made on first use, handed to every lookup and to the host's own calls of the service
    // (counted; null when the class has no provider), dropped when the host stops.
    IK2ServiceProvider *QuerySharedServiceProvider(ClassID cls);
    // Plug-ins the host reports present without loading them (a test's or the profile's list).
    void SetPlugInPresent(PluginID id, bool present);
    bool IsPlugInPresent(PluginID id) const;

    // The user-interface locale: VESK_HOSTSIM_UI_LOCALE (a number) at start, else 3; a test sets it.
    PMLocaleId GetUserInterfaceLocale() const { return fLocale; }
    void SetUserInterfaceLocale(PMLocaleId locale) { fLocale = locale; }

    // How the composer measures text: the fixed widths the tests rely on, or the advances of the
    // real fonts the output draws with (the host program's choice). Fixed again when the session ends.
    enum class TextMetrics : int32_t { kFixed = 0, kRealFonts = 1 };
    TextMetrics GetTextMetrics() const { return fTextMetrics; }
    void SetTextMetrics(TextMetrics metrics) { fTextMetrics = metrics; }
    // The workspace's refreshes of a document (interface 0x101A of the session).
    void CountRefresh(IDataBase *document) { ++fRefreshes[document]; }
    void ForgetRefreshes(IDataBase *document) { fRefreshes.erase(document); }
    int32_t GetRefreshCount(IDataBase *document) const {
        auto it = fRefreshes.find(document);
        return it == fRefreshes.end() ? 0 : it->second;
    }

    // The start-up services made after each load, in order; their Shutdown runs in reverse order when
    // the session ends (Reset), before the session goes.
    size_t CountStartupServices() const { return fServices.size(); }

    // Parts of the host above the runtime (commands, idle) drop their state when the session ends.
    void OnStop(std::function<void()> stop) { fStopHooks.push_back(std::move(stop)); }
    // Parts that hold references into documents let go of a document before it is destroyed; the
    // hooks last for the session.
    void OnDocumentGone(std::function<void(IDataBase *)> gone) { fGoneHooks.push_back(std::move(gone)); }
    void DocumentGone(IDataBase *document) {
        for (const auto &hook : std::vector<std::function<void(IDataBase *)>>(fGoneHooks))
            hook(document);
    }

    // The session's registry stages factory records here while a plug-in loads; false outside a load.
    bool StageFactory(const FactoryRecord &record);

    ~HostRuntime();

private:
    HostRuntime();
    void Start();
    void Stop();
    void StartServices(const std::vector<ClassEdit> &edits);
    // A live session takes the interfaces its class gained.
    void ExtendSession();

    ClassTable fClasses;
    ImplementationTable fImpls;
    HostObject *fSession = nullptr;
    std::unique_ptr<HostDataBase> fSessionDB;
    std::vector<LoadedPlugIn> fPlugIns;
    std::set<PluginID> fPresent;
    bool fLoading = false;
    std::vector<FactoryRecord> fStaged;
    PMLocaleId fLocale;
    TextMetrics fTextMetrics = TextMetrics::kFixed;
    std::map<IDataBase *, int32_t> fRefreshes;
    std::vector<HostObject *> fServices;
    std::vector<std::function<void()>> fStopHooks;
    std::vector<std::function<void(IDataBase *)>> fGoneHooks;
    std::map<ClassID, IK2ServiceProvider *> fSharedProviders;
};

// The host's own implementations (the session's interfaces), added at every start.
void RegisterHostImplementations(ImplementationTable &table);

} // namespace hostsim
