#include "managers/domain/elements/ElementTextExport.h"

#include "base/io/config/ZTWConfig.h"
#include "managers/domain/common/RowSetAttachment.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/domain/elements/ElementWebProcedures.h"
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

ExportTextsProcedure::ExportTextsProcedure(ZTUnknown *context, const ZTString &url, const ZTObjArr &elements)
    : m_context(context), m_url(url), m_inputError(m_elements.CopyFrom(elements)) {}

int32_t ExportTextsProcedure::Run() {
    if (m_inputError)
        return m_inputError;
    const int32_t sid = ClientWebServiceConnectMgr(m_context).GetSessionId();
    if (sid == 0)
        return ClientWebServiceConnectMgr::kNotLoggedIn;
    auto client = std::unique_ptr<ZTSoapClient>(
        new (std::nothrow) ZTSoapClient(m_url, WebServiceMgrImpl::GetServiceNamespace(ZTString(kServiceName)), 1, 15));
    if (!client)
        return 0x70019;
    int32_t rc = client->AddInt("sid", sid);
    if (rc == 0)
        rc = client->AddString("attachmentId", ZTString(rowsetattachment::kAttachmentId));
    // The keys go as the second list.
    if (rc == 0)
        rc = rowsetattachment::AttachList(*client, m_elements, 2);
    return rc ? rc : elementweb::MapElementFault(client->Call("exportTexts"), *client);
}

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
