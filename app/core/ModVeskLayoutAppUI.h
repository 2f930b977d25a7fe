// The application's user-interface module (id 1001): the preview palettes, the default workspace
// files, the feature table that decides which palettes, views and actions of the palette set are
// available, and the login and settings dialogs the application runs.
#pragma once

#include "app/contracts/IModVeskLayoutAppUI.h"

#include "app/core/ModVeskLayoutBase.h"
#include "ix/core/IxAlert.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class ConfigData;
class ConfigW;
class uicKeyObj;
class ZTDatabaseConfig;

// Feature ids and names of the feature table.
enum : int32_t {
    kFeatureDebug = 1,
    kFeatureBrastow = 2,
    kFeatureDunka = 3,
    kFeatureSimilarElementsSearch = 100,
    kFeatureElementsSearch = 101,
    kFeatureImageTreeVisible = 102,
    kFeatureImageTreeEditable = 103,
    kFeatureRasterLayout = 104,
    kFeatureJobList = 106,
    kFeatureConfigurePaletteSets = 107,
    kFeatureNumberAssignedImages = 108,
    kFeatureSectionDocument = 109,
    kFeatureElementSplitting = 110,
    kFeatureDocumentCompression = 111,
    kFeatureComponentSyncByCategory = 112,
    kFeatureMobile = 113,
    kFeatureSyncLayoutIfSameArticle = 114,
    kFeatureRelayout = 115,
    kFeatureElementSplitSuggestion = 116,
};

class ModVeskLayoutAppUI : public ModVeskLayoutBase, public IModVeskLayoutAppUI {
public:
    static constexpr int32_t kModuleId = 1001;
    static constexpr int32_t kPreviewCount = 10;
    // The page the settings dialog opens on.
    static constexpr int32_t kSettingsPage = inid::kWindowPalConfigFolder;

    ModVeskLayoutAppUI() : ModVeskLayoutBase(kModuleId) {}
    // A module that is gone answers no alert.
    ~ModVeskLayoutAppUI() override;

    // The menu receiver, the selection receiver and the context's message receiver (each with its
    // session's event manager); the alert hook is the error dialog's row of the start-up table,
    // and the INI is read through the application. 0, or 0x70019 when a receiver cannot be made.
    [[nodiscard]] int32_t Init() override;
    [[nodiscard]] int32_t PrepareQuit() override;
    // Interactively: the ten preview palettes, then the text-XML palette; the first error. In
    // automation mode nothing.
    [[nodiscard]] int32_t CreatePalettes() override;
    // Copies "Document Default.xml" into the host's workspaces, then "Document Template
    // Default.xml"; a failure of the first is shown. Returns 0.
    [[nodiscard]] int32_t StartHook() override;
    // The preview palettes reset, the plug-in's own feature table filled again for the login,
    // then the user's palette set made current through the context module; its result (0
    // without that module).
    [[nodiscard]] int32_t ReadConfiguration() override;
    // The context module's current palette set made current again without the login's
    // features, then the preview palettes reset.
    void Logout() override;
    // The features the installed modules and, once logged in, the user and the database allow.
    void FillFeatureTable(IxPaletteSetConfig &config) override;
    // Logged in: the set's switches 76 and 78 on, and the second one's result; else 0.
    [[nodiscard]] int32_t EnableLoginFeatures(IxPaletteSetConfig &config);

    // The user's palette set: the settings of the configuration module (read for the INI and the
    // database configuration) name it; cleared (the plug-in's own) while that module is not
    // installed.
    void GetPaletteSetKey(uicKeyObj &key);
    // Resets the configuration, then: key 0, the plug-in's own feature table; otherwise the
    // palette set stored under the key, with the feature table filled before its XML is read.
    // Either way the set is prepared from the live windows once its features are known.
    // 0xe0066 with the set's name as detail when it stores nothing; else the first error.
    [[nodiscard]] int32_t LoadPaletteSet(const uicKeyObj &key, IxPaletteSetConfig &config) override;
    // Loads the set and, when that worked, makes it the plug-in's.
    [[nodiscard]] int32_t ApplyPaletteSet(const uicKeyObj &key);

    // 1 when the dialog ended with OK; 0 also when there is no such dialog.
    [[nodiscard]] int32_t ShowLoginDialog(ConfigW *ini, ZTDatabaseConfig *config) override;
    [[nodiscard]] int32_t ShowSettingsDialog(ConfigData *settings) override;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    void ResetPreviews();

    // The alert hook Init installed, until PrepareQuit removes it.
    IxAlertHook m_alertHook = nullptr;
};

// The maker of the module factory table.
ModVeskLayoutBase *MakeModVeskLayoutAppUI();
