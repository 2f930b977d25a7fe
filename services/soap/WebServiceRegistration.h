// The web-service directory and session live above the manager registry, so the generated
// registration list leaves them out; the application registers them at login with this. The
// UI-set manager's call of the UI-set service (CallUiSetService) is filled in at start-up.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"

#include <cstdint>

class DataModelFactory;
class IWebServiceLoginData;

// Makes the directory (4852) and the session (4853) on the login's data and registers them,
// then the managers that work through the services: workflow objects (4851), web preview
// (4854), spell checking (4859) and threading trees (4857), each unless one is registered
// already. The registry owns what it took. 0x70020 when another directory or session is
// registered already.
int32_t RegisterWebServiceManagers(DataModelFactory &factory, IWebServiceLoginData *login);

// "getForUserAndType" of the UI-set service at the URL (namespace by WebServiceMgrImpl::
// GetServiceNamespace): the parameters "user" and "uicType", the binary part of the reply.
int32_t CallUiSetService(const ZTString &url, const ZTWString &user, int16_t type, ZTBinary &reply);
