// "Web services": the test operation "getBoolean" of the session's web-service server. The test
// service sits beside the version service on that server ("<services>/TestService", namespace
// by the service's name like every other), so the test needs no address of its own.
#include "modules/debug/PalDebug.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/string/ZTString.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

namespace pal_debug_web_service {

constexpr int32_t kVersionService = 13;
constexpr int32_t kBinding = 1, kLimitSeconds = 15;

} // namespace pal_debug_web_service

int32_t PalDebug::CallTestService(int32_t &answer) {
    using namespace pal_debug_web_service;
    answer = 0;
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    const ZTString version = WebServiceMgr(factory).GetServiceURL(kVersionService);
    const uint16_t slash = version.FindLastChar('/');
    if (version.IsEmpty() || slash == ZTString::npos)
        return 0;
    ZTString endpoint = version.Mid(0, static_cast<uint16_t>(slash + 1));
    endpoint += "TestService";
    ZTSoapClient client(endpoint, WebServiceMgrImpl::GetServiceNamespace(ZTString("TestService")), kBinding,
                        kLimitSeconds);
    int32_t rc = client.AddBool("bool1", 1);
    if (rc == 0)
        rc = client.AddBool("bool2", 1);
    if (rc == 0)
        rc = client.AddInt("a1", 1);
    if (rc == 0)
        rc = client.CallBool("getBoolean", "getBooleanResponse", answer);
    return rc;
}
