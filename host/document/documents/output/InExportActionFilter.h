// The filter that takes over the host's export action (implementation 0xAD0B7): while there is a
// front document, the export action 0x1BB03 is handed to the plug-in's export component (class
// 0xAD050), and the class it was meant for is kept, so that the export component can run the
// host's own export after the document receivers heard of it.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InExportActionFilter : public CPMUnknown<IActionFilter> {
public:
    static constexpr ActionID kExportAction = 0x1BB03;

    explicit InExportActionFilter(IPMUnknown *boss);

    void FilterAction(ClassID *componentClass, ActionID *action, PMString *name, PMString *area,
                      int32_t *enablingType) override;
    ~InExportActionFilter();

    // The class the export action was last meant for; 0 until the filter saw it.
    static ClassID GetReplacedComponent();
};
