// The application object's session: the manager factory with every manager of a login, the
// login and logout with their checks (central configuration, document checks, the database's
// languages, edition managers, program and database versions, the administration settings with
// the file manager and the REST service, the user's last login), the session record in table epr
// and its heartbeat. The host hooks, palettes and modules of the application object come with the
// framework; what the login asks of them is not done here yet.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "datamodel/eprData.h"
#include "services/soap/WebServiceMgrImpl.h"
// --- login ---
#include "app/core/PictureConnectorSeam.h"
#include "app/core/ThumbStoreSeam.h"
#include "base/io/file/ZTWFileCache.h"
#include "services/java/IZTjniConfigurator.h"

#include <cstdint>
#include <memory>

class DataBaseMgr;
class DataModelFactory;
class FileManager;
class RestWebService;
class ZTConfig;
// --- login: what the unattended login and the administration settings use ---
class ZTKeyArr;
class ZTNotify;

class VeskLayoutAppImpl {
public:
    // The version the application gives the database and the session record.
    static constexpr const char16_t *kVersionText = u"4.13.1.226";
    static constexpr int32_t kProductCode = 307;

    VeskLayoutAppImpl();
    VeskLayoutAppImpl(const VeskLayoutAppImpl &) = delete;
    VeskLayoutAppImpl &operator=(const VeskLayoutAppImpl &) = delete;
    // Logs out when a user is still logged in.
    virtual ~VeskLayoutAppImpl();

    // Logs the user in with the given credentials, or through the login dialog of the
    // application's user-interface module (none: the login ends at once with 0).
    // configuration: the connection configuration's name or null. A failure is shown, the
    // session released and its code returned.
    [[nodiscard]] virtual int32_t Login(const ZTWString *user, const ZTWString *password, int32_t option,
                                        const ZTWString *configuration);
    [[nodiscard]] virtual int32_t Logout();
    // Refreshes the session record at most every 300 seconds.
    [[nodiscard]] virtual int32_t SessionHeartbeat();
    virtual int32_t IsLoggedIn() { return m_loggedIn; }
    virtual void SetLoggedIn(int32_t flag) { m_loggedIn = flag; }
    // The factory with every manager of a login: the generated list's and the ones that live
    // above the registry (web-service directory and session, raw proofs).
    [[nodiscard]] virtual int32_t CreateDataModelFactory();
    [[nodiscard]] virtual int32_t DeleteDataModelFactory();
    [[nodiscard]] virtual int32_t ReleaseSession();
    // Loaded first when empty.
    virtual ZTDatabaseConfig *GetDatabaseConfig();
    virtual ZTConfig *GetConfig() { return m_config; }
    // The file manager of the server's file store (the Dunka edition's own kind there), made at
    // login and released with the session; null before.
    virtual FileManager *GetFileManager() { return m_fileManager; }
    virtual RestWebService *GetRestWebService() { return m_restService; }
    virtual const ZTWString *GetFileStoreName() { return &m_fileStoreName; }
    // The language step of the start: the text handler's language, then the texts built once in
    // the first language set (the placeholder name suffixes). Returns 0.
    [[nodiscard]] virtual int32_t SetLanguage(int32_t language);
    // The login's settings from the central configuration and the INI: the blob compression
    // switch, the file manager and the REST service. A failure is shown; without a settings
    // dialog to correct it the login ends with 0x7006d.
    [[nodiscard]] virtual int32_t ReadAdminSettings();

    // The product code and the version parts the version check passes (the host's start-up
    // calls it; its framework half comes with the framework).
    [[nodiscard]] virtual int32_t InitVersion();
    // Compares the version with the database's; a mismatch is shown with the versions.
    [[nodiscard]] int32_t CheckDatabaseVersion();
    void ReadLoginUserName();

    DataModelFactory *GetDataModelFactory() const { return m_factory; }
    const ZTWString &GetLoginUserName() const { return m_loginUserName; }
    const eprData &GetSessionRecord() const { return m_sessionRecord; }
    [[nodiscard]] int32_t SetBusy(int32_t busy);
    void SetAutomationMode(int32_t mode) { m_automationMode = mode; }
    // The INI configuration, not owned; null until the start-up reads it.
    void SetConfig(ZTConfig *config) { m_config = config; }

    // --- login: the unattended login, the database configuration, the administration
    // settings' objects and the login's progress ---
    // At the first idle: logs in with the credentials stored in the INI when the configuration's
    // current entry allows single sign-on ("db-auth-sso"); else nothing (0).
    [[nodiscard]] virtual int32_t AutoLogin();
    // Reads the database configuration from where the configuration module's settings say, when
    // it is empty; 0 without the module or its settings.
    [[nodiscard]] int32_t LoadDatabaseConfig();
    // Alerts the user to host plug-ins that the central configuration lists as conflicting.
    void CheckConflictExtensions();
    // The local file cache and the Java VM's configurator, made by the administration settings
    // at login; null before. The cache goes with the session, the configurator with the next
    // login's or the application.
    ZTWFileCache *GetFileCache() const { return m_fileCache.get(); }
    zentavia::IZTjniConfigurator *GetJniConfigurator() const { return m_jniConfigurator.get(); }
    int32_t GetCacheLimit() const { return m_cacheLimit; }
    // The picture connector of the session, made at login; null before and after.
    IPictureConnector *GetPictureConnector() const { return m_pictureConnector.get(); }
    // The local thumbnail store of the session, made at login; null before and after.
    IThumbStore *GetThumbStore() const { return m_thumbStore.get(); }
    // The notifier the login shows its progress in (not owned; null: none shown).
    virtual ZTNotify *GetProgressNotifier() { return m_progressNotifier; }
    void SetProgressNotifier(ZTNotify *notifier) { m_progressNotifier = notifier; }

private:
    // --- login (private part) ---
    // The login's progress: 100 * step / (modules + 12), the modules counted at the start.
    class LoginProgress;
    // Steps 10 on of a login with a connected database; clusters: the user's cluster keys.
    [[nodiscard]] int32_t ReadSessionData(LoginProgress &progress, ZTKeyArr &clusters, int32_t &versionShown);
    // After a login through the dialog: the credentials into the INI, scrambled, when the
    // configuration allows single sign-on; else both values emptied.
    void StoreDialogCredentials();
    // The current configuration entry's "db-auth-sso" flag.
    int32_t IsSingleSignOnEntry();
    // What ends a pass of the administration settings that failed: the settings dialog (not in
    // automation mode), then 0 to run the pass again or the code that ends the login.
    [[nodiscard]] int32_t AnswerAdminSettingsFailure(int32_t failure);
    // The administration settings' objects of the session, deleted.
    void ReleaseAdminObjects();

    std::unique_ptr<IPictureConnector> m_pictureConnector;
    std::unique_ptr<IThumbStore> m_thumbStore;
    std::unique_ptr<ZTWFileCache> m_fileCache;
    int32_t m_cacheLimit = 0;
    std::unique_ptr<zentavia::IZTjniConfigurator> m_jniConfigurator;
    ZTNotify *m_progressNotifier = nullptr; // not owned
    // --- end of the login's private part ---

    // What the web services log in with: the database login's user and configuration.
    class WebServiceLogin : public IWebServiceLoginData {
    public:
        explicit WebServiceLogin(VeskLayoutAppImpl &app) : m_app(app) {}
        ZTWString GetUserName() override;
        ZTWString GetPassword() override;
        ZTWString GetConfigName() override;
        ZTString GetServicesURL() override;
        bool GetCentralServicesURL(ZTString &out) override;

    private:
        template <class Text> Text Read(void (DataBaseMgr::*get)(Text &));

        VeskLayoutAppImpl &m_app;
    };

    [[nodiscard]] int32_t RunLogin(const ZTWString *user, const ZTWString *password, int32_t option,
                                   const ZTWString *configuration, int32_t &versionShown);
    // The cluster of the central configuration: the user's first when clustering is on.
    [[nodiscard]] int32_t SelectCluster(ZTKeyArr &clusters);
    // Server time and host name into the record, then stored: update, or insert when the row
    // is gone (or with insert set).
    [[nodiscard]] int32_t WriteSessionRecord(int32_t insert);
    // One pass of ReadAdminSettings.
    [[nodiscard]] int32_t ApplyAdminSettings();

    ZTDatabaseConfig m_databaseConfig;
    ZTConfig *m_config = nullptr;
    DataModelFactory *m_factory = nullptr; // owned
    int32_t m_productCode = -1;
    int32_t m_major = -1;
    int32_t m_minor = -1;
    int32_t m_build = -1;
    int32_t m_automationMode = 0;
    int32_t m_loggedIn = 0;
    int32_t m_busy = 0;
    FileManager *m_fileManager = nullptr;   // owned
    RestWebService *m_restService = nullptr; // owned
    ZTWString m_fileStoreName;
    eprData m_sessionRecord;
    uint32_t m_lastRecordWrite = 0;
    ZTWString m_loginUserName;
    WebServiceLogin m_webServiceLogin;
};
