/*
 * Hands primitives to the widget's provider and has it lay out again after a successful addition
 * or a clearing; the last id given is the one thing counted here.
 */
#include "host/ui/controls/IxPrimitiveViewImpl.h"

#include "host/ui/primitives/IInPrimitiveDataProvider.h"
#include "ix/window/IxPrimitiveView.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

InterfacePtr<IInPrimitiveDataProvider> IxPrimitiveViewImpl::Provider() const {
    InterfacePtr<IControlView> widget = GetWidget();
    return InterfacePtr<IInPrimitiveDataProvider>(widget.get(), IInPrimitiveDataProvider::kDefaultIID);
}

IxControl *IxPrimitiveViewImpl::GetControl() const {
    return m_owner;
}

void IxPrimitiveViewImpl::Init() {
    IxControlImpl::Init();
    if (InterfacePtr<IInPrimitiveDataProvider> p = Provider())
        p->AttachToArea();
}

int32_t IxPrimitiveViewImpl::AddPrimitive(const IxPrimitive *primitive) {
    InterfacePtr<IInPrimitiveDataProvider> p = Provider();
    if (!p)
        return 0;
    // The id is raised before use, so the first is 1. A failed addition still uses one up, and
    // Clear does not reset the counter, so earlier ids do not come back.
    const int32_t err = p->AddPrimitive(++m_lastId, primitive);
    if (!err)
        p->Relayout();
    return err;
}

void IxPrimitiveViewImpl::Clear() {
    if (InterfacePtr<IInPrimitiveDataProvider> p = Provider()) {
        p->RemoveAllPrimitives();
        p->Relayout();
    }
}
