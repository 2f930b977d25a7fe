#include "modules/browser/SimilarElements.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <new>

namespace similar_elements {

int32_t ServiceAddress(DataModelFactory &factory, ZTString &address) {
    address = ZTString();
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(&factory).GetSection("VESK", central, 0))
        return rc;
    if (!central)
        return 0;
    central->SetSectionA("ServicesRegistry", 0);
    central->GetStringA("ServicesURL", address, 0, "");
    if (address.GetLength() > 0)
        address += ZTString("/EleSearchService");
    return 0;
}

int32_t CollectSimilarKeys(const ZTKeyArr &values, const proKeyObj &element, ZTObjArr &keys) {
    keys.Reset(0);
    for (int32_t i = 0; i + 1 < values.GetCount(); i += 2) {
        const proKeyObj key(values.GetAt(i), values.GetAt(i + 1));
        if (key.prokeyi == element.prokeyi && key.prokavkeyi == element.prokavkeyi)
            continue;
        bool known = false;
        for (int32_t k = 0; !known && k < keys.GetCount(); ++k) {
            const auto *held = static_cast<const proKeyObj *>(keys.GetAt(k));
            known = held->prokeyi == key.prokeyi && held->prokavkeyi == key.prokavkeyi;
        }
        if (known)
            continue;
        if (const int32_t rc = keys.Add(key))
            return rc;
    }
    return 0;
}

int32_t FetchSimilarElements(DataModelFactory &factory, const proKeyObj &element, ZTObjArr &keys) {
    keys.Reset(0);
    ZTString address;
    if (const int32_t rc = ServiceAddress(factory, address))
        return rc;
    // Without a configured service there is no one to ask.
    if (address.GetLength() == 0)
        return VESKNGERR_WS_ELESEARCH_CONFIG;
    std::unique_ptr<ZTSoapClient> client(new (std::nothrow) ZTSoapClient(
        address, WebServiceMgrImpl::GetServiceNamespace(ZTString("EleSearchService")), 1, 15));
    if (!client)
        return ZTErr::ALLOCERR;
    client->ClearParams();
    ZTKeyArr values;
    int32_t rc = client->AddInt("item0", element.prokeyi);
    if (rc == 0)
        rc = client->AddInt("item1", element.prokavkeyi);
    if (rc == 0)
        rc = client->CallInts("getSimilarElements", "getSimilarElementsResponse", values);
    client.reset();
    return rc ? rc : CollectSimilarKeys(values, element, keys);
}

} // namespace similar_elements
