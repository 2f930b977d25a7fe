// The proxy of the session manager: forwards to the implementation registered under 4789;
// detached, every operation gives its neutral value and PrepareLogin, Login and Logout report
// success, so that a 0 alone proves nothing.
#pragma once

#include "managers/impl/IDataBaseMgr.h"
#include "managers/proxies/ProxyFrame.h"

#include <cstdint>

class DataBaseMgr : public ProxyBase<IDataBaseMgr, DataBaseMgr> {
public:
    using ProxyBase::ProxyBase;
    // On the registry current at this moment.
    DataBaseMgr();

    SQLAccess *GetSessionSQLAccess() override;
    SQLAccess *CreateSQLAccess() override;
    void GetUserName(ZTWString &out) override;
    void GetPassword(ZTWString &out) override;
    void GetConnectionUserName(ZTWString &out) override;
    void GetConnectionPassword(ZTWString &out) override;
    void GetModuleName(ZTWString &out) override;
    void SetModuleName(const ZTWString &name) override;
    int32_t GetServerDateTime(ZTDatum &out) override;
    void SetDbUrl(const ZTWString &value) override;
    void GetDbUrl(ZTWString &out) override;
    void SetDbDriver(const ZTWString &value) override;
    void GetDbDriver(ZTWString &out) override;
    void SetDbType(const ZTWString &value) override;
    void GetDbType(ZTWString &out) override;
    void SetDbUserName(const ZTWString &value) override;
    void SetDbUserPassword(const ZTWString &value) override;
    void GetServiceUrl(ZTString &out) override;
    int32_t IsLoggedIn() override;
    int32_t IsWideMode() override;
    void GetConfigurationNames(LBArray2 &out) override;
    void GetConfigurationName(ZTWString &out) override;
    void SelectConfiguration(const ZTWString &name) override;
    int32_t PrepareLogin(ZTDatabaseConfig *connectionConfig, ZTConfig *iniConfig) override;
    IDataBaseMgr *ReleaseLoginHelper() override;
    int32_t Login(const ZTWString &user, const ZTWString &password, int32_t wideMode, int32_t skipAuthorization) override;
    int32_t Logout() override;
    int32_t ChangePassword(const ZTWString &newPassword) override;
    DBTransaction *NewTransaction() override;
    DBTransaction *BeginTransaction() override;
    int32_t EndTransaction(DBTransaction *guard, int32_t rollback) override;
    int32_t CanChangePassword() override;
    int32_t GetConfigurationText(const ZTWString &name, ZTWString &out) override;
    int32_t SetConfigurationText(const ZTWString &name, const ZTWString &text) override;
};
