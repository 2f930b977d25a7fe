#include "platform/hostsim/runtime/DrawEvents.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

namespace {

struct Entry {
    IDrwEvtHandler *handler = nullptr;
    int32_t priority = 0;
};

class Dispatcher final : public IDrwEvtDispatcher {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void RegisterHandler(ClassID eventID, IDrwEvtHandler *handler, int32_t priority) override {
        if (!handler)
            return;
        UnRegisterHandler(eventID, handler);
        std::vector<Entry> &list = fByEvent[eventID];
        // Stable within a priority: after the last entry of the same or a lower priority.
        auto at = std::find_if(list.begin(), list.end(), [&](const Entry &e) { return e.priority > priority; });
        list.insert(at, Entry{handler, priority});
    }
    void UnRegisterHandler(ClassID eventID, IDrwEvtHandler *handler) override {
        auto it = fByEvent.find(eventID);
        if (it == fByEvent.end())
            return;
        std::erase_if(it->second, [&](const Entry &e) { return e.handler == handler; });
    }
    std::vector<Entry> Handlers(ClassID eventID) const {
        auto it = fByEvent.find(eventID);
        return it == fByEvent.end() ? std::vector<Entry>() : it->second;
    }
    std::map<ClassID, std::vector<Entry>> fByEvent;
};

// The handler objects of the loaded plug-ins, made again when another plug-in has loaded.
struct Handlers {
    size_t plugIns = 0;
    size_t classes = 0;
    Dispatcher dispatcher;
    std::vector<InterfacePtr<IDrwEvtHandler>> objects;
    ~Handlers() {
        for (auto &h : objects)
            h->UnRegister(&dispatcher);
    }
};

std::unique_ptr<Handlers> &HandlersInstance() {
    static std::unique_ptr<Handlers> instance;
    return instance;
}

Handlers &Current() {
    auto &h = HandlersInstance();
    HostRuntime &rt = HostRuntime::Get();
    if (!h) {
        h = std::make_unique<Handlers>();
        // Before the plug-ins that made them go.
        rt.OnStop([] { HandlersInstance().reset(); });
    }
    if (h->plugIns == rt.PlugIns().size() && h->classes == rt.Classes().Size())
        return *h;
    for (auto &o : h->objects)
        o->UnRegister(&h->dispatcher);
    h->objects.clear();
    h->dispatcher.fByEvent.clear();
    h->plugIns = rt.PlugIns().size();
    h->classes = rt.Classes().Size();
    const std::vector<ClassID> classes = rt.ClassesInLoadOrder();
    for (ClassID cls : classes) {
        InterfacePtr<IK2ServiceProvider> provider(
            HostRuntime::QueryServiceProvider(cls, IDrwEvtHandler::kDefaultIID, hostid::kService_1602));
        if (!provider)
            continue;
        InterfacePtr<IDrwEvtHandler> handler(provider.get(), IDrwEvtHandler::kDefaultIID);
        if (!handler)
            continue;
        handler->Register(&h->dispatcher);
        h->objects.push_back(std::move(handler));
    }
    return *h;
}

} // namespace

IDrwEvtDispatcher *DrawEvents::Dispatcher() {
    return &Current().dispatcher;
}

bool DrawEvents::Send(ClassID eventID, DrawEventData &data) {
    // A copy: a handler may unregister while it is called.
    for (const Entry &e : Current().dispatcher.Handlers(eventID)) {
        if (e.handler->HandleDrawEvent(eventID, &data))
            return true;
    }
    return false;
}

bool DrawEvents::DrawItem(IDataBase *db, UID item, IGraphicsPort *port) {
    if (!db || item == kInvalidUID)
        return false;
    InterfacePtr<IPMUnknown> object(db->Instantiate(item, hostid::kInterface_7F07FF));
    if (!object)
        return false;
    GraphicsData gd(port);
    DrawEventData data;
    data.changedByItem = object.get();
    data.gd = &gd;
    return Send(hostid::kHandler_2918, data);
}

bool DrawEvents::ClaimItemDraw(IDataBase *db, UID item) {
    if (!db || item == kInvalidUID)
        return false;
    InterfacePtr<IPMUnknown> object(db->Instantiate(item, hostid::kInterface_7F07FF));
    if (!object)
        return false;
    DrawEventData data;
    data.changedByItem = object.get();
    return Send(hostid::kHandler_291E, data);
}

bool DrawEvents::AnnounceOperation(IPMUnknown *operation) {
    if (!operation)
        return false;
    DrawEventData data;
    data.changedByItem = operation;
    return Send(hostid::kHandler_2920, data);
}

int32_t DrawEvents::CountHandlers(ClassID eventID) {
    return static_cast<int32_t>(Current().dispatcher.Handlers(eventID).size());
}

} // namespace hostsim
