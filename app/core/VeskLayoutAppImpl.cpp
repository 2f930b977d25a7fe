#include "app/core/VeskLayoutAppImpl.h"

#include "app/contracts/LanguageContext.h"
#include "app/core/MessageIds.h"

#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/DocumentCheck.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleFactory.h"
#include "app/core/ModuleHooks.h"
#include "app/core/UiConfigSeam.h"
#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/IniConfigFile.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXmlParser.h"
#include "db/ZTDb.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMenuEventManager.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxNotify.h"
#include "managers/objects/plhData.h"
#include "platform/sys/Settings.h"
#include "services/soap/RestWebService.h"
#include "services/soap/ZTSoapClient.h"
#include "services/vfs/FileManager.h"

#include <cstdlib>
#include <new>

namespace vesk_layout_app_start {

// Below the user's roaming application data: the maker's folder, then the client's.
constexpr const char16_t *kIniPath = u"zentavia\\CS\\VeskCS.ini";
// The name of the INI an older installation kept in "Vesk".
constexpr const char16_t *kOldIniName = u"VeskCS.ini";

// The outputs of the language hook, which the framework does not read.
constexpr int32_t kGermanLanguageOutput = 20000;
constexpr int32_t kOtherLanguageOutput = 30000;
constexpr int32_t kLanguageOutputThree = 113;

int32_t ReadDecimal(const ZTWString &text) {
    return static_cast<int32_t>(std::strtol(ZTWideToString(text, 0).GetText(), nullptr, 10));
}

// The graphics platform of the other system has no counterpart here: starting and stopping it
// do nothing and succeed.
int32_t GraphicsPlatformStart() {
    return 0;
}

// The automation mode the installation chose: the platform setting AUTOMATION, a number.
int32_t ReadAutomationSetting() {
    const std::string value = psys::GetSetting("AUTOMATION");
    return value.empty() ? 0 : (std::atoi(value.c_str()) != 0 ? 1 : 0);
}

} // namespace vesk_layout_app_start

using namespace vesk_layout_app_start;

VeskLayoutAppImpl::VeskLayoutAppImpl() : m_databaseConfig(0), m_webServiceLogin(*this) {}

VeskLayoutAppImpl::~VeskLayoutAppImpl() {
    if (m_factory)
        ZTDiscard(Logout(), "a destructor has nobody to tell");
    delete m_restService;
    delete m_notifier;
    // What a start without its shutdown (a failed start, a test) left.
    if (m_config == m_ownConfig)
        m_config = nullptr;
    delete m_ownConfig;
    delete m_errorHandler;
    delete m_textHandler;
}

// --- start ---------------------------------------------------------------------------------

int32_t VeskLayoutAppImpl::Startup() {
    // Before any module exists: the modules' Init look at the mode.
    if (ReadAutomationSetting())
        ZTDiscard(SetAutomationMode(1), "the start does not look at the mode it replaces");
    // The host kind is already in the framework's session settings (the host side's start).

    m_textHandler = new (std::nothrow) AppTxtHand;
    if (!m_textHandler)
        return ZTErr::ALLOCERR;
    m_errorHandler = new (std::nothrow) AppErrHand(m_textHandler);
    if (!m_errorHandler)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_textHandler->LoadTextResources())
        return rc;
    // The picture interface, before the INI: every login's connector points to it.
    m_pictureInterface.reset(CreatePictureInterface(this));
    if (CreatePictureInterfaceSlot.Get() && !m_pictureInterface)
        return ZTErr::ALLOCERR;

    // The INI: moved over from an older installation when it is missing, then opened (and made).
    if (const int32_t rc = MigrateIniConfig(kIniPath, 1, nullptr, kOldIniName))
        return rc;
    int32_t error = 0;
    m_ownConfig = OpenIniConfig(kIniPath, 1, 1, &error);
    if (!m_ownConfig)
        return error ? error : ZTErr::ALLOCERR;
    m_config = m_ownConfig;

    m_config->m_section = "LogFile";
    int32_t value = 0;
    m_config->GetBool("ShowError", value, 1);
    ZTDiscard(m_errorHandler->SetShowError(value), "the start does not look at the switch it replaces");
    m_config->GetLong("MaxLineLength", value, -1);
    m_errorHandler->SetMaxLineLength(value);
    m_config->GetLong("Command", value, 0);
    IxCmdUtils::SetCommandLog(value != 0 ? 1 : 0);
    m_config->GetLong("Database", value, 0);
    ZTDb::SetTraceLevel(static_cast<uint16_t>(value));
    m_config->GetLong("WebService", value, 0);
    ZTSoapClient::SetTraceFlags(static_cast<int16_t>(value));
    m_config->GetBool("ComponentPlacement", m_componentPlacementTrace, 0);
    m_config->GetBool("Placeholders", m_placeholderTrace, 0);

    // The modules belong to the session's module manager; without one nothing would own them,
    // so none is made.
    if (!IxModuleManager::Get())
        return 0;
    if (const int32_t rc = ModuleFactory::CreateModules())
        return rc;
    if (const int32_t rc = ModuleHooks::Init(this))
        return rc;

    ReadLoginUserName();
    if (ZTXmlInitialize() == 0) {
        m_xmlStarted = 1;
    } else {
        ZTString message;
        ZTDiscard(m_errorHandler->GetMessage(ZTErr::XML_INITERROR, message, nullptr),
                  "without its text the code alone is logged");
        if (message.IsEmpty())
            message.Format("0x%x", ZTErr::XML_INITERROR);
        ZTDiscard(m_errorHandler->WriteLogA(message), "the start goes on without the XML parser");
    }
    return CreateListedReceivers();
}

int32_t VeskLayoutAppImpl::StartHook() {
    return ModuleHooks::StartHook();
}

int32_t VeskLayoutAppImpl::SetLanguage(int32_t uiLanguage, int32_t, int32_t &out1, int32_t &out2, int32_t &out3) {
    int32_t language = uiLanguage;
    if (m_errorHandler && m_config) {
        m_config->m_section = "LogFile";
        ZTString name;
        m_config->GetString("FileName", name, "");
        int32_t clear = 1;
        m_config->GetBool("ClearOnStart", clear, 1);
        m_errorHandler->OpenLogFile(ZTStringToWide(name, 0), clear);
        m_config->m_section = "General";
        int32_t chosen = -1;
        m_config->GetLong("Language", chosen, -1);
        // Only the languages the texts exist in override the host's.
        if (chosen >= AppLanguageGerman && chosen <= AppLanguageFrench)
            language = chosen;
    }
    // The texts take the language whenever they exist (also when the application did not make
    // them itself).
    AppTxtHand *texts = m_textHandler ? m_textHandler : GetApplicationTextHandler();
    if (texts)
        ZTDiscard(texts->SetLanguage(language), "a language without texts falls back to the default texts");
    if (m_errorHandler)
        ApplyLanguageToSettings(language);
    out1 = language == AppLanguageGerman ? kGermanLanguageOutput : kOtherLanguageOutput;
    out2 = 0;
    out3 = kLanguageOutputThree;
    // The data layer's texts that depend on the language.
    InitPlhNameSuffixes();
    return 0;
}

void VeskLayoutAppImpl::ApplyLanguageToSettings(int32_t language) {
    ModConfigPtr configModule;
    ModContextPtr context;
    ConfigData *settings = configModule && context ? configModule->GetConfigData() : nullptr;
    if (!settings)
        return;
    // What the user chose (in the INI or the dialog) stays; the rest follows the interface.
    bool changed = false;
    if (!settings->FieldLanguageSet) {
        settings->FieldLanguage = language;
        settings->FieldLanguageSet = 1;
        changed = true;
    }
    if (!settings->LanguageCodeSet) {
        settings->LanguageCode = language;
        settings->LanguageCodeSet = 1;
        changed = true;
    }
    if (!changed)
        return;
    LanguageContext current;
    context->GetLanguage(current);
    current.m_contentLanguage.lankeyi = settings->FieldLanguage;
    current.m_languageCode = settings->LanguageCode;
    context->SetLanguage(current);
}

int32_t VeskLayoutAppImpl::CreatePalettes() {
    if (!m_notifier) {
        m_notifier = new (std::nothrow) IxNotify;
        if (!m_notifier)
            return ZTErr::ALLOCERR;
    }
    ZTDiscard(ModuleHooks::CreatePalettes(),
              "a module's palettes that failed stop the later modules' palettes, not the start");
    return 0;
}

int32_t VeskLayoutAppImpl::InitVersion() {
    m_productCode = kProductCode;
    // Fields 1, 2 and 4 of the version text; an empty field still counts.
    const ZTWString version(kVersionText);
    int32_t *parts[] = {&m_major, &m_minor, nullptr, &m_build};
    for (int32_t i = 0; i < 4 && i < version.GetFieldCount(u'.'); ++i) {
        const ZTWString field = version.GetField(i, u'.');
        if (parts[i] && !field.IsEmpty())
            *parts[i] = ReadDecimal(field);
    }
    if (GraphicsPlatformStart() == 0)
        ZTDiscard(ModuleHooks::LateStartHook(), "the modules' late start does not stop the version step");
    // The feature table, then the palette-set file.
    return IxPlugin::InitVersion();
}

int32_t VeskLayoutAppImpl::LoadModuleStates() {
    ModuleHooks::LoadState(m_config);
    return 0;
}

int32_t VeskLayoutAppImpl::SaveModuleStates() {
    ModuleHooks::SaveState(m_config);
    return 0;
}

void VeskLayoutAppImpl::FillFeatureTable(IxPaletteSetConfig &config) {
    ModuleHooks::FillFeatureTable(m_config, config);
}

// --- quit ----------------------------------------------------------------------------------

int32_t VeskLayoutAppImpl::PrepareQuit() {
    m_closing = 1;
    if (m_fileManager)
        m_fileManager->SetActive(0);
    ZTDiscard(ModuleHooks::PrepareQuit(), "quitting goes on; a module that refused stops only the later modules' quit");
    // Writes the palette set.
    return IxPlugin::PrepareQuit();
}

int32_t VeskLayoutAppImpl::Shutdown() {
    m_closing = 1;
    if (m_loggedIn || m_factory)
        ZTDiscard(Logout(), "the shutdown goes on; the logout showed its errors");
    ZTDiscard(ReleaseSession(), "the shutdown goes on whether or not the session had anything to release");
    m_uiConfig.reset();
    m_uiConfigIni = nullptr;
    // After the logout deleted the connector that pointed to it.
    m_pictureInterface.reset();
    if (m_config == m_ownConfig)
        m_config = nullptr;
    delete m_ownConfig;
    m_ownConfig = nullptr;
    delete m_textHandler;
    m_textHandler = nullptr;
    delete m_errorHandler;
    m_errorHandler = nullptr;
    delete m_restService;
    m_restService = nullptr;
    ReadLoginUserName();
    if (m_xmlStarted) {
        m_xmlStarted = 0;
        ZTXmlTerminate();
    }
    return 0;
}

// --- the other slots -----------------------------------------------------------------------

int32_t VeskLayoutAppImpl::GetText(int32_t textId, ZTWString &out) {
    return m_textHandler ? m_textHandler->GetText(textId, out) : 0;
}

int32_t VeskLayoutAppImpl::IsInteractive() {
    return NoBatchWorkRunning(0);
}

void VeskLayoutAppImpl::GetSessionText(ZTString &out) {
    out = m_sessionText;
}

int32_t VeskLayoutAppImpl::SetAutomationMode(int32_t mode) {
    const int32_t previous = m_automationMode;
    m_automationMode = mode;
    return previous;
}

void VeskLayoutAppImpl::GetVersion(int32_t &productCode, int32_t &major, int32_t &minor, int32_t &build) {
    productCode = m_productCode;
    major = m_major;
    minor = m_minor;
    build = m_build;
}

ZTWConfig *VeskLayoutAppImpl::GetUiConfig() {
    if (!m_config)
        return nullptr;
    if (!m_uiConfig || m_uiConfigIni != m_config) {
        m_uiConfig.reset(MakeUiConfig(*m_config));
        m_uiConfigIni = m_uiConfig ? m_config : nullptr;
    }
    return m_uiConfig.get();
}

void VeskLayoutAppImpl::SetDatabaseConfig(const ZTDatabaseConfig &config) {
    if (&config != &m_databaseConfig)
        ZTDiscard(m_databaseConfig.Assign(config), "a configuration that could not be copied is left out");
}

void VeskLayoutAppImpl::ApplyCacheLimit() {
    if (m_fileCache)
        m_fileCache->SetLimit(m_cacheLimit);
}

int32_t VeskLayoutAppImpl::SetBusy(int32_t busy) {
    const int32_t previous = m_busy;
    m_busy = busy;
    // Menu handling reads the busy state from the menu receivers' manager.
    if (busy != previous)
        if (IxMenuEventManager *menus = IxMenuEventManager::Get())
            menus->SetState(busy);
    return previous;
}

int32_t VeskLayoutAppImpl::CheckDocument(const IxUIDRef &document, int16_t mode) {
    DocumentCheck::Run(*this, m_factory, document, mode);
    return 0;
}

void VeskLayoutAppImpl::RunDocumentChecks(const IxUIDRef &document, ZTObjArr &rules, ZTObjArr &results) {
    ModuleHooks::CheckDocument(document, rules, results);
    // The check-log palette shows the findings; a queued older show is dropped first.
    if (results.GetCount() > 0)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kShowDocumentCheckLog, 1, ZTWString()),
                  "a lost show leaves the findings in the log");
}

void VeskLayoutAppImpl::SetProgressNotifier(IxNotify *notifier) {
    if (notifier != m_notifier) {
        delete m_notifier;
        m_notifier = notifier;
    }
}
