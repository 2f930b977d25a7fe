// The application as the modules see it: the session's data-model factory, the automation mode,
// the error and text handlers, and the settings the modules read; the pictures' services behind
// their own face. The application object implements it; a module reaches it through
// ModVeskLayoutBase::GetApp() and names no other class of the application.
#pragma once

// Whole: callers read the INI through its ZTConfig base.
#include "base/core/misc/ConfigW.h"

#include <cstdint>

class AppErrHand;
class AppTxtHand;
class DataModelFactory;
class FileManager;
class IModulePictureServices;
class IxNotify;
class IxPaletteSetConfig;
class IxUIDRef;
class ZTDatabaseConfig;
class ZTObjArr;
class ZTWConfig;
class ZTWFileCache;
class ZTWString;

class IModuleApp {
public:
    virtual ~IModuleApp() = default;

    // --- the session ---
    // Null while no user is logged in.
    virtual DataModelFactory *GetDataModelFactory() = 0;
    virtual int32_t IsLoggedIn() = 0;
    // The unattended login of the automation; configuration: the connection's name or null.
    [[nodiscard]] virtual int32_t Login(const ZTWString *user, const ZTWString *password, int32_t option,
                                        const ZTWString *configuration) = 0;
    virtual const ZTWString &GetLoginUserName() const = 0;
    // The server's file store of the session; null before the login.
    virtual FileManager *GetFileManager() = 0;
    virtual const ZTWString *GetFileStoreName() = 0;

    // --- the automation mode and the application's state ---
    virtual int32_t GetAutomationMode() = 0;
    virtual int32_t IsBusy() = 0;
    // Returns the previous flag.
    [[nodiscard]] virtual int32_t SetBusy(int32_t busy) = 0;
    virtual int32_t IsOpeningDocument() = 0;
    virtual void SetOpeningDocument(int32_t flag) = 0;
    // While 1 the host's save events of the system's documents are not turned into save messages.
    virtual void SetSuppressSaveEvents(int32_t flag) = 0;
    virtual int32_t GetPlaceholderTrace() = 0;
    virtual int32_t GetComponentPlacementTrace() = 0;
    // The document check the settings ask for; mode: 0 on demand, 1 before save, 2 after open.
    [[nodiscard]] virtual int32_t CheckDocument(const IxUIDRef &document, int16_t mode) = 0;
    // Every module's document check with the document, the rule ids and the result list.
    virtual void RunDocumentChecks(const IxUIDRef &document, ZTObjArr &rules, ZTObjArr &results) = 0;

    // --- the error and text handlers ---
    virtual AppErrHand *GetErrorHandler() = 0;
    virtual AppTxtHand *GetTextHandler() = 0;
    // The text handler's text; 0 without one.
    [[nodiscard]] virtual int32_t GetText(int32_t textId, ZTWString &out) = 0;
    virtual IxNotify *GetProgressNotifier() = 0;

    // --- the settings the modules read ---
    // The interface language (2 German, 3 English, 4 French).
    virtual int32_t GetLanguage() const = 0;
    // The INI, not owned; null until the start-up reads it.
    virtual ConfigW *GetConfig() = 0;
    // The INI as the windows keep their settings in it; null without an INI.
    virtual ZTWConfig *GetUiConfig() = 0;
    virtual ZTDatabaseConfig *GetDatabaseConfig() = 0;
    virtual IxPaletteSetConfig &GetPaletteSetConfig() = 0;
    // Every module's features into the palette set.
    virtual void FillFeatureTable(IxPaletteSetConfig &config) = 0;
    virtual ZTWFileCache *GetFileCache() = 0;
    virtual void ApplyCacheLimit() = 0;

    // --- the pictures' services the application keeps for the session ---
    virtual IModulePictureServices &GetPictureServices() = 0;
};
