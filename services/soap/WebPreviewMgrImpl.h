// The web preview service (service 19, "WebPreviewService"): its preview templates and the
// preview addresses of elements. The service needs no session: no procedure, no re-login.
#pragma once

#include "managers/impl/IWebPreviewMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTSoapClient;

class WebPreviewMgrImpl : public MgrImplBase<IWebPreviewMgr> {
public:
    static constexpr int32_t kWebPreviewService = 19;

    explicit WebPreviewMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~WebPreviewMgrImpl() override = default;

    ZTObject *Clone() const override { return new WebPreviewMgrImpl(Registry()); }

    // out: (position from 0, template name); empty after any error.
    int32_t GetTemplates(LBArray2 &out) override;
    // elements: proKeyObj. out: (position from 0, address) in reply order; empty after any error.
    int32_t GetPreviewURLs(const ZTWString &templateName, const ZTObjArr &elements, LBArray2 &out) override;

private:
    // The client on the service's address; 0xF002E when it has none.
    int32_t OpenClient(ZTSoapClient *&client) const;

    // Kept as the manager always had them; nothing reads them.
    int32_t m_reserved1 = 0;
    int32_t m_reserved2 = 3;
};
