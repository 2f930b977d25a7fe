// Fills a ZTDatabaseConfig from the database connection INI file "Vesk3DB.ini": its section
// "Configurations" names the configurations (as key names), and each has a section of its own:
//   DBName (default "vesk"), DBType, DBServer, Authorization-URL, ConfigName, CachePath,
//   DBGenericUser (flag) with DBGenericUserName and DBGenericPassword (scrambled).
// When the generic user is on and the file leaves its name out or its password empty, the
// installation's settings DB_GENERIC_USER_NAME and DB_GENERIC_PASSWORD (scrambled like the file's
// password) stand in; both are empty unless configured.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTDatabaseConfig;

class ZTDatabaseConfigIniHandler {
public:
    // The list is not owned.
    explicit ZTDatabaseConfigIniHandler(ZTDatabaseConfig *target);

    // Reads the file; a relative name is looked up in the common program data folder, and a
    // missing file lists nothing. Configurations the list holds already are filled in: keys they
    // lack are added and empty values filled. 0, the file location's error, 0x70019, or the
    // error of a scrambled password that does not decode (the reading ends after that
    // configuration; those read before stay).
    int32_t Read(const ZTWString &pathText);

private:
    ZTDatabaseConfig *m_target;
};
