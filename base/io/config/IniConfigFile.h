// Finding, creating and migrating the INI files of the system: the user's settings in the
// roaming application data folder, the database connection list in the common program data
// folder.
#pragma once

#include <cstdint>

class ConfigW;
class ZTWPath;

// The full path of an INI file. A rooted path text (a backslash after an optional drive or
// share) is taken as it is; a relative one is placed below the user's roaming application
// data folder (perUser) or the common program data folder. Without a path text the relative
// path is "zentavia\N\N.ini", N the plug-in module's name without its extension. The out path
// is set only on success; else the parse error, 0x70015 (no special folder) or the module
// path's error.
int32_t ResolveConfigPath(const char16_t *pathText, int32_t perUser, ZTWPath &out);

// A new ConfigW on the resolved path, its folder created when missing; with `create`, a file
// that does not exist yet is created (empty). A per-user file is made readable by its owner only
// (and its folder), also when it exists already; a file that cannot be made so is an error. Null on an error, which goes to *error (when
// given). The caller deletes the ConfigW.
ConfigW *OpenIniConfig(const char16_t *pathText, int32_t perUser, int32_t create, int32_t *error);

// Moves the settings of an older installation into place: when the file is missing, its folder
// is created and the file "Vesk\<old name>" of the user's roaming application data folder (the
// new file's name when no old name is given) is copied to it, if there is one. A failed copy is
// not reported. *exists (when given) tells whether the file is there afterwards.
int32_t MigrateIniConfig(const char16_t *pathText, int32_t perUser, int32_t *exists, const char16_t *oldFileName);
