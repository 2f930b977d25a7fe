/*
 * Delivers a signal to the plug-in responders whose service provider named its id. The responder
 * objects are made on demand and kept in one shared cache, which is refilled when the runtime's
 * count of plug-ins or classes changes. Every Send overload ends in the one taking prepare and
 * answered, which makes a signal manager object, fills it, calls the responders in turn and then
 * lets the caller read what they left.
 */
#include "platform/hostsim/model/common/HostSignals.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

namespace {

inline constexpr ClassID kSignalManagerClass = hostid::kClass_7F0005;

class SignalManager final : public CPMUnknown<ISignalMgr> {
public:
    using CPMUnknown::CPMUnknown;
    uint32_t GetServiceID() const override { return fService; }
    uint32_t fService = 0;
};

// A provider that names the front-document signal, for a plug-in's responder boss.
class FrontDocumentServiceProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;
    uint32_t GetServiceID() override { return hostid::kSignal_16302; }
};

class SignalData final : public CPMUnknown<IDocSignalData> {
public:
    using CPMUnknown::CPMUnknown;
    UIDRef GetDocument() const override { return fDocument; }
    UIDRef fDocument;
};

// The responders of the loaded plug-ins, made again when another plug-in has loaded.
struct Responders {
    // The runtime's counts when the cache was last filled; Current() compares both to decide
    // whether to refill.
    size_t plugIns = 0;
    size_t classes = 0;
    // Holds the references behind the plain pointers in bySignal, so the two must be cleared and
    // filled together.
    std::vector<InterfacePtr<IResponder>> objects;
    std::map<uint32_t, std::vector<IResponder *>> bySignal;
};

std::unique_ptr<Responders> &RespondersInstance() {
    static std::unique_ptr<Responders> instance;
    return instance;
}

// Creates the cache on first use and hooks its release to the runtime's stop; a call after that
// finds the pointer empty, starts afresh and hooks again.
Responders &Current() {
    auto &r = RespondersInstance();
    HostRuntime &rt = HostRuntime::Get();
    if (!r) {
        r = std::make_unique<Responders>();
        // Before the plug-ins that made them go.
        rt.OnStop([] { RespondersInstance().reset(); });
    }
    if (r->plugIns == rt.PlugIns().size() && r->classes == rt.Classes().Size())
        return *r;
    r->objects.clear();
    r->bySignal.clear();
    r->plugIns = rt.PlugIns().size();
    r->classes = rt.Classes().Size();
    const std::vector<ClassID> classes = rt.ClassesInLoadOrder();
    {
        for (ClassID cls : classes) {
            if (!GetObjectModelInstance()->ClassHasInterface(cls, IResponder::kDefaultIID))
                continue;
            InterfacePtr<IK2ServiceProvider> provider(
                static_cast<IK2ServiceProvider *>(CreateObject(cls, IK2ServiceProvider::kDefaultIID)));
            if (!provider)
                continue;
            // Asked of the provider's own object, so the ids and the responder belong to the same
            // instance.
            InterfacePtr<IResponder> responder(provider.get(), IResponder::kDefaultIID);
            const ServiceIDList ids = HostRuntime::ServiceIDsOf(*provider);
            // A responder is listed once per id it names: one answering 0xE0A and 0xE0C stands in
            // two lists but once in objects.
            for (uint32_t id : ids)
                r->bySignal[id].push_back(responder.get());
            r->objects.push_back(std::move(responder));
        }
    }
    return *r;
}

} // namespace

void HostSignals::Send(uint32_t signal, const UIDRef &document) {
    Send(signal, document, nullptr);
}

void HostSignals::Send(uint32_t signal, const UIDRef &document, const std::function<void(IPMUnknown *)> &prepare) {
    Send(signal, document, prepare, nullptr);
}

void HostSignals::Send(uint32_t signal, const UIDRef &document, const std::function<void(IPMUnknown *)> &prepare,
                       const std::function<void(IPMUnknown *)> &answered) {
    std::vector<IResponder *> responders = Current().bySignal[signal];
    // A signal nobody named ends here, so neither prepare nor answered runs for it.
    if (responders.empty())
        return;
    InterfacePtr<ISignalMgr> manager(
        static_cast<ISignalMgr *>(CreateObject(kSignalManagerClass, ISignalMgr::kDefaultIID)));
    if (!manager)
        return;
    // The cast holds only while kSignalManagerClass implements ISignalMgr with SignalManager. Id
    // and document are set before prepare, which can therefore read them.
    static_cast<SignalManager *>(manager.get())->fService = signal;
    if (InterfacePtr<IDocSignalData> data{manager.get(), IDocSignalData::kDefaultIID})
        static_cast<SignalData *>(data.get())->fDocument = document;
    if (prepare)
        prepare(manager.get());
    // All responders share this one manager, so data one of them changes is what the next one
    // sees.
    for (IResponder *responder : responders)
        responder->Respond(manager.get());
    if (answered)
        answered(manager.get());
}

void HostSignals::Send(uint32_t signal, const UIDRef &document, const UIDList &items) {
    // Capturing items by reference suffices because prepare runs before Send returns.
    Send(signal, document, [&items](IPMUnknown *manager) {
        if (InterfacePtr<ICmdItemListData> list{manager, ICmdItemListData::kDefaultIID})
            list->Set(items);
    });
}

// Goes through Current(), so counting may itself create the responder objects.
int32_t HostSignals::CountResponders(uint32_t signal) {
    return static_cast<int32_t>(Current().bySignal[signal].size());
}

void RegisterSignalImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<SignalManager, ISignalMgr>(hostid::kImpl_7F011D, "SignalManager"), 0);
    table.Add(MakeFactoryRecord<SignalData, IDocSignalData>(hostid::kImpl_7F011C, "SignalData"), 0);
    table.Add(MakeFactoryRecord<FrontDocumentServiceProvider, IK2ServiceProvider>(hostid::kImpl_7F0127,
                                                                                  "FrontDocumentServiceProvider"),
              0);
}

} // namespace hostsim
