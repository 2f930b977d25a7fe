#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class ZTDatabaseConfig;

class ZTDatabaseConfigHelper {
public:
    ZTDatabaseConfigHelper(const ZTString &address, int32_t useSystemProxy)
        : m_address(address), m_useSystemProxy(useSystemProxy) {}
    // Downloads "vesk-db-config.xml" into the user's folder and reads the configurations.
    int32_t Load(ZTDatabaseConfig &list);

private:
    ZTString m_address;
    int32_t m_useSystemProxy;
};
