// The login object of the database session: the connection configurations, the selected one
// and the INI default, the connection of the configured back end, the login with its checks
// against the central configuration and the user table, and the password change. It creates
// and deletes the session's connection and cursor in the session manager's slots.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "managers/session/LoginAuthorization.h"

#include <cstddef>
#include <cstdint>

class SQLAccess;
class ZTConfig;
class ZTDatabaseConfig;
class ZTDb;

// The service client the login uses, filled at start-up; unfilled, every login that needs it
// is refused.
extern ZTHookSlot<LoginAuthorization *> LoginAuthorizationSlot;

class DBLoginHelper {
public:
    DBLoginHelper(ZTDatabaseConfig *connectionConfig, ZTConfig *iniConfig, const ZTString &moduleName,
                  ZTDb **connectionSlot, SQLAccess **accessSlot);
    virtual ~DBLoginHelper();
    DBLoginHelper(const DBLoginHelper &) = delete;
    DBLoginHelper &operator=(const DBLoginHelper &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    virtual int32_t Login(const ZTString &user, const ZTString &password, int32_t wideMode, int32_t skipAuthorization);
    virtual int32_t Disconnect();
    virtual int32_t ChangePassword(const ZTString &newPassword);
    virtual void GetUserName(ZTString &out) const { out = m_userName; }
    virtual void GetPassword(ZTString &out) const { out = m_password; }
    virtual int32_t IsWideMode() const;
    virtual int32_t ReadDefaultConfiguration();
    virtual int32_t SaveDefaultConfiguration();
    virtual int32_t HasConnectionData() const;
    virtual void GetConfigurationNames(LBArray2 &out) const;
    virtual void SelectConfiguration(const ZTWString &name);

    ZTWString GetConfigurationName() const;
    int32_t CanChangePassword() const { return m_authUrl.IsEmpty() ? 1 : 0; }
    ZTString GetServiceUrl() const { return m_serviceUrl; }

    // Set directly by the session manager.
    ZTWString dbUrl;
    ZTWString dbDriver;
    ZTWString dbType;
    ZTString dbUserName;
    ZTString dbUserPassword;

    // The reserved account value (setting RESERVED_ACCOUNT, shipped "bexun").
    static ZTString ReservedAccount();

private:
    int32_t Connect(const ZTString &user, const ZTString &password);
    int32_t CheckAuthorizationRequired();
    int32_t CheckUser(const ZTString &user, const ZTString &password, int32_t checkPassword);

    ZTDb **m_connectionSlot;
    SQLAccess **m_accessSlot;
    ZTConfig *m_iniConfig;
    ZTDatabaseConfig *m_connectionConfig;
    ZTString m_moduleName;
    LBArray2 m_configurationNames;
    ZTString m_userName;
    ZTString m_password;
    ZTString m_authUrl;
    ZTString m_serviceUrl;
};
