// The synchronisation of linked offers by the document service ("DocumentServiceNG"): the
// service aligns the layouts of the documents whose elements share articles with the given
// document's and answers the keys of the documents it changed. Its fault keeps the fault's code
// and text as the error's details, where the caller looks for the locked-variants fault.

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/SubErrHand.h"
#include "datamodel/dokData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

namespace element_linked_offer_sync {

constexpr int32_t kDocumentService = 34;
constexpr const char *kServiceName = "DocumentServiceNG";

// "faultcode: "<code>", faultstring: "<text>"": the fault as the error's details.
ZTString FaultDetails(const ZTSoapClient &client) {
    ZTString details("faultcode: \"");
    details.AppendText(client.GetFaultValue("faultcode").GetText());
    details.AppendText("\", faultstring: \"");
    details.AppendText(client.GetFaultValue("faultstring").GetText());
    details.AppendText("\"");
    return details;
}

} // namespace element_linked_offer_sync

int32_t ElementMgrImpl::SyncLinkedOffers(const dokKeyObj &document, ZTKeyArr &documents) {
    using namespace element_linked_offer_sync;
    documents.FreeBlock();
    if (document.dokkeyi == 0)
        return VESKNGERR_DOK_NOTFOUND;
    // The document service takes its calls without a session, as it takes the document's save.
    const ZTString url = WebServiceMgr(Registry()).GetServiceURL(kDocumentService);
    if (url.IsEmpty())
        return VESKNGERR_WEBSEVICE_DOCUMENTSNG_CONFIG;
    ZTSoapClient client(url, WebServiceMgrImpl::GetServiceNamespace(ZTString(kServiceName)), 1, 15);
    int32_t rc = client.AddInt("documentKey", document.dokkeyi);
    if (rc == 0)
        rc = client.CallInts("syncLinkedOffers", "syncLinkedOffersResponse", documents);
    if (rc == SoapErr::FAULT)
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->SetErrorText(FaultDetails(client), rc);
    if (rc)
        documents.FreeBlock();
    return rc;
}
