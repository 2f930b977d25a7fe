// The database login's authorization service ("db-auth-url") over the SOAP client. The login
// object lives below this library and reaches the service through LoginAuthorizationSlot, which
// start-up fills with this.
#pragma once

class LoginAuthorization;

// The one client of the process.
LoginAuthorization *LoginParamCheck();
