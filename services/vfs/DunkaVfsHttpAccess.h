// The file-server client of the Dunka edition: besides the file server's requests it fetches
// images from the plain URLs its image connector gives, then points the HTTP client back at the
// configured file server.
#pragma once

#include "services/vfs/VeskVfsHttpAccess.h"

#include <cstdint>

class DunkaVfsHttpAccess : public VeskVfsHttpAccess {
public:
    explicit DunkaVfsHttpAccess(FileManager *owner) : VeskVfsHttpAccess(owner) {}

    // Downloads the URL into the target; afterwards the client points at the file server again.
    int32_t GetDunka(const ZTString &url, int32_t type, const ZTWPath &target, int32_t version);
    // Points the HTTP client at the URL's host (and port); the request path gets the URL's path
    // and query. -1 for a URL without a path after its host.
    int32_t SetHost(const ZTString &url, ZTString &requestPath);
    // The download itself, repeated like the file server's requests.
    int32_t InternalGet(const ZTString &requestPath, int32_t type, const ZTWPath &target, int32_t version);

    // The result of a malformed URL.
    static constexpr int32_t MALFORMED_URL = -1;
};
