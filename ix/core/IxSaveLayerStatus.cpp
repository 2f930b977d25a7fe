/*
 * Opens the layers in the constructor and restores them in the destructor, both through the host's
 * implementation.
 */
#include "ix/core/IxSaveLayerStatus.h"

#include "base/core/object/ZTErrors.h"

constinit ZTHookSlot<IxSaveLayerStatusHost> IxSaveLayerStatusHostSlot("IxSaveLayerStatusHostSlot");

IxSaveLayerStatus::IxSaveLayerStatus(const IxUIDRef &document) {
    const IxSaveLayerStatusHost &host = IxSaveLayerStatusHostSlot.Get();
    if (host.create && host.destroy && host.getResult)
        m_impl = host.create(document);
    // A non-null m_impl implies that getResult was filled, since create is called only then.
    m_result = m_impl ? host.getResult(m_impl) : ZTErr::ALLOCERR;
}

IxSaveLayerStatus::~IxSaveLayerStatus() {
    if (m_impl)
        IxSaveLayerStatusHostSlot.Get().destroy(m_impl);
}
