#include "ix/core/IxSaveLayerStatus.h"

constinit ZTHookSlot<IxSaveLayerStatusHost> IxSaveLayerStatusHostSlot("IxSaveLayerStatusHostSlot");

namespace ix_save_layer_status {

constexpr int32_t kNoHost = 0x70019;

} // namespace ix_save_layer_status

IxSaveLayerStatus::IxSaveLayerStatus(const IxUIDRef &document) {
    const IxSaveLayerStatusHost &host = IxSaveLayerStatusHostSlot.Get();
    if (host.create && host.destroy && host.getResult)
        m_impl = host.create(document);
    m_result = m_impl ? host.getResult(m_impl) : ix_save_layer_status::kNoHost;
}

IxSaveLayerStatus::~IxSaveLayerStatus() {
    if (m_impl)
        IxSaveLayerStatusHostSlot.Get().destroy(m_impl);
}
