#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTString.h"
#include "managers/impl/IWebServiceProcedure.h"

#include <cstdint>

// The export of element texts by the document text service ("DTSDocumentService" below the
// services address of the central configuration). The element keys travel as the second list of
// a row set attached to the call; the answer carries nothing that is used.
class ExportTextsProcedure : public IWebServiceProcedure {
public:
    // url: the service's address; elements: proKeyObj (copied).
    ExportTextsProcedure(ZTUnknown *context, const ZTString &url, const ZTObjArr &elements);

    // The call within the web-service session: its id as "sid" like every other element
    // procedure, so that the server need not serve anyone without a session; 0xF0025 when there
    // is none or the server no longer knows it.
    [[nodiscard]] int32_t Run() override;

    static constexpr const char *kServiceName = "DTSDocumentService";

private:
    ZTUnknown *m_context;
    ZTString m_url;
    ZTObjArr m_elements;
    int32_t m_inputError;
};
