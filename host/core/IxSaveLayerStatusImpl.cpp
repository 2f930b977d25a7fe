#include "host/core/IxSaveLayerStatusImpl.h"

#include "host/core/InLayerUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Memory.h"

IxSaveLayerStatusImpl::IxSaveLayerStatusImpl(const IxUIDRef &document) : m_document(document) {
    InterfacePtr<IDocLayerRoster> layers = InLayerUtils::QueryLayerList(document);
    for (int32_t i = 0; m_result == 0 && layers && i < layers->GetLayerCount(); ++i) {
        InterfacePtr<IPMUnknown> object(layers->QueryLayer(i));
        InterfacePtr<IDocLayerState> layer(object.get(), IDocLayerState::kDefaultIID);
        if (!layer || !layer->IsEligible())
            continue;
        const ZTWString name = InTextUtils::ToWString(layer->GetName());
        const int32_t flags = (layer->IsShown() ? kVisible : 0) | (layer->IsLocked() ? kLocked : 0) |
                              (layer->GetThirdFlag() ? kThirdFlag : 0);
        m_result = m_saved.Add(name, flags);
        if (m_result == 0 && (flags & kLocked))
            m_result = InLayerUtils::SetLayerLocked(document, name, 0);
        if (m_result == 0 && !(flags & kVisible))
            m_result = InLayerUtils::SetLayerVisible(document, name, 1);
        if (m_result == 0 && !(flags & kThirdFlag))
            m_result = InLayerUtils::SetLayerThirdFlag(document, name, 1);
    }
}

IxSaveLayerStatusImpl::~IxSaveLayerStatusImpl() {
    for (int32_t i = 0; !m_document.IsNull() && i < m_saved.GetCount(); ++i) {
        const int32_t flags = m_saved.GetKeyAt(i);
        const ZTWString name = *m_saved.GetTextAt(i);
        // A failing step leaves the rest of that layer alone.
        int32_t rc = 0;
        if (!(flags & kVisible))
            rc = InLayerUtils::SetLayerVisible(m_document, name, 0);
        if (rc == 0 && !(flags & kThirdFlag))
            rc = InLayerUtils::SetLayerThirdFlag(m_document, name, 0);
        if (rc == 0 && (flags & kLocked))
            rc = InLayerUtils::SetLayerLocked(m_document, name, 1);
    }
    m_document.Clear();
    m_saved.Clear();
}

namespace ix_save_layer_status_impl {

IxSaveLayerStatusImpl *Create(const IxUIDRef &document) {
    return psys::New<IxSaveLayerStatusImpl>(document);
}
void Destroy(IxSaveLayerStatusImpl *impl) {
    psys::Delete(impl);
}
int32_t Result(const IxSaveLayerStatusImpl *impl) {
    return impl ? impl->GetResult() : 0;
}

} // namespace ix_save_layer_status_impl

IxSaveLayerStatusHost InSaveLayerStatusRoutines() {
    IxSaveLayerStatusHost host;
    host.create = &ix_save_layer_status_impl::Create;
    host.destroy = &ix_save_layer_status_impl::Destroy;
    host.getResult = &ix_save_layer_status_impl::Result;
    return host;
}
