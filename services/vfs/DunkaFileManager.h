// The file manager of the Dunka edition: images may also come from plain URLs, downloaded
// straight into the cache by the edition's own file-server client.
#pragma once

#include "services/vfs/FileManager.h"

#include <cstdint>

class DunkaFileManager : public FileManager {
public:
    DunkaFileManager() = default;

    // Unlike the base, the cache folder must exist already, and the access is kept whatever its
    // initialisation gave.
    int32_t Initialize(const FileManagerParam &param, ZTNotify *notifier, SubErrHand *textSource) override;
    // The file server's own requests stay as they are.
    using FileManager::Get;
    // The image's file of the key and version: from the cache, else downloaded from the URL.
    int32_t Get(int32_t key, const ZTString &url, int32_t type, ZTWPath &pathOut, int32_t version);

    // Set by the application from the INI ("Images", "CacheOriginalImages").
    int32_t m_cacheOriginalImages = 0;

protected:
    VeskVfsHttpAccess *CreateAccess() override;
};
