#include "services/soap/UpdateRatingsProcedure.h"

#include "managers/impl/IWebServiceMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t UpdateRatingsProcedure::Run() {
    MgrRef<IWebServiceMgr> directory(m_context);
    MgrRef<IWebServiceConnectMgr> session(m_context);
    auto *services = dynamic_cast<WebServiceMgrImpl *>(directory.operator->());
    if (!services)
        return VESKNGERR_WS_RATING_CONFIG;
    auto *connection = dynamic_cast<WebServiceConnectMgrImpl *>(session.operator->());
    if (!connection)
        return services->GetServiceURL(kRatingService).GetLength() == 0 ? VESKNGERR_WS_RATING_CONFIG
                                                                        : WsErr::NOT_LOGGED_IN;
    ZTSoapClient *raw = nullptr;
    int32_t rc = PrepareProcedure(*services, *connection, kRatingService, VESKNGERR_WS_RATING_CONFIG, raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    if (rc)
        return rc;
    rc = client->AddInt("documentKey", m_document.dokkeyi);
    if (rc == 0)
        rc = client->AddInt("variantKey", m_document.dokkavkeyi);
    if (rc == 0)
        rc = TranslateWebServiceFault(client->Call("updateRatings"), *client);
    return rc;
}
