#include "host/ui/custom/IInCustomCtrlDataProvider.h"

#include "host/ui/custom/InCustomGraphicsPort.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

IInCustomCtrlDataProvider *IInCustomCtrlDataProvider::FindConcreteProvider() const {
    if (m_providerLink == kInvalidInterfaceID)
        return nullptr;
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    IPMUnknown *parent = link ? link->GetParent() : nullptr;
    InterfacePtr<IInCustomCtrlDataProvider> provider(parent, m_providerLink);
    // The panel holds its provider as long as it lives; the reference is not kept.
    return provider.get();
}

void IInCustomCtrlDataProvider::SpareOperationA(int32_t a, int32_t b, int32_t c, int32_t d) {
    if (IInCustomCtrlDataProvider *concrete = FindConcreteProvider())
        concrete->SpareOperationA(a, b, c, d);
}

void IInCustomCtrlDataProvider::SpareOperationB(int32_t a, int32_t b, int32_t c) {
    if (IInCustomCtrlDataProvider *concrete = FindConcreteProvider())
        concrete->SpareOperationB(a, b, c);
}

int32_t IInCustomCtrlDataProvider::DrawGridLine(InCustomGraphicsPort &port, const PMPoint &from, const PMPoint &to) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    const int32_t answer = concrete ? concrete->DrawGridLine(port, from, to) : 1;
    if (answer != 0)
        port.DrawLine(from, to);
    return answer;
}
