// What other subsystems ask of the configuration module (module id 1013): its settings record,
// read from the INI and the database configuration, and written back.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class ZTConfig;
class ZTDatabaseConfig;

// The configuration module's settings record.
struct ConfigData {
    // Where the database configuration comes from: a configuration server's address
    // ("http://" or "https://"), or a file name in the user's folder of the application data.
    ZTWString configurationLocation;
    // The local cache folder ("General"/"CachePath"); the login's thumbnail store and file cache
    // live below it.
    ZTWPath cachePath;
    // Files the file cache may keep; 0 leaves the cache's own limit.
    int32_t cacheLimit = 0;
    // Days the cache keeps a file; never negative in valid settings.
    int16_t cacheDays = 0;
    // The Java VM's heap in megabytes ("General"/"JNI_MemorySize"); 0 when not set.
    int32_t jniMemorySize = 0;
    // The languages the context module starts with. The field language, a key of table lan
    // ("General"/"FieldLanguage").
    int32_t FieldLanguage = 0;
    // Its interface language code ("General"/"ZTLanguageCode"): 2 German, 3 English, 4 French.
    int32_t LanguageCode = 0;
};

class IModConfig {
public:
    virtual ~IModConfig() = default;
    // The settings as last read or saved; null before the first read.
    virtual ConfigData *GetSettings() = 0;
    // Reads the settings from the INI (and the database configuration, may be null); null when
    // there is no INI to read.
    virtual ConfigData *LoadSettings(ZTConfig *ini, ZTDatabaseConfig *databases) = 0;
    // Writes the settings into the INI.
    [[nodiscard]] virtual int32_t SaveSettings(ZTConfig *ini, ZTDatabaseConfig *databases) = 0;
};
