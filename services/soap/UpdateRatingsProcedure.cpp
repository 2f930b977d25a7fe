#include "services/soap/UpdateRatingsProcedure.h"

#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t UpdateRatingsProcedure::Run() {
    ZTSoapClient *raw = nullptr;
    // The rating service needs a live session but is not sent its id.
    int32_t rc = PrepareProcedure(m_context, kRatingService, VESKNGERR_WS_RATING_CONFIG, raw, false);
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
