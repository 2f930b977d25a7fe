// The application object's session: the manager factory with every manager of a login, the
// login and logout with their checks (central configuration, document checks, the database's
// languages, edition managers, program and database versions, the administration settings with
// the file manager and the REST service, the user's last login), the session record in table epr
// and its heartbeat. The start, language, palette, version, state and quit hooks the host calls,
// the modules it makes and drives, and the handlers it owns.
#pragma once

#include "app/contracts/IModulePictureServices.h"
#include "app/core/PictureConnectorModeScope.h"
#include "app/core/VeskLayoutApp.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "datamodel/eprData.h"
#include "services/soap/WebServiceMgrImpl.h"
// --- login ---
#include "app/core/PictureConnectorSeam.h"
#include "app/core/PictureInterfaceSeam.h"
#include "app/core/ThumbStoreSeam.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWFileCache.h"
#include "services/java/IZTjniConfigurator.h"

#include <cstdint>
#include <memory>

class DataBaseMgr;
class DataModelFactory;
class FileManager;
class ModVeskLayoutBase;
class RestWebService;
class ZTConfig;
// --- login: what the unattended login and the administration settings use ---
class ZTKeyArr;
class ZTNotify;

class VeskLayoutAppImpl : public VeskLayoutApp, public IModulePictureServices {
public:
    // The facade's language slot stays visible beside the language step below.
    using VeskLayoutApp::SetLanguage;

    // The version the application gives the database and the session record.
    static constexpr const char16_t *kVersionText = u"4.13.1.226";
    static constexpr int32_t kProductCode = 307;

    VeskLayoutAppImpl();
    VeskLayoutAppImpl(const VeskLayoutAppImpl &) = delete;
    VeskLayoutAppImpl &operator=(const VeskLayoutAppImpl &) = delete;
    // Logs out when a user is still logged in.
    ~VeskLayoutAppImpl() override;

    // Logs the user in with the given credentials, or through the login dialog of the
    // application's user-interface module (none: the login ends at once with 0).
    // configuration: the connection configuration's name or null. A failure is shown, the
    // session released and its code returned.
    [[nodiscard]] int32_t Login(const ZTWString *user, const ZTWString *password, int32_t option,
                                const ZTWString *configuration) override;
    [[nodiscard]] int32_t Logout() override;
    // Refreshes the session record at most every 300 seconds.
    [[nodiscard]] int32_t SessionHeartbeat() override;
    int32_t IsLoggedIn() override { return m_loggedIn; }
    void SetLoggedIn(int32_t flag) override { m_loggedIn = flag; }
    // The factory with every manager of a login: the generated list's and the ones that live
    // above the registry (web-service directory and session, raw proofs).
    [[nodiscard]] int32_t CreateDataModelFactory() override;
    [[nodiscard]] int32_t DeleteDataModelFactory() override;
    [[nodiscard]] int32_t ReleaseSession() override;
    // Loaded first when empty.
    ZTDatabaseConfig *GetDatabaseConfig() override;
    ConfigW *GetConfig() override { return m_config; }
    // The file manager of the server's file store (the Dunka edition's own kind there), made at
    // login and released with the session; null before.
    FileManager *GetFileManager() override { return m_fileManager; }
    RestWebService *GetRestWebService() override { return m_restService; }
    const ZTWString *GetFileStoreName() override { return &m_fileStoreName; }
    // The login's settings from the central configuration and the INI: the blob compression
    // switch, the file manager and the REST service. A failure is shown; without a settings
    // dialog to correct it the login ends with 0x7006d.
    [[nodiscard]] int32_t ReadAdminSettings() override;
    // Compares the version with the database's; a mismatch is shown with the versions.
    [[nodiscard]] int32_t CheckDatabaseVersion();
    void ReadLoginUserName();

    DataModelFactory *GetDataModelFactory() override { return m_factory; }
    const ZTWString &GetLoginUserName() const override { return m_loginUserName; }
    const eprData &GetSessionRecord() const { return m_sessionRecord; }
    // The INI configuration, not owned; null until the start-up reads it.
    void SetConfig(ConfigW *config) { m_config = config; }

    // --- start, quit and the other host hooks (VeskLayoutAppImpl.cpp) ---------------------------
    // Slot 1: the handlers, the texts, the INI and its log switches, the modules (made from the
    // module factory table, then initialised), the XML platform, the idle receivers. The
    // automation mode comes from the platform setting AUTOMATION before anything else.
    [[nodiscard]] int32_t Startup() override;
    // Slot 2: the product code and the version parts, the modules' late start, then the feature
    // table and the palette-set file.
    [[nodiscard]] int32_t InitVersion() override;
    // Slot 3: closing; the file manager stops, the modules' quit, then the palette-set file.
    [[nodiscard]] int32_t PrepareQuit() override;
    // Slot 4: logout, then every handler and the INI released.
    [[nodiscard]] int32_t Shutdown() override;
    // Slot 5: the progress notifier, then the modules' palettes; answers 0.
    [[nodiscard]] int32_t CreatePalettes() override;
    // Slot 6: the modules' start hook.
    [[nodiscard]] int32_t StartHook() override;
    // Slot 7: opens the log, takes the INI's "General"/"Language" (2 to 4) over the host's
    // language, gives it to the texts, then builds the language-dependent texts of the data layer.
    [[nodiscard]] int32_t SetLanguage(int32_t uiLanguage, int32_t dataLanguage, int32_t &out1, int32_t &out2,
                                      int32_t &out3) override;
    // Slots 8 and 9: every module's state from and to the INI.
    [[nodiscard]] int32_t LoadModuleStates() override;
    [[nodiscard]] int32_t SaveModuleStates() override;
    // Slot 10: every module's features (only with an INI).
    void FillFeatureTable(IxPaletteSetConfig &config) override;
    // Slot 13: the text handler's text; 0 without one.
    [[nodiscard]] int32_t GetText(int32_t textId, ZTWString &out) override;
    // Slot 14: no unattended work running.
    int32_t IsInteractive() override;

    void GetSessionText(ZTString &out) override;
    AppErrHand *GetErrorHandler() override { return m_errorHandler; }
    AppTxtHand *GetTextHandler() override { return m_textHandler; }
    int32_t IsClosing() override { return m_closing; }
    int32_t GetAutomationMode() override { return m_automationMode; }
    [[nodiscard]] int32_t SetAutomationMode(int32_t mode) override;
    int32_t GetComponentPlacementTrace() override { return m_componentPlacementTrace; }
    int32_t GetPlaceholderTrace() override { return m_placeholderTrace; }
    [[nodiscard]] int32_t AutoLogin() override;
    void GetVersion(int32_t &productCode, int32_t &major, int32_t &minor, int32_t &build) override;
    void SetDatabaseConfig(const ZTDatabaseConfig &config) override;
    ZTWFileCache *GetFileCache() override { return m_fileCache.get(); }
    void ApplyCacheLimit() override;
    IModulePictureServices &GetPictureServices() override { return *this; }
    CiPicConnector *GetPictureConnector() override { return m_pictureConnector.get(); }
    // The picture connector's mode: 1 while a document is prepared for export. Returns the
    // previous value.
    int32_t GetPictureConnectorMode() const { return m_pictureConnectorMode; }
    [[nodiscard]] int32_t SetPictureConnectorMode(int32_t mode) override {
        const int32_t previous = m_pictureConnectorMode;
        m_pictureConnectorMode = mode;
        return previous;
    }
    IThumbStore *GetThumbStore() override { return m_thumbStore.get(); }
    // The INI as the windows keep their settings in it; null without an INI or a maker.
    ZTWConfig *GetUiConfig() override;
    IxNotify *GetProgressNotifier() override { return m_notifier; }
    int32_t IsBusy() override { return m_busy; }
    [[nodiscard]] int32_t SetBusy(int32_t busy) override;
    [[nodiscard]] int32_t CheckDocument(const IxUIDRef &document, int16_t mode) override;
    void RunDocumentChecks(const IxUIDRef &document, ZTObjArr &rules, ZTObjArr &results) override;
    int32_t IsOpeningDocument() override { return m_openingDocument; }
    void SetOpeningDocument(int32_t flag) override { m_openingDocument = flag; }
    // While 1 the host's save events of database, template and temporary documents are not
    // turned into the modules' save messages: a document being made or opened for the user is
    // saved by its maker, not written back into the database.
    void SetSuppressSaveEvents(int32_t flag) override { m_suppressSaveEvents = flag ? 1 : 0; }
    int32_t GetSuppressSaveEvents() const { return m_suppressSaveEvents; }

    // --- login: the unattended login, the database configuration, the administration
    // settings' objects and the login's progress ---
    // Reads the database configuration from where the configuration module's settings say, when
    // it is empty; 0 without the module or its settings.
    [[nodiscard]] int32_t LoadDatabaseConfig();
    // Alerts the user to host plug-ins that the central configuration lists as conflicting.
    void CheckConflictExtensions();
    // The local file cache and the Java VM's configurator, made by the administration settings
    // at login; null before. The cache goes with the session, the configurator with the next
    // login's or the application.
    zentavia::IZTjniConfigurator *GetJniConfigurator() const { return m_jniConfigurator.get(); }
    int32_t GetCacheLimit() const { return m_cacheLimit; }
    // Puts another progress notifier in place of the one the palettes' step made; owned.
    void SetProgressNotifier(IxNotify *notifier);
    // The pictures library's view of the application, made at the start for the life of the
    // process; null without a maker.
    IPictureInterface *GetPictureInterface() const override { return m_pictureInterface.get(); }

private:
    // Makes the application object's own receivers of the module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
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

    // Before the connector, which points to it: destroyed after it.
    std::unique_ptr<IPictureInterface> m_pictureInterface;
    std::unique_ptr<CiPicConnector> m_pictureConnector;
    std::unique_ptr<IThumbStore> m_thumbStore;
    // The windows' view of m_config, made for the INI it was made over.
    std::unique_ptr<ZTWConfig> m_uiConfig;
    const ConfigW *m_uiConfigIni = nullptr;
    std::unique_ptr<ZTWFileCache> m_fileCache;
    int32_t m_cacheLimit = 0;
    std::unique_ptr<zentavia::IZTjniConfigurator> m_jniConfigurator;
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

    // The language step's part for the settings and context modules: the settings' languages
    // that nobody chose take the interface language, and a change becomes the context's.
    void ApplyLanguageToSettings(int32_t language);

    [[nodiscard]] int32_t RunLogin(const ZTWString *user, const ZTWString *password, int32_t option,
                                   const ZTWString *configuration, int32_t &versionShown);
    // The cluster of the central configuration: the user's first when clustering is on.
    [[nodiscard]] int32_t SelectCluster(ZTKeyArr &clusters);
    // Server time and the host name into the record, then stored: update, or insert when the
    // row is gone (or with insert set).
    [[nodiscard]] int32_t WriteSessionRecord(int32_t insert, const ZTString &host);
    // One pass of ReadAdminSettings.
    [[nodiscard]] int32_t ApplyAdminSettings();

    ZTDatabaseConfig m_databaseConfig;
    ConfigW *m_config = nullptr;
    DataModelFactory *m_factory = nullptr; // owned
    int32_t m_productCode = -1;
    int32_t m_major = -1;
    int32_t m_minor = -1;
    int32_t m_build = -1;
    int32_t m_automationMode = 0;
    int32_t m_pictureConnectorMode = 0;
    int32_t m_loggedIn = 0;
    int32_t m_busy = 0;
    FileManager *m_fileManager = nullptr;    // owned
    RestWebService *m_restService = nullptr; // owned
    ZTWString m_fileStoreName;
    eprData m_sessionRecord;
    uint32_t m_lastRecordWrite = 0;
    ZTWString m_loginUserName;
    WebServiceLogin m_webServiceLogin;

    // --- start and quit (VeskLayoutAppImpl.cpp) ----------------------------------------------------
    IxNotify *m_notifier = nullptr;       // owned
    ConfigW *m_ownConfig = nullptr;       // owned: the INI the start-up opened (m_config then)
    AppTxtHand *m_textHandler = nullptr;  // owned
    AppErrHand *m_errorHandler = nullptr; // owned
    ZTString m_sessionText;
    int32_t m_closing = 0;
    int32_t m_openingDocument = 0;
    int32_t m_suppressSaveEvents = 0;
    int32_t m_componentPlacementTrace = 0;
    int32_t m_placeholderTrace = 0;
    int32_t m_xmlStarted = 0;
};
