// The web-service directory and session live above the manager registry, so the generated
// registration list leaves them out; the application registers them at login with this.
#pragma once

#include <cstdint>

class DataModelFactory;
class IWebServiceLoginData;

// Makes the directory (4852) and the session (4853) on the login's data and registers them;
// the registry owns what it took. 0x70020 when another one is registered already.
int32_t RegisterWebServiceManagers(DataModelFactory &factory, IWebServiceLoginData *login);
