#include "host/core/InPlugin.h"

#include "host/core/InPlugInObject.h"
#include "host/core/IxPluginImpl.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

constinit ZTHookSlot<InPlugInResources> InPlugInResourcesSlot("InPlugInResourcesSlot");
constinit ZTHookSlot<InPluginDocumentDataFn> InPluginDocumentDataSlot("InPluginDocumentDataSlot");

InPlugin::InPlugin(IxPluginImpl *impl) : m_impl(impl) {}

InPlugin::~InPlugin() = default;

PluginID InPlugin::GetPluginID() const {
    return IxPluginImpl::GetPluginId();
}

void InPlugin::RegisterImplementations(IPMUnknown *session) {
    if (auto registerAll = InPlugInResourcesSlot.Get().registerImplementations)
        registerAll(session);
}

const char *InPlugin::GetClassResource() const {
    auto resource = InPlugInResourcesSlot.Get().classResource;
    return resource ? resource() : "";
}

const char *InPlugin::GetViewResource() const {
    auto resource = InPlugInResourcesSlot.Get().viewResource;
    return resource ? resource() : nullptr;
}

int32_t InPlugin::GetPlugInFile(IDFile &file) {
    InterfacePtr<IPlugInDirectory> manager(GetExecutionContextSession());
    return manager ? manager->GetPlugInFile(IxPluginImpl::GetPluginId(), file) : 0;
}

void InPlugin::HandleDocumentData(IPMUnknown *document) {
    if (auto handle = InPluginDocumentDataSlot.Get())
        handle(document);
}

extern "C" __attribute__((visibility("default"))) PlugIn *GetPlugIn() {
    return GetPlugInObject();
}
