#include "services/soap/WebPreviewMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/proData.h"
#include "managers/proxies/WebServiceMgr.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <new>

namespace web_preview_mgr_impl {

// The texts in reply order, keyed by position; out is empty when one cannot be added.
int32_t FillPositions(const ZTWStrArr &texts, LBArray2 &out) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < texts.GetCount(); ++i)
        rc = out.Add(texts.GetAt(i), i);
    return rc;
}

} // namespace web_preview_mgr_impl

using namespace web_preview_mgr_impl;

int32_t WebPreviewMgrImpl::OpenClient(ZTSoapClient *&client) const {
    client = nullptr;
    const ZTString url = WebServiceMgr(Registry()).GetServiceURL(kWebPreviewService);
    if (url.GetLength() == 0)
        return WsErr::WEB_PREVIEW_CONFIG;
    client = new (std::nothrow)
        ZTSoapClient(url, WebServiceMgrImpl::GetServiceNamespace(ZTString("WebPreviewService")), 1, 15);
    return client ? 0 : 0x70019;
}

int32_t WebPreviewMgrImpl::GetTemplates(LBArray2 &out) {
    out.Reset(0);
    ZTSoapClient *raw = nullptr;
    int32_t rc = OpenClient(raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    ZTWStrArr names;
    if (rc == 0)
        rc = client->CallWStrings("getTemplates", "getTemplatesResponse", names);
    if (rc == 0)
        rc = FillPositions(names, out);
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t WebPreviewMgrImpl::GetPreviewURLs(const ZTWString &templateName, const ZTObjArr &elements, LBArray2 &out) {
    out.Reset(0);
    ZTSoapClient *raw = nullptr;
    int32_t rc = OpenClient(raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    ZTKeyArr keys, variants;
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i) {
        const auto *element = dynamic_cast<const proKeyObj *>(elements.GetAt(i));
        if (!element)
            continue;
        rc = keys.Add(element->prokeyi);
        if (rc == 0)
            rc = variants.Add(element->prokavkeyi);
    }
    if (rc == 0)
        rc = client->AddWString("templateName", templateName);
    if (rc == 0)
        rc = client->AddInts("proKeys", keys);
    if (rc == 0)
        rc = client->AddInts("proKavKeys", variants);
    ZTWStrArr addresses;
    if (rc == 0)
        rc = client->CallWStrings("getPreviewURL", "getPreviewURLResponse", addresses);
    if (rc == 0)
        rc = FillPositions(addresses, out);
    if (rc)
        out.Reset(0);
    return rc;
}
