// The object a plug-in's exported GetPlugIn answers. The plug-in owns it; the host never deletes it.
#pragma once

#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"

class PlugIn {
public:
    virtual PluginID GetPluginID() const = 0;
    // Hands every factory record of the plug-in to the session's registry (interface 0x104).
    virtual void RegisterImplementations(IPMUnknown *session) = 0;
    // The plug-in's classes, in the host's class-table form ("class", "addin", "interface" lines).
    virtual const char *GetClassResource() const = 0;
    // The plug-in's view resources in the host's view-resource form (platform/hostsim/ui/ViewResource.h);
    // null when it has none.
    virtual const char *GetViewResource() const { return nullptr; }
    // The host's query for the plug-in's own file; non-zero when answered.
    [[nodiscard]] virtual int32_t GetPlugInFile(IDFile &file) {
        (void)file;
        return 0;
    }
    // The host hands a document it opens to every plug-in whose classes have objects in it, after
    // reading and before any responder hears of the document, so the plug-in can put its own data
    // in order.
    virtual void HandleDocumentData(IPMUnknown *document) { (void)document; }

protected:
    ~PlugIn() = default;
};

// The entry point every plug-in exports.
extern "C" {
using GetPlugInFunction = PlugIn *(*)();
}
