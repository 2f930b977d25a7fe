// Asks the rating service ("DidezarOziziro", service 30) to rate the elements of one document
// in one catalogue variant again from their areas. Run through the web-service session, which
// logs in again and reruns it while the session is lost.
#pragma once

#include "datamodel/dokData.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>

class UpdateRatingsProcedure : public IWebServiceProcedure {
public:
    static constexpr int32_t kRatingService = 30;

    // context: the registry that holds the web-service directory and session; not owned.
    UpdateRatingsProcedure(ZTUnknown *context, const dokKeyObj &document) : m_context(context), m_document(document) {}

    // "updateRatings" with "documentKey" and "variantKey" alone (no session id); no answer is
    // read. 0xF0065 without an address of the service, 0xF0025 without a session.
    int32_t Run() override;

private:
    ZTUnknown *m_context;
    dokKeyObj m_document;
};
