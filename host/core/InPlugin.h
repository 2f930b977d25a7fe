// The host plug-in object that the exported GetPlugIn answers. What the host asks of the plug-in
// beyond its own file (the factory records and class definitions of the implementations) comes
// from the implementation registry above through the start-up table.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "host/core/InPlugInResources.h"
#include "platform/hostsim/sdk/PlugIn.h"

class IxPluginImpl;

extern ZTHookSlot<InPlugInResources> InPlugInResourcesSlot;

// The host text utilities' routine that puts the plug-in's objects in an opened document in order.
using InPluginDocumentDataFn = void (*)(IPMUnknown *document);
extern ZTHookSlot<InPluginDocumentDataFn> InPluginDocumentDataSlot;

class InPlugin : public PlugIn {
public:
    explicit InPlugin(IxPluginImpl *impl);
    virtual ~InPlugin();
    InPlugin(const InPlugin &) = delete;
    InPlugin &operator=(const InPlugin &) = delete;

    PluginID GetPluginID() const override;
    void RegisterImplementations(IPMUnknown *session) override;
    const char *GetClassResource() const override;
    const char *GetViewResource() const override;
    // The file the session's plug-in manager knows for the plug-in id.
    int32_t GetPlugInFile(IDFile &file) override;
    // The host's data-handling call for a document it opens.
    void HandleDocumentData(IPMUnknown *document) override;

    IxPluginImpl *GetImpl() const { return m_impl; }

private:
    IxPluginImpl *m_impl;
};

extern "C" PlugIn *GetPlugIn();
