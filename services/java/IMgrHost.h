// The media host: imports and updates media files and renders previews.
#pragma once

#include <cstdint>
#include <string>

namespace mgrHost {

class IMgrHost {
public:
    virtual ~IMgrHost() = default;
    virtual int32_t Start(const std::string &userName, const std::string &password, const std::string &dbUrl,
                          const std::string &serverUrl, const std::string &logFile) = 0;
    virtual int32_t stop() = 0;
    // The new asset's key goes to *newKey (0 unless the import succeeded).
    virtual int32_t executeMediaImport(const std::string &filePath, const std::string &text, int32_t first,
                                       int32_t second, int32_t *newKey) = 0;
    virtual int32_t executeMediaUpdate(int32_t key, const std::string &filePath) = 0;
    // On success *buffer holds the PNG bytes (malloc'ed, the caller frees them) and *length
    // their count.
    virtual int32_t executeCreatePngPreview(const std::string &filePath, uint16_t first, uint16_t second,
                                            uint16_t third, unsigned char **buffer, int32_t *length) = 0;
};

} // namespace mgrHost
