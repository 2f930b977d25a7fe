/*
 * Runs the one host runtime: its class and implementation tables, the session, start-up services
 * and plug-ins. Get makes and starts it on first use, Reset stops and drops it, and the registered
 * layers and hooks live outside it, so they apply to the next one too. LoadPlugIn checks
 * everything a plug-in brings before it changes a table, then extends the session, starts services
 * and runs the hooks. Stop undoes this with users before what they use, and unloads the libraries
 * last.
 */
#include "platform/hostsim/runtime/HostRuntime.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/hostsim/runtime/HostClassRow.h"
#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/ParseOnce.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"

namespace hostsim {

namespace {
std::string Hex(uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}

struct ParsedClasses {
    std::vector<ClassEdit> edits;
    bool ok = false;
    std::string error;
};

// A null resource is passed on as empty text because a std::string cannot be built from null. A
// parse error is part of the result, so callers must look at ok before using the edits.
std::shared_ptr<const ParsedClasses> ParseClassResourceOnce(const char *resource) {
    static ParseOnce<ParsedClasses> parsed;
    return parsed.Get(resource ? resource : "", [](const std::string &text, ParsedClasses &out) {
        out.ok = ParseClassResource(text, out.edits, out.error);
    });
}

// A static inside a function, so a layer can be added during static initialisation, before any
// runtime exists; the list is not cleared by Reset.
std::vector<HostRuntime::AddImplementations> &Layers() {
    static std::vector<HostRuntime::AddImplementations> layers;
    return layers;
}

std::vector<HostRuntime::AddClasses> &ClassLayers() {
    static std::vector<HostRuntime::AddClasses> layers;
    return layers;
}

std::vector<HostRuntime::StartReset> &StartResets() {
    static std::vector<HostRuntime::StartReset> resets;
    return resets;
}

std::vector<HostRuntime::AfterLoad> &AfterLoads() {
    static std::vector<HostRuntime::AfterLoad> hooks;
    return hooks;
}

std::unique_ptr<HostRuntime> &Instance() {
    static std::unique_ptr<HostRuntime> instance;
    return instance;
}

class ObjectModel final : public IObjectModel {
public:
    IPMUnknown *CreateObject(ClassID cls, PMIID iid) override {
        HostRuntime &rt = HostRuntime::Get();
        std::string error;
        // Belongs to no database and has no UID, so its reference count alone decides how long it
        // lives.
        HostObject *object = HostObject::Make(cls, nullptr, kInvalidUID, rt.Classes(), rt.Implementations(), error);
        if (!object)
            return nullptr;
        IPMUnknown *face = object->QueryInterface(iid);
        // The failed query raised no count, so no Release would ever come to free the object.
        if (!face)
            object->Destroy();
        return face;
    }
    bool IsClassKnown(ClassID cls) const override { return HostRuntime::Get().Classes().Contains(cls); }
    PMString GetClassName(ClassID cls) const override {
        const ClassDef *def = HostRuntime::Get().Classes().Find(cls);
        return def ? PMString(def->name.c_str()) : PMString();
    }
    // Answers from the class table without making an object, so an interface stripped from a
    // single object still counts here.
    bool ClassHasInterface(ClassID cls, PMIID iid) const override {
        const ClassDef *def = HostRuntime::Get().Classes().Find(cls);
        return def && std::any_of(def->interfaces.begin(), def->interfaces.end(),
                                  [&](const auto &e) { return e.first == iid; });
    }
};
} // namespace

HostRuntime &HostRuntime::Get() {
    auto &instance = Instance();
    if (!instance) {
        // Stored before Start runs, so a layer that calls Get during the start gets this instance
        // and does not begin a second one.
        instance.reset(new HostRuntime());
        instance->Start();
    }
    return *instance;
}

// Adding the same function again does nothing. A running runtime takes the layer at once; later
// ones get it in Start, in the order of adding.
void HostRuntime::AddLayer(AddImplementations add) {
    auto &layers = Layers();
    if (std::find(layers.begin(), layers.end(), add) != layers.end())
        return;
    layers.push_back(add);
    if (Instance())
        add(Instance()->fImpls);
}

void HostRuntime::AddClassLayer(AddClasses add) {
    auto &layers = ClassLayers();
    if (std::find(layers.begin(), layers.end(), add) != layers.end())
        return;
    layers.push_back(add);
    if (Instance()) {
        add(Instance()->fClasses);
        // Class changes reach objects made from now on, but the session may exist already and must
        // be given the new interfaces by hand.
        Instance()->ExtendSession();
    }
}

// The function is listed once but runs on each call, so the state it resets is right for the
// current runtime as well.
void HostRuntime::ResetAtEveryStart(StartReset reset) {
    auto &resets = StartResets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end())
        resets.push_back(reset);
    reset();
}

// Runs after later loads only; plug-ins loaded before the hook was added do not trigger it.
void HostRuntime::AddAfterLoad(AfterLoad after) {
    auto &hooks = AfterLoads();
    if (std::find(hooks.begin(), hooks.end(), after) == hooks.end())
        hooks.push_back(after);
}

void HostRuntime::ExtendSession() {
    // A session not made yet needs nothing: Session will build it from the class as it stands
    // then.
    if (!fSession)
        return;
    std::string error;
    // The lookup needs no null check, since a live session proves that its class is in the table.
    if (!fSession->Extend(fClasses.Find(kSessionClass)->interfaces, fImpls, error))
        ReportFault("the session cannot take the interfaces added to its class: " + error);
}

void HostRuntime::Reset() {
    // Stop while the runtime is still the current one: a service's Shutdown reaches the session.
    if (Instance())
        Instance()->Stop();
    Instance().reset();
}

HostRuntime::HostRuntime() = default;

HostRuntime::~HostRuntime() {
    // After Reset this finds the lists already emptied; without a Reset it does the whole
    // shut-down at program exit.
    Stop();
}

void HostRuntime::Start() {
    if (const char *setting = std::getenv("VESK_HOSTSIM_UI_LOCALE")) {
        char *end = nullptr;
        long id = std::strtol(setting, &end, 10);
        // Takes a whole decimal number from 0 to 32767: "12" is used, while "12x", text without
        // digits and "40000" leave the locale as it was.
        if (end != setting && *end == 0 && id >= 0 && id <= INT16_MAX)
            fLocale = PMLocaleId(static_cast<int16_t>(id));
    }
    // Every start fills the same host tables unless a layer came since: fill them once and share them.
    struct Filled {
        size_t layers = 0, classLayers = 0;
        std::shared_ptr<const ImplementationTable> impls;
        std::shared_ptr<const ClassTable> classes;
    };
    static Filled filled;
    // Comparing the numbers of layers is enough, because the lists only ever grow and hold no
    // duplicates.
    if (!filled.impls || filled.layers != Layers().size() || filled.classLayers != ClassLayers().size()) {
        auto impls = std::make_shared<ImplementationTable>();
        RegisterHostImplementations(*impls);
        for (AddImplementations add : Layers())
            add(*impls);
        auto classes = std::make_shared<ClassTable>();
        std::vector<ClassEdit> edits;
        for (const HostClassRow &row : HostClassRows()) {
            // Rows of one class must stand together. Rows A/i1, A/i2, B/0 give two edits, A with
            // two interfaces and B with none; a further A row after B would open a second edit for
            // A.
            if (edits.empty() || edits.back().cls != row.cls)
                edits.push_back({false, row.cls, row.name, {}});
            if (row.iid != kInvalidInterfaceID)
                edits.back().interfaces.emplace_back(row.iid, row.impl);
        }
        // Owner 0 marks the host's own classes; NewUID and HandDocumentToPlugIns read any other
        // owner as a plug-in.
        for (const ClassEdit &edit : edits)
            classes->Apply(edit, 0);
        for (AddClasses add : ClassLayers())
            add(*classes);
        filled = {Layers().size(), ClassLayers().size(), std::move(impls), std::move(classes)};
    } else {
        // The layers do not run on this path, so state they would set outside the tables has to
        // come from the resets.
        for (StartReset reset : StartResets())
            reset();
    }
    fImpls.StartFrom(filled.impls);
    fClasses.StartFrom(filled.classes);
}

// The order matters throughout: services shut down while the session is there, objects go before
// the tables that hold their factory records, and libraries close after the last object whose code
// they contain.
void HostRuntime::Stop() {
    // Documents going with the session need no part told of them.
    fGoneHooks.clear();
    // A pass of its own before any service is destroyed, so a Shutdown can still reach the other
    // services. The last started goes first.
    for (auto it = fServices.rbegin(); it != fServices.rend(); ++it) {
        if (InterfacePtr<IStartupShutdownService> service{*it, hostid::kInterface_7F1001})
            service->Shutdown();
    }
    for (auto it = fServices.rbegin(); it != fServices.rend(); ++it) {
        // Services are marked by Keep, so a count of 0 is their normal state here, and anything
        // above it is a reference somebody forgot.
        if ((*it)->GetRefCount() > 0)
            ReportFault("a start-up service of class " + Hex((*it)->GetClass()) + " is still referenced at shut-down");
        (*it)->Destroy();
    }
    fServices.clear();
    for (auto &[cls, provider] : fSharedProviders) {
        // An entry may be null: QuerySharedServiceProvider leaves one behind for a class it could
        // not make a provider of.
        if (provider)
            provider->Release();
    }
    fSharedProviders.clear();
    // A hook may make a part anew, which registers a hook again: run until none is left.
    while (!fStopHooks.empty()) {
        // Taken out before running, since a hook may add to fStopHooks and would otherwise change
        // the list being walked.
        std::vector<std::function<void()>> hooks = std::move(fStopHooks);
        fStopHooks.clear();
        for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
            (*it)();
    }
    if (fSession) {
        if (fSession->GetRefCount() > 0)
            ReportFault("the session is still referenced " + std::to_string(fSession->GetRefCount()) +
                        " time(s) at shut-down");
        fSession->Destroy();
        fSession = nullptr;
    }
    // Cleared before the database is freed, so that NewUID on a document still open does not reach
    // for its observers.
    HostDataBase::SetSessionDataBase(nullptr);
    fSessionDB.reset();
    fClasses.Clear();
    fImpls.Clear();
    fTextMetrics = TextMetrics::kFixed;
    // Unloading unmaps the code of the plug-ins' implementations, so nothing of theirs may be
    // alive by now.
    for (auto it = fPlugIns.rbegin(); it != fPlugIns.rend(); ++it)
        dlclose(it->handle);
    fPlugIns.clear();
}

void HostRuntime::StartServices(const std::vector<ClassEdit> &edits) {
    // A list of its own and not fServices, which holds services of earlier plug-ins and may grow
    // if a Startup loads another plug-in.
    std::vector<HostObject *> started;
    for (const ClassEdit &edit : edits) {
        // Only classes new with this plug-in are started; adding the service interface to an
        // existing class starts nothing.
        if (edit.addIn)
            continue;
        const ClassDef *def = fClasses.Find(edit.cls);
        bool isService = std::any_of(def->interfaces.begin(), def->interfaces.end(),
                                     [](const auto &e) { return e.first == hostid::kInterface_7F1001; });
        if (!isService)
            continue;
        std::string error;
        HostObject *object = HostObject::Make(edit.cls, nullptr, kInvalidUID, fClasses, fImpls, error);
        if (!object) {
            ReportFault("start-up service " + Hex(edit.cls) + " cannot be made: " + error);
            continue;
        }
        // Without this the InterfacePtr below would bring the count back to 0 and delete the
        // service right after Startup.
        object->Keep();
        fServices.push_back(object);
        started.push_back(object);
    }
    // Begins once every service of the plug-in has been made, so one Startup can rely on the
    // others being there.
    for (HostObject *object : started) {
        if (InterfacePtr<IStartupShutdownService> service{object, hostid::kInterface_7F1001})
            service->Startup();
    }
}

// Made on first use and then kept until Stop. A failure is reported and answers null, and the next
// call tries again. The pointer comes without a reference, so the caller must not release it.
HostObject *HostRuntime::Session() {
    if (!fSession) {
        std::string error;
        fSession = HostObject::Make(kSessionClass, nullptr, kInvalidUID, fClasses, fImpls, error);
        if (!fSession)
            ReportFault("the session cannot be made: " + error);
        else
            fSession->Keep();
    }
    return fSession;
}

// Made on first use. Registering it lets its observers hear of new objects in every other
// database.
HostDataBase *HostRuntime::SessionDataBase() {
    if (!fSessionDB) {
        fSessionDB = std::make_unique<HostDataBase>("session");
        HostDataBase::SetSessionDataBase(fSessionDB.get());
    }
    return fSessionDB.get();
}

const LoadedPlugIn *HostRuntime::FindPlugIn(PluginID id) const {
    for (const LoadedPlugIn &p : fPlugIns) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

void HostRuntime::HandDocumentToPlugIns(IDataBase *document) {
    if (!document || fPlugIns.empty())
        return;
    // Owners are gathered in a set, so a plug-in gets the document once however many of its
    // objects are in it, and not at all if there are none.
    std::set<PluginID> owners;
    for (UID uid = document->NextUID(kInvalidUID); uid != kInvalidUID; uid = document->NextUID(uid)) {
        if (const ClassDef *def = fClasses.Find(document->GetClass(uid)); def && def->owner != 0)
            owners.insert(def->owner);
    }
    if (owners.empty())
        return;
    // A plug-in may load another while it handles the document: walk a copy.
    const std::vector<LoadedPlugIn> plugIns = fPlugIns;
    for (const LoadedPlugIn &p : plugIns) {
        if (!p.plugIn || !owners.count(p.id))
            continue;
        InterfacePtr<IPMUnknown> root(document->Instantiate(document->GetRootUID(), IDocumentState::kDefaultIID));
        // Called in load order. A document whose root lacks the document state interface is handed
        // to nobody.
        if (root)
            p.plugIn->HandleDocumentData(root.get());
    }
}

std::vector<ClassID> HostRuntime::ClassesInLoadOrder() const {
    std::vector<ClassID> classes;
    for (const LoadedPlugIn &plugIn : fPlugIns) {
        for (ClassID cls : fClasses.ClassesOf(plugIn.id))
            classes.push_back(cls);
    }
    for (ClassID cls : fClasses.ClassesOf(0)) {
        // Skips a class whose owner is a loaded plug-in, as the loop above has listed it.
        if (!FindPlugIn(fClasses.Find(cls)->owner))
            classes.push_back(cls);
    }
    return classes;
}

ServiceIDList HostRuntime::ServiceIDsOf(IK2ServiceProvider &provider) {
    ServiceIDList ids;
    if (provider.HasMultipleIDs())
        provider.GetServiceIDs(ids);
    else
        ids.push_back(provider.GetServiceID());
    return ids;
}

IK2ServiceProvider *HostRuntime::QueryServiceProvider(ClassID cls, PMIID iid, uint32_t service) {
    // The table is asked first, so a class that cannot qualify costs no object.
    if (!GetObjectModelInstance()->ClassHasInterface(cls, iid) ||
        !GetObjectModelInstance()->ClassHasInterface(cls, IK2ServiceProvider::kDefaultIID))
        return nullptr;
    InterfacePtr<IK2ServiceProvider> provider(
        static_cast<IK2ServiceProvider *>(CreateObject(cls, IK2ServiceProvider::kDefaultIID)));
    if (!provider)
        return nullptr;
    const ServiceIDList ids = ServiceIDsOf(*provider);
    if (std::find(ids.begin(), ids.end(), service) == ids.end())
        return nullptr;
    // Gives the reference to the caller; if the pointer released it here, the count would fall to
    // 0 and delete the provider. Each call makes a new object, unlike QuerySharedServiceProvider.
    return provider.forget();
}

IK2ServiceProvider *HostRuntime::QuerySharedServiceProvider(ClassID cls) {
    IK2ServiceProvider *&shared = fSharedProviders[cls];
    if (!shared) {
        if (!GetObjectModelInstance()->ClassHasInterface(cls, IK2ServiceProvider::kDefaultIID))
            return nullptr;
        // The reference from this creation belongs to the map and is released in Stop.
        shared = static_cast<IK2ServiceProvider *>(CreateObject(cls, IK2ServiceProvider::kDefaultIID));
        if (!shared)
            return nullptr;
    }
    // A second reference, for the caller to release, so the shared provider survives the caller.
    shared->AddRef();
    return shared;
}

// Makes a plug-in count as present without loading it. Passing false does not hide one that is
// really loaded, since IsPlugInPresent looks at the loaded ones first.
void HostRuntime::SetPlugInPresent(PluginID id, bool present) {
    if (present)
        fPresent.insert(id);
    else
        fPresent.erase(id);
}

bool HostRuntime::IsPlugInPresent(PluginID id) const {
    return FindPlugIn(id) || fPresent.count(id);
}

// Accepts records only while LoadPlugIn is inside RegisterImplementations; at other times the
// record is dropped and the caller gets false.
bool HostRuntime::StageFactory(const FactoryRecord &record) {
    if (!fLoading)
        return false;
    fStaged.push_back(record);
    return true;
}

bool HostRuntime::LoadPlugIn(const std::string &path, std::string &error) {
    // RTLD_NOW makes an unresolved symbol fail here and not at some later call; RTLD_LOCAL keeps
    // the library's symbols out of the lookups of libraries loaded later.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = dlerror();
        error = "cannot load plug-in " + path + ": " + (why ? why : "unknown reason");
        return false;
    }
    // Used up to the point where the tables change, so closing the library is all the undoing
    // needed. The reason arrives as a std::string, so names taken from the library are copied
    // before it is unmapped.
    auto refuse = [&](const std::string &why) {
        fLoading = false;
        fStaged.clear();
        dlclose(handle);
        error = "plug-in " + path + " refused: " + why;
        return false;
    };
    auto entry = reinterpret_cast<GetPlugInFunction>(dlsym(handle, "GetPlugIn"));
    if (!entry)
        return refuse("it exports no GetPlugIn entry point");
    PlugIn *plugIn = entry();
    if (!plugIn)
        return refuse("GetPlugIn answered no plug-in object");
    const PluginID id = plugIn->GetPluginID();
    // Opening a library twice gives the same handle with a higher count, so the dlclose of this
    // refusal leaves the loaded one in place.
    if (FindPlugIn(id))
        return refuse("plug-in id " + Hex(id) + " is loaded already");

    // Stage everything first; the tables change only when all of it holds.
    fLoading = true;
    fStaged.clear();
    // The plug-in's records come in through StageFactory during this call. The session may be made
    // here, before the plug-in's classes are applied, which is why ExtendSession has to follow.
    plugIn->RegisterImplementations(Session());
    fLoading = false;
    std::vector<FactoryRecord> staged = std::move(fStaged);
    fStaged.clear();
    std::set<ImplementationID> ids;
    for (const FactoryRecord &r : staged) {
        if (r.id == kInvalidImpl || !IsCataloguedImplementation(r.id))
            return refuse("unknown implementation id " + Hex(r.id) + " (" + (r.name ? r.name : "") + ")");
        // Catches a clash with the table as well as an id the plug-in itself brings twice, whose
        // second insert fails.
        if (fImpls.Contains(r.id) || !ids.insert(r.id).second)
            return refuse("duplicate implementation id " + Hex(r.id) + " (" + (r.name ? r.name : "") + ")");
        if (!r.create || !r.destroy || r.size == 0)
            return refuse("implementation " + Hex(r.id) + " has an incomplete factory record");
    }
    const std::shared_ptr<const ParsedClasses> parsed = ParseClassResourceOnce(plugIn->GetClassResource());
    if (!parsed->ok)
        return refuse(parsed->error);
    const std::vector<ClassEdit> &edits = parsed->edits;
    // Grows as the edits are walked, so order counts: a new class A followed by an addition to A
    // passes, while the addition placed before A is refused.
    std::set<ClassID> newClasses;
    for (const ClassEdit &edit : edits) {
        if (edit.addIn && !fClasses.Contains(edit.cls) && !newClasses.count(edit.cls))
            return refuse("it adds to class " + Hex(edit.cls) + ", which does not exist");
        if (!edit.addIn && (fClasses.Contains(edit.cls) || !newClasses.insert(edit.cls).second))
            return refuse("duplicate class " + Hex(edit.cls));
        for (const auto &[iid, impl] : edit.interfaces) {
            // An implementation may come from the table or from this plug-in's own staged records.
            if (!fImpls.Contains(impl) && !ids.count(impl))
                return refuse("class " + Hex(edit.cls) + " names implementation " + Hex(impl) +
                              ", which nobody registered");
        }
    }

    // Nothing is refused from here on, so the tables never hold half a plug-in. Implementations go
    // in before the classes that name them.
    for (const FactoryRecord &r : staged)
        fImpls.Add(r, id);
    for (const ClassEdit &edit : edits)
        fClasses.Apply(edit, id);
    const char *views = plugIn->GetViewResource();
    // The view text is copied and a null one becomes empty. The entry must be in place before
    // StartServices, so that a Startup can find its own plug-in.
    fPlugIns.push_back({path, id, plugIn, handle, views ? std::string(views) : std::string()});
    // A live session takes the interfaces the plug-in adds to its class.
    ExtendSession();
    StartServices(edits);
    // Last, so the hooks see the tables, the session and the started services complete.
    for (AfterLoad after : AfterLoads())
        after();
    return true;
}

} // namespace hostsim

IObjectModel *GetObjectModelInstance() {
    // Called for its effect: the runtime is started before anyone uses the model. The model has no
    // state of its own, so one object serves every runtime.
    hostsim::HostRuntime::Get();
    static hostsim::ObjectModel model;
    return &model;
}

// The object comes with one reference, owned by the caller; null when the class is unknown or
// lacks the interface.
IPMUnknown *CreateObject(ClassID cls, PMIID iid) {
    return GetObjectModelInstance()->CreateObject(cls, iid);
}

// Adds no reference, so a Release without an AddRef of one's own would be reported as a fault.
IPMUnknown *GetExecutionContextSession() {
    return hostsim::HostRuntime::Get().Session();
}

PMLocaleId WLocaleSetting::GetLocale() {
    return hostsim::HostRuntime::Get().GetUserInterfaceLocale();
}
