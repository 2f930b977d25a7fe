// The host's implementations on the session: plug-in manager, implementation registry, session database,
// workspace, the application's subject; and the UID-reference data of commands.
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CSubject.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

namespace {

// Answers from the runtime's records and keeps no state, so each call reflects what the runtime
// knows at that moment.
class PlugInManager final : public CPMUnknown<IPlugInDirectory> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetPlugInFile(uint32_t pluginId, IDFile &file) override {
        const LoadedPlugIn *p = HostRuntime::Get().FindPlugIn(pluginId);
        // An unknown id answers 0 and leaves file as the caller passed it.
        if (!p)
            return 0;
        file.SetPath(p->path);
        return 1;
    }
    int32_t IsPlugInPresent(uint32_t pluginId, int32_t &major, int32_t &minor) override {
        // Both numbers are 0 even for a plug-in that is present; only the returned 1 or 0 carries
        // information.
        major = minor = 0;
        return HostRuntime::Get().IsPlugInPresent(pluginId) ? 1 : 0;
    }
};

class ImplementationRegistry final : public CPMUnknown<IPlugInFactoryRegistry> {
public:
    using CPMUnknown::CPMUnknown;
    // The record is staged with the runtime, whose yes or no becomes kSuccess or kFailure.
    int32_t AddFactory(const FactoryRecord &record) override {
        return HostRuntime::Get().StageFactory(record) ? kSuccess : kFailure;
    }
    int32_t GetCommandClassName(ClassID commandClass, PMString &name) override {
        const ClassDef *def = HostRuntime::Get().Classes().Find(commandClass);
        if (!def) {
            // Cleared so that a name left in the caller's string by an earlier look-up is not
            // taken for this class's.
            name.clear();
            return 0;
        }
        name = PMString(def->name.c_str());
        return 1;
    }
};

class SessionDataBaseService final : public CPMUnknown<ISessionDatabaseSource> {
public:
    using CPMUnknown::CPMUnknown;
    // Asked of the runtime at every call, so no pointer is kept here that could outlast the
    // database.
    IDataBase *GetDataBase() override { return HostRuntime::Get().SessionDataBase(); }
};

class Workspace final : public CPMUnknown<IWorkspaceRefresher> {
public:
    using CPMUnknown::CPMUnknown;
    // Nothing is drawn: the request is passed to the runtime for counting, and a null document is
    // ignored.
    void RefreshDocument(IDataBase *document) override {
        if (document)
            HostRuntime::Get().CountRefresh(document);
    }
};

// The plain subject: the application's on the session, and a document's.
class Subject final : public CSubject {
public:
    using CSubject::CSubject;
};

// A command's UID-reference data.
class UIDRefData final : public CPMUnknown<ICmdItemRefData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(const UIDRef &ref) override { fRef = ref; }
    UIDRef GetRef() const override { return fRef; }
    // Only the show-page command takes a page.
    void SetGeometry(IItemBoundsSpace *) override {}

private:
    // Holds a default-constructed reference until Set is called; GetRef hands out a copy, so
    // callers cannot change it in place.
    UIDRef fRef;
};

} // namespace

// Ties each class above to its interface and implementation id. The classes sit in an unnamed
// namespace, so no other source file can name them and this function is their only way into the
// table. A new implementation needs its own Add here, with an id that differs from the six in use.
void RegisterHostImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<PlugInManager, IPlugInDirectory>(hostid::kImpl_7F0101, "PlugInManager"), 0);
    table.Add(MakeFactoryRecord<ImplementationRegistry, IPlugInFactoryRegistry>(hostid::kImpl_7F0102,
                                                                                "ImplementationRegistry"),
              0);
    table.Add(
        MakeFactoryRecord<SessionDataBaseService, ISessionDatabaseSource>(hostid::kImpl_7F0103, "SessionDataBase"), 0);
    table.Add(MakeFactoryRecord<Workspace, IWorkspaceRefresher>(hostid::kImpl_7F0104, "Workspace"), 0);
    table.Add(MakeFactoryRecord<Subject, ISubject>(hostid::kImpl_7F0105, "Subject"), 0);
    table.Add(MakeFactoryRecord<UIDRefData, ICmdItemRefData>(hostid::kImpl_7F0109, "UIDRefData"), 0);
}

} // namespace hostsim
