// The session manager's interface: the session's cursor first (what every table manager
// uses), then the user, the connection configuration, the login and the transactions.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DBTransaction;
class LBArray2;
class SQLAccess;
class ZTConfig;
class ZTDatabaseConfig;
class ZTDatum;

class IDataBaseMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4789;

    // The session's cursor; null before the login and after the logout. Not a new reference.
    virtual SQLAccess *GetSessionSQLAccess() = 0;
    // A new cursor of the connection owned by the caller; null without connection.
    virtual SQLAccess *CreateSQLAccess() = 0;
    virtual void GetUserName(ZTWString &out) = 0;
    virtual void GetPassword(ZTWString &out) = 0;
    virtual void GetConnectionUserName(ZTWString &out) = 0;
    virtual void GetConnectionPassword(ZTWString &out) = 0;
    virtual void GetModuleName(ZTWString &out) = 0;
    virtual void SetModuleName(const ZTWString &name) = 0;
    [[nodiscard]] virtual int32_t GetServerDateTime(ZTDatum &out) = 0;
    virtual void SetDbUrl(const ZTWString &value) = 0;
    virtual void GetDbUrl(ZTWString &out) = 0;
    virtual void SetDbDriver(const ZTWString &value) = 0;
    virtual void GetDbDriver(ZTWString &out) = 0;
    virtual void SetDbType(const ZTWString &value) = 0;
    virtual void GetDbType(ZTWString &out) = 0;
    virtual void SetDbUserName(const ZTWString &value) = 0;
    virtual void SetDbUserPassword(const ZTWString &value) = 0;
    virtual void GetServiceUrl(ZTString &out) = 0;
    virtual int32_t IsLoggedIn() = 0;
    virtual int32_t IsWideMode() = 0;
    virtual void GetConfigurationNames(LBArray2 &out) = 0;
    virtual void GetConfigurationName(ZTWString &out) = 0;
    virtual void SelectConfiguration(const ZTWString &name) = 0;
    [[nodiscard]] virtual int32_t PrepareLogin(ZTDatabaseConfig *connectionConfig, ZTConfig *iniConfig) = 0;
    virtual IDataBaseMgr *ReleaseLoginHelper() = 0;
    [[nodiscard]] virtual int32_t Login(const ZTWString &user, const ZTWString &password, int32_t wideMode,
                                        int32_t skipAuthorization) = 0;
    virtual int32_t Logout() = 0;
    [[nodiscard]] virtual int32_t ChangePassword(const ZTWString &newPassword) = 0;
    virtual DBTransaction *NewTransaction() = 0;
    virtual DBTransaction *BeginTransaction() = 0;
    [[nodiscard]] virtual int32_t EndTransaction(DBTransaction *guard, int32_t rollback) = 0;
    virtual int32_t CanChangePassword() = 0;
    [[nodiscard]] virtual int32_t GetConfigurationText(const ZTWString &name, ZTWString &out) = 0;
    [[nodiscard]] virtual int32_t SetConfigurationText(const ZTWString &name, const ZTWString &text) = 0;
};
