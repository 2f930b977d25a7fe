// Control entry points of the stand-in for tests and the demo.
#include "platform/oci/OciHandles.h"

#include "platform/sqlengine/Engine.h"

#include <cstring>

int32_t VeskStandinCreateDatabase(const char *database, const char *adminUser, const char *adminPassword) {
    if (!database || !adminUser || !adminPassword)
        return -1;
    try {
        std::lock_guard<std::recursive_mutex> lock(poci::ApiMutex());
        const psql::Error e = psql::CreateDatabase(database, adminUser, adminPassword, psql::Dialect::Oracle);
        return e.Failed() ? (e.native ? e.native : -1) : 0;
    } catch (...) {
        return -1;
    }
}

int32_t VeskStandinRehashPassword(const char *database, const char *storedName, const char *password) {
    if (!database || !storedName || !password)
        return -1;
    try {
        std::lock_guard<std::recursive_mutex> lock(poci::ApiMutex());
        const psql::Error e = psql::RehashPassword(database, storedName, password, psql::Dialect::Oracle);
        return e.Failed() ? (e.native ? e.native : -1) : 0;
    } catch (...) {
        return -1;
    }
}

int32_t VeskStandinSetOption(const char *name, const char *value) {
    if (!name || !value)
        return -1;
    try {
        if (std::strcmp(name, "refuse_utf16") == 0) {
            poci::SetRefuseUtf16(std::strcmp(value, "1") == 0);
            return 0;
        }
        return psql::SetOption(name, value) ? 0 : -1;
    } catch (...) {
        return -1;
    }
}

int32_t VeskStandinInjectError(const char *operation, const char *error, int32_t count) {
    psql::Operation op;
    psql::ErrorKind kind;
    if (!operation || !error || !psql::OperationFromName(operation, op) || !psql::ErrorKindFromName(error, kind))
        return -1;
    psql::InjectFailure(op, kind, count);
    return 0;
}

void VeskStandinReset() {
    poci::SetRefuseUtf16(false);
    psql::ResetOptions();
    psql::ClearInjectedFailures();
}
