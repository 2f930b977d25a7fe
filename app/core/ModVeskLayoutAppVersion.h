// The version text of the product's server, from its version web service.
#pragma once

#include <cstdint>

class IModuleApp;
class ZTWString;

// Empties out; when the services directory has an address for the version service (kind 13),
// asks it "getVersionString" and gives its answer. The call's result code; 0 also when no
// address is configured or nobody is logged in (out stays empty then).
[[nodiscard]] int32_t GetServerVersion(IModuleApp *app, ZTWString &out);
