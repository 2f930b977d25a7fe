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

    // For the integrator: the members the application's language and palette-set steps use, as
    // the settings record names them; the settings module's own record replaces this block.
    // The content language (a key of table lan) and the interface language code, each with
    // whether the INI or the dialog set it.
    int32_t FieldLanguage = 0;
    int32_t FieldLanguageSet = 0;
    int32_t LanguageCode = 0;
    int32_t LanguageCodeSet = 0;
    // The key of the user's palette set (table uic); 0 for the plug-in's own.
    int32_t PaletteSet = 0;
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

    // For the integrator: the settings record under the settings module's name for it; the
    // settings module's own getter replaces this block.
    virtual ConfigData *GetConfigData() { return GetSettings(); }
};
