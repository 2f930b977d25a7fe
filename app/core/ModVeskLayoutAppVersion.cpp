/*
 * Looks up the version service's address for the current login and asks that service for the
 * server's version text, answering 0 with an empty text when there is nobody to ask.
 */
#include "app/core/ModVeskLayoutAppVersion.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

namespace mod_vesk_layout_app_version {

constexpr int32_t kVersionService = 13;
constexpr int32_t kConnectTimeoutSeconds = 15;

} // namespace mod_vesk_layout_app_version

int32_t GetServerVersion(IModuleApp *app, ZTWString &out) {
    using namespace mod_vesk_layout_app_version;
    // Emptied before the first return, so a caller never sees a text left from an earlier call.
    out = ZTWString();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    const ZTString address = WebServiceMgr(factory).GetServiceURL(kVersionService);
    if (address.IsEmpty())
        return 0;
    ZTSoapClient client(address, WebServiceMgrImpl::GetServiceNamespace(ZTString("VersionService")), 1,
                        kConnectTimeoutSeconds);
    // Received separately, so a failed call leaves out empty whatever it wrote here.
    ZTWString version;
    const int32_t rc = client.CallWString("getVersionString", "getVersionStringResponse", version);
    if (rc == 0)
        out = version;
    return rc;
}
