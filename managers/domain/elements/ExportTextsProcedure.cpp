#include "managers/domain/elements/ExportTextsProcedure.h"

#include "managers/domain/elements/ElementWebProcedures.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <new>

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
