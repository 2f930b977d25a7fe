// The database login's authorization service ("db-auth-url") over the SOAP client. The login
// object lives below this library and reaches the service through the client installed here.
#pragma once

// Makes the login use the authorization service's client; the application calls it at
// start-up, before the first login. Calling it again changes nothing.
void InstallLoginParamCheck();
