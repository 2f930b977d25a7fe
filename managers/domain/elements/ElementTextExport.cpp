// The export of element texts by the document text service ("DTSDocumentService" below the
// services address of the central configuration). The element keys travel as the second list of
// a row set attached to the call; the answer carries nothing that is used.

#include "base/io/config/ZTWConfig.h"
#include "managers/domain/common/RowSetAttachment.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/domain/elements/ElementWebProcedures.h"
#include "managers/domain/elements/ExportTextsProcedure.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <new>

namespace {

constexpr int16_t kTextExportCustomer = 5;

} // namespace

int32_t ElementMgrImpl::ExportTexts(const ZTObjArr &elements) {
    if (!CentralConfig(Registry()).IsCustomer(kTextExportCustomer) || elements.GetCount() == 0)
        return 0;
    ClientCentralConfigMgr config(Registry());
    ZTWConfig *dts = nullptr;
    int32_t rc = config.GetSection("DTS", dts, 0);
    if (rc)
        return rc;
    int32_t active = 0;
    if (dts) {
        dts->SetSectionA("Admin", 0);
        dts->GetBool("ActivateZIV", active, 0);
    }
    if (!active)
        return 0;
    ZTWConfig *vesk = nullptr;
    if ((rc = config.GetSection("VESK", vesk, 0)) != 0)
        return rc;
    ZTString url;
    if (vesk) {
        vesk->SetSectionA("ServicesRegistry", 0);
        vesk->GetStringA("ServicesURL", url, 0, "");
    }
    if (url.GetLength() == 0)
        return VESKNGERR_WS_DTSDOCUMENT_CONFIG;
    url.AppendText("/");
    url.AppendText(ExportTextsProcedure::kServiceName);
    ExportTextsProcedure procedure(Registry(), url, elements);
    return ClientWebServiceConnectMgr(Registry()).Execute(procedure);
}
