#pragma once

#include "base/core/misc/ZTConfig.h"
#include "base/core/string/ZTString.h"

#include <cstdint>

// ZTConfig over an INI file. It keeps no file handle and no copy of the file: every read and
// write goes to the file at once.
class ConfigW : public ZTConfig {
public:
    // A name without an extension gets ".ini".
    explicit ConfigW(const char *fileName);
    ~ConfigW() override;

    const char *GetFileName() const override;
    // A null key gives the names of all keys of the section joined by TAB. Values are read
    // through a buffer of 512 bytes (2,048 for the key list) and cut to it.
    int32_t GetString(const char *key, ZTString &out, const char *fallback) override;
    // An empty or null value deletes the key; a null key deletes the whole section.
    int32_t SetString(const char *key, const char *value) override;
    int32_t Save() override;
    // 0 for an empty path; 1 for a path that is not rooted or whose file exists.
    int32_t Exists() const override;
    void Flush() override;

private:
    ZTString m_filePath;
};
