#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModAutomatOldUI.h"
#include "app/core/AppErrHand.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModAutomatOldUIPtr.h"
#include "app/core/ModConfigPtr.h"
#include "base/core/container/ZTWStrArr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTTickCount.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWPath.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxUtils.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutomatLogLine.h"
#include "modules/automation/AutomatLogPath.h"
#include "modules/automation/AutomatSettingsDump.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

namespace {

constexpr const char *kTextQuit = " Quit the Automat %ls";
constexpr const char *kTextLogout = " User log-out";
constexpr const char *kTextLogin = " User %ls log-in to the database";
constexpr const char *kTextAutoStart = " Automatic start of the Automat XTension";
constexpr const char *kTextNoUser =
    " No user to log in with: the setting User of the Automat Settings is empty and no stored single sign-on "
    "user logged in";

// "%ls" of the texts, filled with one wide text, which keeps every character.
ZTWString WithText(const char *format, const ZTWString &text) {
    const char *at = std::strstr(format, "%ls");
    if (!at)
        return ZTStringToWide(format, ZTCodePageWestern);
    ZTWString out = ZTStringToWide(ZTString(std::string(format, at).c_str()), ZTCodePageWestern);
    out.Append(text);
    out.Append(ZTStringToWide(at + 3, ZTCodePageWestern));
    return out;
}

// Unattended, an automation that cannot start has nothing to wait for: the host quits with a
// failure status, so that whoever started it sees the failure, not a host idling for ever.
void QuitUnattendedStart() {
    ZTDiscard(IxUtils::QuitApplicationFailed(), "a quit receiver may keep the host; the log says why");
}

} // namespace

ModAutomatOld::ModAutomatOld() : ModVeskLayoutBase(kModuleId) {}

ModAutomatOld::~ModAutomatOld() {
    ClearVariantPdfLists();
}

ModVeskLayoutBase *MakeModAutomatOld() {
    return new (std::nothrow) ModAutomatOld;
}

uint32_t ModAutomatOld::Now() const {
    return ZTTickCount();
}

DataModelFactory *ModAutomatOld::GetDataModelFactory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModAutomatOld::IsAutomationMode() const {
    IModuleApp *app = GetApp();
    return app ? app->GetAutomationMode() : 0;
}

int32_t ModAutomatOld::LateStart() {
    return settings.AutoStart ? AutoLogin() : 0;
}

int32_t ModAutomatOld::PrepareQuit() {
    if (!IsAutomationMode())
        return 0;
    LogText(WithText(kTextQuit, settings.Name), 2, 1);
    HandBackJobInHand();
    if (IModuleApp *app = GetApp())
        SaveWindowSettings(app->GetConfig());
    return 0;
}

void ModAutomatOld::Logout() {
    if (!IsAutomationMode())
        return;
    HandBackJobInHand();
    ZTDiscard(Stop(), "stopping always succeeds");
    Log(kTextLogout, 2, 1);
    if (IModuleApp *app = GetApp())
        SaveWindowSettings(app->GetConfig());
}

void ModAutomatOld::LoadWindowSettings(ConfigW *ini) {
    if (!ini || !IsAutomationMode())
        return;
    settings.Read(*ini);
    _nPackageSize = settings.JobsPerPackage;
    ini->m_section = "Automat Settings";
    int32_t shutDown = 0;
    ini->GetLong("ServerShutDownAfterJobs", shutDown, 0);
    _nShutDownAfterJobs = shutDown;
}

void ModAutomatOld::SaveWindowSettings(ConfigW *ini) {
    if (!ini || !IsAutomationMode())
        return;
    IModuleApp *app = GetApp();
    // A secret that cannot be scrambled keeps its stored value; the scrambler's code is logged.
    if (const int32_t rc = settings.Write(app ? app->GetDataModelFactory() : nullptr, *ini))
        LogError(rc, 1, 1, 0);
}

int32_t ModAutomatOld::ReadConfig() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    ZTWString user;
    if (factory)
        DataBaseMgr(factory).GetUserName(user);
    int32_t rc = ReadCentralSettings();
    if (rc == 0 && IsAutomationMode()) {
        RefreshPalettes();
        if (app && app->GetConfig())
            LoadWindowSettings(app->GetConfig());
        rc = OpenLogFile();
        if (rc == 0) {
            LogText(WithText(kTextLogin, user), 2, 1);
            if (!_bCycleActive && settings.AutoStart) {
                Log(kTextAutoStart, 2, 1);
                ZTDiscard(Start(), "a failed start has ended its job and been logged");
            }
        } else {
            LogError(rc, 1, 1, 0);
            IxErrorAlert(rc);
            QuitUnattendedStart();
        }
    } else if (rc != 0 && IsAutomationMode()) {
        LogError(rc, 1, 1, 0);
        IxErrorAlert(rc);
        QuitUnattendedStart();
    }
    return 0;
}

int32_t ModAutomatOld::ReadCentralSettings() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    int32_t rc = settings.ReadCentral(factory);
    if (rc == 0) {
        ZTWConfig *central = nullptr;
        if (!factory)
            rc = 0;
        else
            rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
        if (rc == 0 && central) {
            central->SetSectionA("Document", 0);
            central->GetLong("ThumbnailSize", ThumbnailSize, 100);
            central->GetLong("ThumbnailDPI", ThumbnailDPI, 72);
            central->GetLong("DocPreviewSize", DocPreviewSize, 1024);
            central->GetLong("DocPreviewDPI", DocPreviewDPI, 200);
            if (ThumbnailSize <= 0)
                ThumbnailSize = 100;
            if (DocPreviewSize <= 0)
                DocPreviewSize = 1024;
            central->GetShort("ImageDocReimported", ImageDocReimported, 0);
            central->SetSectionA("Admin", 0);
            central->GetBool("UseCluster", UseCluster, 0);
            central->SetSectionA("Images", 0);
            central->GetBool("BulkloadAssetsOnDocumentOpen", BulkloadAssetsOnDocumentOpen, 1);
            central->SetSectionA("Automat", 0);
            central->GetShort("CorrectionDocJpgResolution", CorrectionDocJpgResolution, 0);
            if (CorrectionDocJpgResolution < 72)
                CorrectionDocJpgResolution = 300;
            // The offline group wins while it holds anything; older databases kept the switch
            // with the automation's keys.
            int32_t offline = 0;
            central->SetSectionA("Offline", 0);
            if (!central->GetBool("ImportDocumentIntoVFS", offline, 0)) {
                central->SetSectionA("Automat", 0);
                central->GetBool("ImportOfflineDocumentIntoVFS", offline, 0);
            }
            _bImportTranslationIntoVfs = offline != 0;
        }
    }
    loginName = ZTWString();
    clusterKeys.FreeBlock();
    if (rc == 0 && factory) {
        DataBaseMgr(factory).GetUserName(loginName);
        if (!loginName.IsEmpty() && UseCluster) {
            ZTObjArr clusters;
            rc = ClientRightsMgr(factory).GetUserClusters(ktyKeyObj(), clusters);
            for (int32_t i = 0; rc == 0 && i < clusters.GetCount(); ++i)
                if (const auto *row = dynamic_cast<const cltData *>(clusters.GetAt(i)))
                    rc = clusterKeys.AddUnique(row->cltkeyi);
        }
    }
    return rc;
}

int32_t ModAutomatOld::AutoLogin() {
    IModuleApp *app = GetApp();
    // A login already made (the application's own unattended one) stands.
    if (!app || app->IsLoggedIn())
        return 0;
    // Without a user the login can only be refused, while a stored sign-on user may still log in
    // at the first idle: the try waits for that.
    if (settings.User.IsEmpty()) {
        if (IsAutomationMode()) {
            m_awaitedLogin = 1;
            m_awaitedIdles = 0;
        }
        return 0;
    }
    const ZTWString user = ZTStringToWide(settings.User, 0);
    const ZTWString password = ZTStringToWide(settings.Password, 0);
    const int32_t rc = app->Login(&user, &password, 0, nullptr);
    if (rc == 0)
        return 0;
    const int32_t opened = OpenLogFile();
    Log(kTextAutoStart, 2, 1);
    LogError(rc, 1, 1, 0);
    RefreshPalettes();
    // The host quits only if the application's own unattended login brings no one in either.
    if (IsAutomationMode()) {
        m_awaitedLogin = 2;
        m_awaitedIdles = 0;
    }
    return opened;
}

void ModAutomatOld::CheckUnattendedLogin() {
    if (!m_awaitedLogin)
        return;
    IModuleApp *app = GetApp();
    if (!app || app->IsLoggedIn()) {
        m_awaitedLogin = 0;
        return;
    }
    // The idle receivers run in the order they were made: the application's may come after this one.
    if (++m_awaitedIdles < 2)
        return;
    const int32_t awaited = m_awaitedLogin;
    m_awaitedLogin = 0;
    if (awaited == 1) {
        const ZTWString user = ZTStringToWide(settings.User, 0);
        const ZTWString password = ZTStringToWide(settings.Password, 0);
        const int32_t rc = app->Login(&user, &password, 0, nullptr);
        if (rc == 0 && app->IsLoggedIn())
            return;
        ZTDiscard(OpenLogFile(), "without a file the lines still reach the report");
        Log(kTextAutoStart, 2, 1);
        if (rc != 0)
            LogError(rc, 1, 1, 0);
        Log(kTextNoUser, 1, 1);
        RefreshPalettes();
    }
    QuitUnattendedStart();
}

int32_t ModAutomatOld::OpenLogFile() {
    int32_t rc = 0;
    if (IsAutomationMode() && !logFileFailed) {
        ZTWPath path;
        rc = AutomatLogPath::Make(path);
        // A login in another minute starts its own dated file. Appending: a second login in the
        // same minute keeps the first one's lines.
        if (rc == 0 && !(logFile.IsOpen() && logFile.IsEqual(path)))
            rc = logFile.OpenForWriting(path, 0);
        if (rc != 0)
            logFileFailed = 1;
    }
    // The report writer then finds the file held here and keeps its lines for the palette: one
    // writer per file.
    if (rc == 0)
        if (ModAutomatOldUIPtr ui; ui)
            rc = ui->OpenLogFile();
    return rc;
}

int32_t ModAutomatOld::KeepsLogFile(const ZTWPath &path) const {
    return logFile.IsOpen() && logFile.IsEqual(path) ? 1 : 0;
}

void ModAutomatOld::Log(const ZTString &text, int32_t classMask, int32_t stamp) {
    LogText(ZTStringToWide(text, ZTCodePageWestern), classMask, stamp);
}

void ModAutomatOld::Log(const char *text, int32_t classMask, int32_t stamp) {
    Log(ZTString(text), classMask, stamp);
}

// Wide text goes into the UTF-8 file as it is: a path of any script is the path of the file.
// Whatever names or error texts it holds, one call writes one line.
void ModAutomatOld::LogText(const ZTWString &text, int32_t classMask, int32_t stamp) {
    const ZTWString line = AutomatLogLine(text);
    logFile.WriteLine(line, stamp);
    if (ModAutomatOldUIPtr ui; ui)
        ui->WriteLogText(line, classMask);
}

namespace mod_automat_old {

// The catalogue's text for a code without a message, the code put in as a decimal number.
ZTString NoTextMessage(AppErrHand &errors, int32_t code) {
    ZTString format;
    std::string text = errors.LookupText(ZTErr::ERRNOTEXT, format) == 0 ? std::string(format.GetText())
                                                                        : std::string("No errortext for error %d");
    const std::string number = std::to_string(code);
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, number);
    else
        text += " " + number;
    return ZTString(text.c_str());
}

} // namespace mod_automat_old

void ModAutomatOld::LogError(int32_t code, int32_t classMask, int32_t stamp, int32_t finish) {
    IModuleApp *app = GetApp();
    if (AppErrHand *errors = app ? app->GetErrorHandler() : nullptr) {
        ZTString message;
        if (errors->GetMessage(code, message, nullptr) == 0) {
            // A code with an empty message (a sub-system's error without its text) still names
            // itself in the log.
            if (message.IsEmpty())
                message = mod_automat_old::NoTextMessage(*errors, code);
            Log(message, classMask, stamp);
        }
    }
    if (finish)
        FinishJob(code);
}

int32_t ModAutomatOld::SetSettings(const AutoSettings &from, int32_t dump) {
    const int32_t rc = settings.Assign(from);
    if (rc == 0 && dump)
        LogSettings();
    return rc;
}

void ModAutomatOld::LogSettings() {
    AutomatSettingsDump::ConfigLines config;
    const AutomatSettingsDump::ConfigLines *withConfig = nullptr;
    if (ModConfigPtr configModule; configModule)
        if (const ConfigData *data = configModule->GetConfigData()) {
            config.cachePath = data->CachePath;
            if (const ZTWString *name =
                    data->FileAccessIndex >= 0 && data->FileAccessIndex < data->FileAccessList.GetCount()
                        ? data->FileAccessList.GetTextAt(data->FileAccessIndex)
                        : nullptr)
                config.cacheConfiguration = *name;
            const IxRgbColor &fields = data->HighlightColors[ConfigData::kFields];
            config.placeholderMode = data->HighlightModes[ConfigData::kFields];
            config.placeholderRed = fields.GetRed();
            config.placeholderGreen = fields.GetGreen();
            config.placeholderBlue = fields.GetBlue();
            const IxRgbColor &coreText = data->HighlightColors[ConfigData::kInternet];
            config.coreTextMode = data->HighlightModes[ConfigData::kInternet];
            config.coreTextRed = coreText.GetRed();
            config.coreTextGreen = coreText.GetGreen();
            config.coreTextBlue = coreText.GetBlue();
            withConfig = &config;
        }
    ZTWStrArr lines;
    // A list cut short by memory still logs what it holds.
    ZTDiscard(AutomatSettingsDump::SettingsLines(settings, withConfig, CorrectionDocJpgResolution, lines,
                                                 GetApp() ? GetApp()->GetDataModelFactory() : nullptr),
              "the lines made so far are logged");
    for (int32_t i = 0; i < lines.GetCount(); ++i)
        LogText(lines.GetAt(i), 2, 1);
}

int32_t ModAutomatOld::AutomatLogError(int32_t code, int32_t classMask, int32_t stamp, int32_t finish) {
    if (_bRunning)
        LogError(code, classMask, stamp, finish);
    return 0;
}

int32_t ModAutomatOld::AutomatLogText(const ZTWString &line, int32_t classMask, int32_t stamp) {
    if (_bRunning)
        LogText(line, classMask, stamp);
    return 0;
}

void ModAutomatOld::Post(int32_t id, int32_t dropQueued) {
    if (const int32_t rc = IxMsgUtils::PostMessage(id, dropQueued, ZTWString()))
        IxErrorAlert(rc);
}
