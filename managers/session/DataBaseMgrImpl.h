// The session manager: owns the connection and the session cursor of the logged-in user, the
// user name and password, the name of the connection configuration, and the login object
// between the preparation of a login and its release.
#pragma once

#include "managers/impl/IDataBaseMgr.h"

#include <cstddef>
#include <cstdint>

class DBLoginHelper;
class ZTDb;

class DataBaseMgrImpl : public IDataBaseMgr {
public:
    explicit DataBaseMgrImpl(ZTUnknown *factory, const ZTWString &moduleName = ZTWString(u"VESK CS"));
    ~DataBaseMgrImpl() override;
    DataBaseMgrImpl(const DataBaseMgrImpl &) = delete;
    DataBaseMgrImpl &operator=(const DataBaseMgrImpl &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    int32_t Compare(const ZTObject &other) const override;
    ZTObject *Clone() const override;
    ZTUnknown *QueryInterface(int32_t id) override;

    SQLAccess *GetSessionSQLAccess() override { return m_access; }
    SQLAccess *CreateSQLAccess() override;
    void GetUserName(ZTWString &out) override { out = m_userName; }
    void GetPassword(ZTWString &out) override { out = m_password; }
    void GetConnectionUserName(ZTWString &out) override;
    void GetConnectionPassword(ZTWString &out) override;
    void GetModuleName(ZTWString &out) override { out = m_moduleName; }
    void SetModuleName(const ZTWString &name) override { m_moduleName = name; }
    int32_t GetServerDateTime(ZTDatum &out) override;
    void SetDbUrl(const ZTWString &value) override;
    void GetDbUrl(ZTWString &out) override;
    void SetDbDriver(const ZTWString &value) override;
    void GetDbDriver(ZTWString &out) override;
    void SetDbType(const ZTWString &value) override;
    void GetDbType(ZTWString &out) override;
    void SetDbUserName(const ZTWString &value) override;
    void SetDbUserPassword(const ZTWString &value) override;
    void GetServiceUrl(ZTString &out) override { out = m_serviceUrl; }
    int32_t IsLoggedIn() override;
    int32_t IsWideMode() override { return m_wideMode; }
    void GetConfigurationNames(LBArray2 &out) override;
    void GetConfigurationName(ZTWString &out) override { out = m_configurationName; }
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

    // The text GetConfigurationText shows in place of a stored database-account password;
    // SetConfigurationText keeps the stored one when it gets it back.
    static constexpr const char16_t *kHiddenPassword = u"********";

private:
    DBLoginHelper *NewLoginHelper();

    ZTUnknown *m_factory;
    ZTDb *m_connection = nullptr;
    SQLAccess *m_access = nullptr;
    ZTWString m_moduleName;
    ZTWString m_configurationName;
    DBLoginHelper *m_loginHelper = nullptr;
    ZTWString m_userName;
    ZTWString m_password;
    int32_t m_wideMode = 0;
    ZTDatabaseConfig *m_connectionConfig = nullptr;
    ZTConfig *m_iniConfig = nullptr;
    ZTString m_serviceUrl;
    int32_t m_keepHelper = 0;
};
