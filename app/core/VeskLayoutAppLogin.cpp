#include "app/core/VeskLayoutAppImpl.h"

#include "app/core/AppTxtHand.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTObjectBlob.h"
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

#include <cstdlib>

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
    delete m_fileManager;
    m_fileManager = nullptr;
    ZTDiscard(DeleteDataModelFactory(), "the session goes whether or not the factory had anything to release");
    ReadLoginUserName();
    return 0;
}

void VeskLayoutAppImpl::ReadLoginUserName() {
    m_loginUserName = ZTWString();
    if (m_factory)
        DataBaseMgr(m_factory).GetUserName(m_loginUserName);
}

// --- login -----------------------------------------------------------------------------------

int32_t VeskLayoutAppImpl::Login(const ZTWString *user, const ZTWString *password, int32_t option,
                                 const ZTWString *configuration) {
    const int32_t previous = SetBusy(1);
    m_sessionRecord = eprData();
    int32_t rc = 0;
    if (m_factory) {
        rc = Logout();
        ZTDiscard(SetBusy(previous),
                  "the logout's result is what the caller gets; the previous busy state is not needed");
        return rc;
    }
    int32_t versionShown = 0;
    rc = RunLogin(user, password, option, configuration, versionShown);
    bool connected = false;
    if (m_factory) {
        DataBaseMgr session(m_factory);
        session.ReleaseLoginHelper();
        connected = session.GetSessionSQLAccess() != nullptr;
    }
    if (rc != 0 || !connected) {
        if (rc != 0 && !versionShown)
            IxErrorAlert(rc);
        const int32_t logout = Logout();
        if (!m_automationMode)
            rc = logout;
    }
    ZTDiscard(SetBusy(previous), "the previous busy state is not needed");
    return rc;
}

int32_t VeskLayoutAppImpl::RunLogin(const ZTWString *user, const ZTWString *password, int32_t option,
                                    const ZTWString *configuration, int32_t &versionShown) {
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
    // Without credentials the login dialog asks for them; until it exists nothing happens.
    if (!user || !password)
        return 0;
    if ((rc = session.Login(*user, *password, 2, option)) != 0)
        return rc;
    if (!session.GetSessionSQLAccess())
        return 0;

    ZTWConfig *central = nullptr;
    if ((rc = ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0)) != 0)
        return rc;
    if ((rc = SelectCluster()) != 0)
        return rc;
    m_loggedIn = 1;
    // The document checks: the service's entries, then the user's named selections of them.
    AppTxtHand *texts = GetApplicationTextHandler();
    DocumentCheckConfigMgr checks(m_factory);
    if ((rc = checks.LoadEntries()) != 0)
        return rc;
    if ((rc = checks.LoadConfigurations(m_config, texts)) != 0)
        return rc;
    // The database's languages and alternative field names into the texts.
    if ((rc = LanguageMgr(m_factory).LoadTranslations(texts ? &texts->GetProvider() : nullptr)) != 0)
        return rc;
    const int16_t edition = CentralConfig(m_factory).GetCustomer();
    if ((rc = m_factory->CreateEditionManagers(ZTWString(kClientName), edition)) != 0)
        return rc;
    // Without the user's rights every check would deny (or a stale model grant): no login.
    ReadLoginUserName();
    if ((rc = ClientRightsMgr(m_factory).LoadUserRights(bnuKeyObj(m_loginUserName))) != 0)
        return rc;
    if ((rc = CheckDatabaseVersion()) != 0) {
        // Codes the check shows no message for (no or several dbv rows) are shown at the end,
        // so that no refused login goes unexplained.
        versionShown = rc == VESKNGERR_DBV_PRG_OLD || rc == VESKNGERR_DBV_DB_OLD || IsVersionMessage(rc);
        return rc;
    }
    if ((rc = ReadAdminSettings()) != 0)
        return rc;
    ReadLoginUserName();
    if ((rc = ClientBnuMgr(m_factory).SetLastLoginDate(bnuKeyObj(m_loginUserName))) != 0)
        return rc;
    m_sessionRecord.epraidi = kApplicationId;
    m_sessionRecord.eprbezc = ZTWString(kClientName);
    m_sessionRecord.eprverc = ZTWString(kVersionText);
    return WriteSessionRecord(1);
}

int32_t VeskLayoutAppImpl::SelectCluster() {
    ZTWConfig *central = nullptr;
    int32_t rc = ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0);
    if (rc != 0 || !central)
        return rc;
    central->SetSectionA("Admin", 0);
    int32_t useCluster = 0;
    central->GetBool("UseCluster", useCluster, 0);
    int32_t cluster = 0;
    if (useCluster) {
        ZTWString user;
        DataBaseMgr(m_factory).GetUserName(user);
        ZTObjArr keys;
        if ((rc = ClientCluMgr(m_factory).KeysForUser(bnuKeyObj(user), keys)) != 0)
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const int32_t key = static_cast<const cltKeyObj *>(keys.GetAt(i))->cltkeyi;
            if (i == 0 || key < cluster)
                cluster = key;
        }
    }
    ClientCentralConfigMgr(m_factory).SetCluster(cluster);
    return 0;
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
    const int32_t rc = ApplyAdminSettings();
    if (rc == 0) {
        ReadLoginUserName();
        return 0;
    }
    IxErrorAlert(rc);
    // The settings dialog that would let the user correct the folders comes with the
    // configuration module; without it the pass is not repeated.
    return ZTErr::FCH_NO_CONFIG;
}

int32_t VeskLayoutAppImpl::ApplyAdminSettings() {
    ZTWConfig *central = nullptr;
    int32_t rc = ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0);
    if (rc != 0)
        return rc;
    if (central) {
        central->SetSectionA("Admin", 0);
        int32_t compression = 0;
        central->GetBool("BlobCompression", compression, 0);
        SetBlobCompression(compression);
    }

    // The Dunka edition reads its images through its own file server client.
    delete m_fileManager;
    m_fileManager = nullptr;
    if (CentralConfig(m_factory).IsCustomer(kDunkaEdition)) {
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
    if (rc == 0)
        rc = m_fileManager->Initialize(param, nullptr, SubErrHand::GetInstance());
    if (rc != 0)
        return rc;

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

int32_t VeskLayoutAppImpl::WriteSessionRecord(int32_t insert) {
    DataBaseMgr session(m_factory);
    ZTDatum now;
    int32_t rc = session.GetServerDateTime(now);
    if (rc)
        return rc;
    ZTString host;
    if ((rc = ZTGetLocalHostName(host)) != 0)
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
    if (m_factory && DataBaseMgr(m_factory).IsLoggedIn()) {
        // Only a session that wrote its record marks it; a login that failed before has none.
        if (m_sessionRecord.eprkeyi != 0) {
            m_sessionRecord.eprrfgs = 1;
            m_sessionRecord.eprvf1c = ZTWString(u"Logout");
            if (const int32_t written = WriteSessionRecord(0))
                IxErrorAlert(written);
        }
        m_sessionRecord = eprData();
        if (!CentralConfig(m_factory).IsCustomer(kDunkaEdition))
            ClientWebServiceConnectMgr(m_factory).Logout();
        m_loggedIn = 0;
        m_fileStoreName = ZTWString();
        if (const int32_t out = DataBaseMgr(m_factory).Logout())
            IxErrorAlert(out);
    }
    ZTDiscard(ReleaseSession(), "logout goes on; the database logout's error has been shown");
    return 0;
}

int32_t VeskLayoutAppImpl::SessionHeartbeat() {
    if (!m_factory || m_sessionRecord.eprkeyi == 0)
        return 0;
    if (NowSeconds() - m_lastRecordWrite < kHeartbeatSeconds)
        return 0;
    return WriteSessionRecord(0);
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

// --- unattended login ------------------------------------------------------------------------

// The login with the INI's stored credentials comes with the login's own work; until then nobody
// is logged in unattended.
int32_t VeskLayoutAppImpl::AutoLogin() {
    return 0;
}
