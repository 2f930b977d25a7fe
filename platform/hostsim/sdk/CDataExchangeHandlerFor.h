// The host's base of a data exchange handler: the handler names its flavour, the base answers
// whether a drag's data carries it.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/DragDrop.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class CDataExchangeHandlerFor : public CPMUnknown<IDataExchangeHandler> {
public:
    using CPMUnknown<IDataExchangeHandler>::CPMUnknown;

    DataExchangeResponse CanInternalizeData(IDragDataObject *data) const override {
        IDragFlavorList *flavors = data ? data->GetFlavorList(0) : nullptr;
        const uint16_t flavor = GetFlavor();
        for (int32_t i = 0; flavors && i < flavors->CountFlavors(); ++i)
            if (flavors->GetFlavor(i) == flavor)
                return DataExchangeResponse(1, flavor, 0, 0);
        return DataExchangeResponse();
    }
};
