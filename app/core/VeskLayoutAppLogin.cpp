#include "app/core/VeskLayoutAppImpl.h"

#include "app/core/AppTxtHand.h"
#include "app/core/JniConfigurator.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModVeskLayoutAppUIPtr.h"
#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/PwCrypt.h"
#include "base/core/object/ZTNotify.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "base/io/config/ZTDatabaseConfigXMLHandler.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/window/BmpStore.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/proxies/PosFontMapMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "services/soap/ZTDatabaseConfigHelper.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/PwCrypt.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "base/io/config/ZTWConfig.h"
#include "base/net/ZTSocket.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientDbvMgr.h"
#include "managers/proxies/ClientEprMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentCheckConfigMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/objects/plhData.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Clock.h"
#include "services/net/RawProofMgrImpl.h"
#include "services/soap/RestWebService.h"
#include "services/soap/WebServiceRegistration.h"
#include "services/vfs/DunkaFileManager.h"
#include "services/vfs/FileManager.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace vesk_layout_app {

constexpr const char16_t *kClientName = u"VESK CS";
// The application's number in the session records of the database.
constexpr int32_t kApplicationId = 5;
constexpr uint32_t kHeartbeatSeconds = 300;
constexpr int16_t kDunkaEdition = 4;

// The two mismatches shown with the database's version.
constexpr int32_t kTextProgramTooOld = 0x6037D;
constexpr int32_t kTextDatabaseTooOld = 0x6037E;

// The codes of the version check whose own message is shown.
bool IsVersionMessage(int32_t rc) {
    return rc == VESKNGERR_DBV_PRG_VERSION ||
           (rc >= VESKNGERR_DBV_XTLIB_NEWER_THAN_DB && rc <= VESKNGERR_DBV_INDESIGN_OLDER_THAN_DB);
}

uint32_t NowSeconds() {
    return static_cast<uint32_t>(psys::SecondsSince1970());
}

// The INI's credentials are scrambled to this width.
constexpr int32_t kCredentialWidth = 40;
constexpr int32_t kTextConfigurationCreated = 0x602D1;
constexpr int32_t kTextConflictingPlugIns = 0x60292;
constexpr int32_t kTextLoginProgress = 0x106000C;
constexpr int32_t kDefaultThumbnailBitmap = 24000;
constexpr int32_t kFileCacheMarks = 200;

// The module list of the session; null without one.
IxModuleManager *Modules() {
    return IxModuleManager::Get();
}

ModVeskLayoutBase *ModuleAt(IxModuleManager *modules, int32_t i) {
    return dynamic_cast<ModVeskLayoutBase *>(modules->GetAt(i));
}

int32_t ModuleCount() {
    IxModuleManager *modules = Modules();
    return modules ? modules->GetCount() : 0;
}

// The INI text unscrambled; empty when it is empty or does not unscramble.
ZTWString Unscrambled(ZTConfig &ini, const char *key) {
    ZTString stored, plain;
    ini.GetString(key, stored, "");
    if (stored.GetLength() == 0 || PwCrypt(kCredentialWidth).Decrypt(stored, plain) != 0)
        return ZTWString();
    return ZTStringToWide(plain, 0);
}

// The plain text scrambled; false when it cannot be.
bool Scrambled(const ZTWString &plain, ZTString &out) {
    out = ZTString();
    return PwCrypt(kCredentialWidth).Encrypt(ZTWideToString(plain, 0), out) == 0;
}

bool IsServerAddress(const ZTWString &location) {
    return location.CompareN(u"http://", 7) == 0 || location.CompareN(u"https://", 8) == 0;
}

// The text split at tabs, each name trimmed of blanks, empty names dropped.
std::vector<std::u16string> TabList(const ZTWString &text) {
    std::vector<std::u16string> names;
    const std::u16string all(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(u'\t', start);
        if (end == std::u16string::npos)
            end = all.size();
        std::u16string name = all.substr(start, end - start);
        const size_t first = name.find_first_not_of(u' ');
        if (first != std::u16string::npos)
            names.push_back(name.substr(first, name.find_last_not_of(u' ') - first + 1));
        start = end + 1;
    }
    return names;
}

// Where the database configuration comes from: the settings' configuration service, else the
// file in the user's folder.
ZTWString ConfigurationLocation(const ConfigData &settings) {
    return settings.ServiceURL.GetLength() > 0 ? ZTStringToWide(settings.ServiceURL, 0)
                                               : ZTWString(IModConfig::kDatabaseConfigFile);
}

// Where the configuration of a location is: a file's full path in the user's folder, as the
// reader opens it; a server address as it is.
ZTWString ConfigurationFileText(const ZTWString &location) {
    if (IsServerAddress(location))
        return location;
    ZTWPath path(ZTWPath::PLATFORM_PATH_TYPE);
    if (path.SetAppDataFolder(0) != 0)
        return location;
    path.InsertPart(ZTWString(u"zentavia"), INT_MAX);
    path.InsertPart(location, INT_MAX);
    return path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

} // namespace vesk_layout_app

using namespace vesk_layout_app;

// --- factory and session ---------------------------------------------------------------------

int32_t VeskLayoutAppImpl::CreateDataModelFactory() {
    // The makers of the managers that work on business objects and the login's authorization
    // service are in their slots since start-up (VeskStartup).
    m_factory = new DataModelFactory; // null when memory runs out
    if (!m_factory)
        return ZTErr::ALLOCERR;
    int32_t rc = m_factory->CreateManagers(ZTWString(kClientName));
    // The managers of the list that live above the registry.
    if (rc == 0)
        rc = RegisterWebServiceManagers(*m_factory, &m_webServiceLogin);
    if (rc == 0)
        rc = RegisterRawProofManager(*m_factory);
    return rc;
}

int32_t VeskLayoutAppImpl::DeleteDataModelFactory() {
    delete m_factory;
    m_factory = nullptr;
    return 0;
}

int32_t VeskLayoutAppImpl::ReleaseSession() {
    ReleaseAdminObjects();
    ZTDiscard(DeleteDataModelFactory(), "the session goes whether or not the factory had anything to release");
    ReadLoginUserName();
    return 0;
}

void VeskLayoutAppImpl::ReadLoginUserName() {
    m_loginUserName = ZTWString();
    if (m_factory)
        DataBaseMgr(m_factory).GetUserName(m_loginUserName);
}

// --- the database configuration and the unattended login -------------------------------------

ZTDatabaseConfig *VeskLayoutAppImpl::GetDatabaseConfig() {
    if (m_databaseConfig.GetSectionCount() == 0)
        ZTDiscard(LoadDatabaseConfig(), "the caller finds the configuration empty when it could not be read");
    return &m_databaseConfig;
}

int32_t VeskLayoutAppImpl::LoadDatabaseConfig() {
    if (m_databaseConfig.GetSectionCount() > 0)
        return 0;
    ModConfigPtr configModule;
    ConfigData *settings = configModule ? configModule->LoadSettings(m_config, &m_databaseConfig) : nullptr;
    if (!settings)
        return 0;
    const ZTWString location = ConfigurationLocation(*settings);
    int32_t rc = 0;
    if (IsServerAddress(location)) {
        rc = ZTDatabaseConfigHelper(ZTWideToString(location, 0), 0).Load(m_databaseConfig);
    } else {
        ZTDatabaseConfigXMLHandler reader(&m_databaseConfig);
        rc = reader.Load(location);
    }
    if (rc != 0)
        m_databaseConfig.Clear();
    return rc;
}

int32_t VeskLayoutAppImpl::IsSingleSignOnEntry() {
    int32_t flag = 0;
    if (const ZTDatabaseConfigSection *entry = m_databaseConfig.FindSection(m_databaseConfig.GetCurrentName()))
        entry->GetBool(ZTWString(u"db-auth-sso"), flag, 0);
    return flag;
}

int32_t VeskLayoutAppImpl::AutoLogin() {
    if (IsLoggedIn() || m_factory)
        return 0;
    ZTWString user, password;
    if (m_config) {
        m_config->m_section = "General";
        user = Unscrambled(*m_config, "DBUser");
        password = Unscrambled(*m_config, "DBPassword");
    }
    if (user.IsEmpty() || password.IsEmpty())
        return 0;
    int32_t singleSignOn = 0;
    int32_t rc = LoadDatabaseConfig();
    if (rc == 0) {
        rc = CreateDataModelFactory();
        if (rc == 0)
            rc = DataBaseMgr(m_factory).PrepareLogin(&m_databaseConfig, m_config);
        if (rc == 0)
            singleSignOn = IsSingleSignOnEntry();
        // The factory stays even when making its managers failed.
        if (m_factory)
            ZTDiscard(DeleteDataModelFactory(), "deleting the factory always succeeds");
    }
    // Only a configuration that allows single sign-on uses the remembered credentials.
    if (singleSignOn)
        return Login(&user, &password, 0, nullptr);
    return rc;
}

void VeskLayoutAppImpl::StoreDialogCredentials() {
    ZTString user, password;
    if (IsSingleSignOnEntry()) {
        ZTWString plainUser, plainPassword;
        DataBaseMgr session(m_factory);
        session.GetUserName(plainUser);
        session.GetPassword(plainPassword);
        if (!Scrambled(plainUser, user))
            user = ZTString();
        if (user.GetLength() == 0 || !Scrambled(plainPassword, password)) {
            user = ZTString();
            password = ZTString();
        }
    }
    if (!m_config)
        return;
    // Without single sign-on the stored credentials are erased.
    m_config->m_section = "General";
    ZTDiscard(m_config->SetString("DBUser", user.GetText() ? user.GetText() : ""),
              "an INI that cannot be written only loses the remembered login");
    ZTDiscard(m_config->SetString("DBPassword", password.GetText() ? password.GetText() : ""),
              "an INI that cannot be written only loses the remembered login");
}

// --- login -----------------------------------------------------------------------------------

class VeskLayoutAppImpl::LoginProgress {
public:
    LoginProgress(ZTNotify *notifier, int32_t modules) : m_notifier(notifier), m_modules(modules) {}
    ~LoginProgress() { Finish(); }
    LoginProgress(const LoginProgress &) = delete;
    LoginProgress &operator=(const LoginProgress &) = delete;

    void Start() {
        if (!m_notifier || m_started)
            return;
        m_started = true;
        m_notifier->SetHostBarFlag(0);
        m_notifier->Begin(0);
        Step();
    }
    void Step() {
        if (!m_notifier || !m_started)
            return;
        m_text = GetTextById(kTextLoginProgress);
        const double percentage = 100.0 * m_steps / (m_modules + 12);
        ZTDiscard(m_notifier->Update(ZTWideToString(m_text, 0).GetText(), static_cast<int16_t>(percentage)),
                  "the login cannot be cancelled half-way");
        m_steps += 1.0;
    }
    void Finish() {
        if (m_notifier && m_started)
            m_notifier->End();
        m_started = false;
    }

private:
    ZTNotify *m_notifier;
    int32_t m_modules;
    bool m_started = false;
    double m_steps = 1.0;
    ZTWString m_text;
};

int32_t VeskLayoutAppImpl::Login(const ZTWString *user, const ZTWString *password, int32_t option,
                                 const ZTWString *configuration) {
    const int32_t previous = SetBusy(1);
    m_sessionRecord = eprData();
    ZTWString location;
    if (ModConfigPtr configModule; configModule)
        if (const ConfigData *settings = configModule->GetConfigData())
            location = ConfigurationLocation(*settings);
    int32_t rc = 0;
    if (m_databaseConfig.GetSectionCount() == 0) {
        rc = LoadDatabaseConfig();
        // Reading the configuration read the settings too.
        if (ModConfigPtr configModule; configModule)
            if (const ConfigData *settings = configModule->GetConfigData())
                location = ConfigurationLocation(*settings);
        if (rc == 0 && m_databaseConfig.GetSectionCount() == 0 && !location.IsEmpty()) {
            ZTWString text;
            const ZTWString file = ConfigurationFileText(location);
            text.Format(GetTextById(kTextConfigurationCreated).GetText(), file.GetText());
            ZTDiscard(IxModalAlert(text, IxAlertOk, 2, IxAlertOk), "an alert with only OK has no choice to look at");
        }
    }
    if (m_factory) {
        rc = Logout();
        ZTDiscard(SetBusy(previous),
                  "the logout's result is what the caller gets; the previous busy state is not needed");
        return rc;
    }
    int32_t versionShown = 0;
    LoginProgress progress(GetProgressNotifier(), ModuleCount());
    ZTKeyArr clusters;
    rc = RunLogin(user, password, option, configuration, versionShown);
    if (rc == 0 && m_factory && DataBaseMgr(m_factory).GetSessionSQLAccess()) {
        WebServiceMgr(m_factory).SetConfigServerURL(IsServerAddress(location) ? ZTWideToString(location, 0)
                                                                              : ZTString());
        rc = ReadSessionData(progress, clusters, versionShown);
    }
    progress.Finish();
    bool connected = false;
    if (m_factory) {
        DataBaseMgr session(m_factory);
        session.ReleaseLoginHelper();
        connected = session.GetSessionSQLAccess() != nullptr;
    }
    if (rc != 0 || !connected) {
        if (rc != 0 && !versionShown)
            IxErrorAlert(rc);
        // Unattended the caller gets the login's own code; interactively it has been shown here,
        // and the caller hears of the logout. The logout's own database work must not take the
        // failure's detail (the peer it names) from the caller who reports it.
        ZTString detail, context;
        SubErrHand *handler = rc != 0 ? SubErrHand::GetInstance() : nullptr;
        if (handler) {
            ZTDiscard(handler->GetErrorText(rc, detail), "an empty detail is kept as empty");
            ZTDiscard(handler->GetErrorContext(rc, context), "an empty context is kept as empty");
        }
        const int32_t out = Logout();
        if (handler && (detail.GetLength() > 0 || context.GetLength() > 0)) {
            handler->SetErrorText(detail, rc);
            handler->SetErrorContext(context, rc);
        }
        if (!m_automationMode)
            rc = out;
    }
    ZTDiscard(SetBusy(previous), "the previous busy state is not needed");
    return rc;
}

int32_t VeskLayoutAppImpl::RunLogin(const ZTWString *user, const ZTWString *password, int32_t option,
                                    const ZTWString *configuration, int32_t &) {
    int32_t rc = CreateDataModelFactory();
    if (rc)
        return rc;
    DataBaseMgr session(m_factory);
    if ((rc = session.PrepareLogin(&m_databaseConfig, m_config)) != 0)
        return rc;
    if (configuration && !configuration->IsEmpty()) {
        LBArray2 names;
        session.GetConfigurationNames(names);
        if (names.FindText(*configuration) < 0) {
            if (SubErrHand *handler = SubErrHand::GetInstance())
                handler->SetErrorText(ZTWideToString(*configuration, 0), VESKNGERR_DB_CONFIG_NOT_FOUND);
            return VESKNGERR_DB_CONFIG_NOT_FOUND;
        }
        session.SelectConfiguration(*configuration);
    }
    if (user && password)
        return session.Login(*user, *password, 2, option);
    // Without credentials the login dialog asks for them; without one nothing happens.
    ModVeskLayoutAppUIPtr ui;
    if (!ui || !ui->ShowLoginDialog(m_config, &m_databaseConfig))
        return 0;
    StoreDialogCredentials();
    return 0;
}

int32_t VeskLayoutAppImpl::ReadSessionData(LoginProgress &progress, ZTKeyArr &clusters, int32_t &versionShown) {
    const int32_t modules = ModuleCount();
    progress.Start();
    ZTWConfig *central = nullptr;
    int32_t rc = ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0);
    if (rc != 0)
        return rc;
    if ((rc = SelectCluster(clusters)) != 0)
        return rc;
    CentralConfig configuration(m_factory);
    // The web services speak the user's language, except in the Dunka edition.
    if (!configuration.IsCustomer(kDunkaEdition)) {
        AppTxtHand *texts = GetApplicationTextHandler();
        if ((rc = ClientWebServiceConnectMgr(m_factory).SetLocale(texts ? texts->GetLanguage() : AppLanguageEnglish)) !=
            0)
            return rc;
    }
    if ((rc = PosFontMapMgr(m_factory).LoadPositionFontMap()) != 0)
        return rc;
    progress.Step();
    if ((rc = HierarchyMgr(m_factory).LoadHierarchiesOfType(1, 3, 0)) != 0)
        return rc;
    progress.Step();
    progress.Step();
    m_loggedIn = 1;
    // The document checks: the service's entries, then the user's named selections of them.
    AppTxtHand *texts = GetApplicationTextHandler();
    DocumentCheckConfigMgr checks(m_factory);
    if ((rc = checks.LoadEntries()) != 0)
        return rc;
    if ((rc = checks.LoadConfigurations(m_config, texts)) != 0)
        return rc;
    progress.Step();
    // The database's languages and alternative field names into the texts.
    if ((rc = LanguageMgr(m_factory).LoadTranslations(texts ? &texts->GetProvider() : nullptr)) != 0)
        return rc;
    progress.Step();
    const int16_t edition = configuration.GetCustomer();
    if ((rc = m_factory->CreateEditionManagers(ZTWString(kClientName), edition)) != 0)
        return rc;
    progress.Step();
    // Without the user's rights every check would deny (or a stale model grant): no login.
    ReadLoginUserName();
    if ((rc = ClientRightsMgr(m_factory).LoadUserRights(bnuKeyObj(m_loginUserName))) != 0)
        return rc;
    if ((rc = AutomatMgr(m_factory).LoadJobSettings(&clusters)) != 0)
        return rc;
    progress.Step();
    if ((rc = CheckDatabaseVersion()) != 0) {
        // Codes the check shows no message for (no or several dbv rows) are shown at the end,
        // so that no refused login goes unexplained.
        versionShown = rc == VESKNGERR_DBV_PRG_OLD || rc == VESKNGERR_DBV_DB_OLD || IsVersionMessage(rc);
        return rc;
    }
    progress.Step();
    if ((rc = ReadAdminSettings()) != 0)
        return rc;
    progress.Step();
    // The picture shown for an element without a thumbnail of its own.
    ZTBitMapRef placeholder;
    if (const int32_t loaded = BmpStore::Register(kDefaultThumbnailBitmap, placeholder))
        IxErrorAlert(loaded);
    else
        ThumbnailMgr(m_factory).SetDefaultThumbnail(placeholder);
    // The manager holds its own count; this one was only the way there.
    placeholder.Release();
    placeholder.Detach();
    progress.Step();
    CheckConflictExtensions();
    IxModuleManager *manager = Modules();
    for (int32_t i = 0; manager && i < modules && i < manager->GetCount(); ++i) {
        progress.Step();
        if (ModVeskLayoutBase *module = ModuleAt(manager, i))
            if ((rc = module->ReadConfiguration()) != 0)
                return rc;
    }
    ReadLoginUserName();
    if ((rc = ClientBnuMgr(m_factory).SetLastLoginDate(bnuKeyObj(m_loginUserName))) != 0)
        return rc;
    m_sessionRecord.epraidi = kApplicationId;
    m_sessionRecord.eprbezc = ZTWString(kClientName);
    m_sessionRecord.eprverc = ZTWString(kVersionText);
    ZTString host;
    if ((rc = ZTGetLocalHostName(host)) != 0)
        return rc;
    return WriteSessionRecord(1, host);
}

int32_t VeskLayoutAppImpl::SelectCluster(ZTKeyArr &clusters) {
    ZTWConfig *central = nullptr;
    int32_t rc = ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0);
    if (rc != 0 || !central)
        return rc;
    central->SetSectionA("Admin", 0);
    int32_t useCluster = 0;
    central->GetBool("UseCluster", useCluster, 0);
    clusters.SetSorted(1);
    if (useCluster) {
        ZTWString user;
        DataBaseMgr(m_factory).GetUserName(user);
        ZTObjArr keys;
        if ((rc = ClientCluMgr(m_factory).KeysForUser(bnuKeyObj(user), keys)) != 0)
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if ((rc = clusters.Add(static_cast<const cltKeyObj *>(keys.GetAt(i))->cltkeyi)) != 0)
                return rc;
    }
    ClientCentralConfigMgr(m_factory).SetCluster(useCluster && clusters.GetCount() > 0 ? clusters.GetAt(0) : 0);
    return 0;
}

void VeskLayoutAppImpl::CheckConflictExtensions() {
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0)) {
        IxErrorAlert(rc);
        return;
    }
    if (!central)
        return;
    // The sub-section lists the names under its own name; each name is a key of the sub-section.
    central->SetSectionA("ConflictExt", 0);
    ZTWString list;
    central->GetString("ConflictExt", list, u"");
    ZTWString loaded;
    for (const std::u16string &name : TabList(list)) {
        ZTString entry;
        central->GetStringA(ZTWString(name.c_str(), static_cast<int32_t>(name.size())), entry, 0, "");
        int32_t plugInId = 0, number = 0;
        ZTString text;
        if (!ParseDollarTriple(entry, plugInId, number, text) ||
            !IxUtils::IsHostPlugInLoaded(static_cast<uint32_t>(plugInId)))
            continue;
        if (!loaded.IsEmpty())
            loaded += u", ";
        loaded += ZTStringToWide(text, 0);
    }
    if (loaded.IsEmpty())
        return;
    ZTWString message;
    // In a wide format "%s" takes wide text.
    message.Format(GetTextById(kTextConflictingPlugIns).GetText(), loaded.GetText());
    ZTDiscard(IxModalAlert(message, IxAlertOk, 2, IxAlertOk), "an alert with only OK has no choice to look at");
}

int32_t VeskLayoutAppImpl::CheckDatabaseVersion() {
    // The manager writes the database's values into the members on a mismatch.
    const int32_t rc =
        ClientDbvMgr(m_factory).CheckVersion(ZTWString(kVersionText), m_productCode, m_major, m_minor, m_build);
    ZTWString text;
    if (rc == VESKNGERR_DBV_PRG_OLD || rc == VESKNGERR_DBV_DB_OLD) {
        const ZTWString format = GetTextById(rc == VESKNGERR_DBV_PRG_OLD ? kTextProgramTooOld : kTextDatabaseTooOld);
        text.Format(format.GetText(), m_major, m_minor);
        ZTDiscard(IxModalAlert(text, IxAlertOk, 2, IxAlertOk), "an alert with only OK has no choice to look at");
    } else if (IsVersionMessage(rc)) {
        IxErrorAlert(rc);
    }
    return rc;
}

// --- administration settings ---------------------------------------------------------------

int32_t VeskLayoutAppImpl::ReadAdminSettings() {
    for (;;) {
        const int32_t failure = ApplyAdminSettings();
        if (failure == 0) {
            ReadLoginUserName();
            return 0;
        }
        const int32_t rc = AnswerAdminSettingsFailure(failure);
        // Unattended nothing corrects the settings between passes: a pass run again would fail the
        // same way for ever.
        if (m_automationMode || (rc != 0 && rc != VESKNGERR_VFS_CACHE_DIR_NOTFOUND))
            return rc;
    }
}

int32_t VeskLayoutAppImpl::AnswerAdminSettingsFailure(int32_t failure) {
    // Unattended, nobody can correct the settings: a dialog would wait for ever. The login ends
    // with the failure, which it reports.
    if (m_automationMode)
        return failure;
    IxErrorAlert(failure);
    ModConfigPtr configModule;
    ConfigData *settings = configModule ? configModule->LoadSettings(m_config, &m_databaseConfig) : nullptr;
    if (!settings)
        return ZTErr::FCH_NO_CONFIG;
    ModVeskLayoutAppUIPtr ui;
    if (!ui || !ui->ShowSettingsDialog(settings))
        return ZTErr::FILE_DIRNOTF;
    if (settings->CachePath.GetPartCount() == 0 || settings->FileAccessIndex < 0)
        return ZTErr::FCH_NOCACHEDIR;
    return configModule->SaveSettings(m_config, &m_databaseConfig);
}

void VeskLayoutAppImpl::ReleaseAdminObjects() {
    delete m_fileManager;
    m_fileManager = nullptr;
    m_pictureConnector.reset();
    m_fileCache.reset();
    m_thumbStore.reset();
}

int32_t VeskLayoutAppImpl::ApplyAdminSettings() {
    ModConfigPtr configModule;
    ConfigData *settings = configModule ? configModule->GetConfigData() : nullptr;
    ZTWPath folder;
    if (settings && settings->CachePath.GetPartCount() > 0) {
        folder = settings->CachePath;
    } else {
        // Not the shared temporary folder, where fixed names ("ZTThumbs", "Vesk") could be
        // planted by another user: the user's own local application data.
        if (folder.SetLocalAppDataFolder() == 0)
            folder.InsertPart(ZTWString(u"zentavia"), INT_MAX);
        else
            folder.Clear();
    }

    // The thumbnail store below the folder.
    m_thumbStore.reset(CreateThumbStore());
    if (!m_thumbStore)
        return ZTErr::ALLOCERR;
    int32_t rc = m_thumbStore->SetFolder(folder);
    if (rc == 0)
        rc = m_thumbStore->ReadIndex();
    if (rc != 0)
        return rc;

    // The local file cache below the folder.
    m_fileCache = std::make_unique<ZTWFileCache>(m_config);
    ZTWPath root(folder);
    root.InsertPart(ZTWString(u"Vesk"), INT_MAX);
    root.InsertPart(ZTWString(u"VeskTemp"), INT_MAX);
    if (settings)
        m_cacheLimit = settings->KeepCache;
    rc = m_fileCache->Setup(root, kFileCacheMarks, kFileCacheMarks);
    if (rc != 0)
        return rc;
    m_fileCache->SetLimit(m_cacheLimit);

    ZTWConfig *central = nullptr;
    if ((rc = ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0)) != 0)
        return rc;
    ZTWString connector(u"default");
    if (central) {
        central->SetSectionA("Admin", 0);
        int32_t compact = 0, compression = 0, undefinedIsImage = 1;
        central->GetBool("BlobCompact", compact, 0);
        central->GetBool("BlobCompression", compression, 0);
        central->GetBool("UndefBoxIsImage", undefinedIsImage, 1);
        SetBlobCompact(compact);
        SetBlobCompression(compression);
        IxLayObj::SetUndefBoxIsImage(undefinedIsImage);
        central->SetSectionA("Images", 0);
        central->GetString("Connector", connector, u"default");
    }
    // The Java VM's class path for this version, for the picture connector's bridge.
    m_jniConfigurator = std::make_unique<vesk::JniConfigurator>(ZTWString(kVersionText));
    m_pictureConnector.reset(
        CreatePictureConnector(connector, this, m_factory, ZTWString(kVersionText), m_jniConfigurator.get()));
    if (!m_pictureConnector)
        return ZTErr::ALLOCERR;
    if ((rc = m_pictureConnector->Configure(central)) != 0)
        return rc;
    m_pictureConnector->Start();

    // The Dunka picture connector reads its images through its own file server client.
    delete m_fileManager;
    m_fileManager = nullptr;
    if (ModPictPtr pictures; pictures && pictures->IsDunkaConnector()) {
        auto *dunka = new DunkaFileManager;
        if (dunka && m_config) {
            m_config->m_section = "Images";
            m_config->GetBool("CacheOriginalImages", dunka->m_cacheOriginalImages, 0);
        }
        m_fileManager = dunka;
    } else {
        m_fileManager = new FileManager;
    }
    if (!m_fileManager)
        return ZTErr::ALLOCERR;
    DataBaseMgr session(m_factory);
    ZTWString user, password;
    session.GetUserName(user);
    session.GetPassword(password);
    FileManagerParam param;
    m_fileManager->GetParam(param);
    rc = param.Read(user, password, central, m_config, &m_databaseConfig, m_fileStoreName);
    // The recovered documents still wait for the user's choice: the cache keeps their local files.
    if (ModDokuUIPtr documents; rc == 0 && documents) {
        for (int32_t i = 0; i < documents->GetRecoveredDocumentCount(); ++i) {
            const DocParam *entry = documents->GetRecoveredDocument(i);
            if (!entry)
                continue;
            if (entry->_nDvfKey != 0)
                m_fileManager->ProtectDocument(entry->_nDvfKey, 1);
            else
                m_fileManager->ProtectTemplate(entry->_nVgbKey, 1);
        }
    }
    if (rc == 0)
        rc = m_fileManager->Initialize(param, GetProgressNotifier(), SubErrHand::GetInstance());
    if (rc != 0)
        return rc;
    m_pictureConnector->SetFileManager(m_fileManager);
    DocumentFileMgr documents(m_factory);
    documents.SetFileManager(m_fileManager);
    documents.SetTempCache(m_fileCache.get());

    delete m_restService;
    m_restService = new RestWebService;
    if (!m_restService)
        return ZTErr::ALLOCERR;
    ZTString services;
    session.GetServiceUrl(services);
    // Without a services address the server offers no REST side to check the user against.
    if (services.IsEmpty())
        return 0;
    rc = m_restService->Connect(services);
    if (rc == 0)
        rc = m_restService->ValidateAccess(user, password);
    return rc;
}

// --- logout and session record ---------------------------------------------------------------

int32_t VeskLayoutAppImpl::WriteSessionRecord(int32_t insert, const ZTString &host) {
    DataBaseMgr session(m_factory);
    ZTDatum now;
    int32_t rc = session.GetServerDateTime(now);
    if (rc)
        return rc;
    if (insert)
        m_sessionRecord.eprlgdd = now;
    m_sessionRecord.eprupdd = now;
    m_sessionRecord.eprurlc = ZTStringToWide(host, 0);
    ClientEprMgr records(m_factory);
    rc = insert ? ZTErr::SQL_NOUPD : records.Update(m_sessionRecord);
    if (rc == ZTErr::SQL_NOUPD)
        rc = records.Insert(m_sessionRecord);
    if (rc == 0)
        m_lastRecordWrite = NowSeconds();
    return rc;
}

int32_t VeskLayoutAppImpl::Logout() {
    int32_t rc = 0;
    if (m_factory && DataBaseMgr(m_factory).IsLoggedIn()) {
        // A record with a made-up host name would be wrong: without the name it stays as it is.
        ZTString host;
        rc = ZTGetLocalHostName(host);
        if (rc == 0) {
            m_sessionRecord.eprrfgs = 1;
            m_sessionRecord.eprvf1c = ZTWString(u"Logout");
            if (const int32_t written = WriteSessionRecord(0, host))
                IxErrorAlert(written);
        }
        m_sessionRecord = eprData();
        if (!CentralConfig(m_factory).IsCustomer(kDunkaEdition))
            ClientWebServiceConnectMgr(m_factory).Logout();
        // The session goes in any case: every module forgets what it held of it, whatever an
        // earlier one did, and no logged-in flag outlives it.
        m_loggedIn = 0;
        m_fileStoreName = ZTWString();
        IxModuleManager *manager = Modules();
        for (int32_t i = 0; manager && i < manager->GetCount(); ++i)
            if (ModVeskLayoutBase *module = ModuleAt(manager, i))
                module->Logout();
        if (const int32_t out = DataBaseMgr(m_factory).Logout())
            IxErrorAlert(out);
    }
    ZTDiscard(ReleaseSession(), "logout goes on; the database logout's error has been shown");
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}

int32_t VeskLayoutAppImpl::SessionHeartbeat() {
    if (!m_factory || m_sessionRecord.eprkeyi == 0)
        return 0;
    if (NowSeconds() - m_lastRecordWrite < kHeartbeatSeconds)
        return 0;
    ZTString host;
    if (const int32_t rc = ZTGetLocalHostName(host))
        return rc;
    return WriteSessionRecord(0, host);
}

// --- what the web services log in with ---------------------------------------------------------

// One text of the session's login, read through the session manager.
template <class Text> Text VeskLayoutAppImpl::WebServiceLogin::Read(void (DataBaseMgr::*get)(Text &)) {
    Text out;
    DataBaseMgr session(m_app.m_factory);
    (session.*get)(out);
    return out;
}

ZTWString VeskLayoutAppImpl::WebServiceLogin::GetUserName() {
    return Read(&DataBaseMgr::GetUserName);
}

ZTWString VeskLayoutAppImpl::WebServiceLogin::GetPassword() {
    return Read(&DataBaseMgr::GetPassword);
}

ZTWString VeskLayoutAppImpl::WebServiceLogin::GetConfigName() {
    return Read(&DataBaseMgr::GetConfigurationName);
}

ZTString VeskLayoutAppImpl::WebServiceLogin::GetServicesURL() {
    return Read(&DataBaseMgr::GetServiceUrl);
}

bool VeskLayoutAppImpl::WebServiceLogin::GetCentralServicesURL(ZTString &out) {
    out = ZTString();
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(m_app.m_factory).GetSection("VESK", central, 0) != 0 || !central)
        return false;
    central->SetSectionA("ServicesRegistry", 0);
    central->GetStringA("ServicesURL", out, 0, "");
    return true;
}
