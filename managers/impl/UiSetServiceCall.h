// The call of the server's UI-set web service. The SOAP client lies above this library, so
// the web-service library fills the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"

#include <cstdint>

// Sends "getForUserAndType" with the user name and the set type to the service at the URL and
// hands back the binary part of the reply; the call's code (a transport failure or a fault).
using UiSetServiceCall = int32_t (*)(const ZTString &url, const ZTWString &user, int16_t type, ZTBinary &reply);

extern ZTHookSlot<UiSetServiceCall> UiSetServiceCallSlot;
UiSetServiceCall GetUiSetServiceCall();
