/*
 * Ties the plug-in's life cycle to its windows: alerts, dialogs, palettes and the features a
 * palette set may offer. At login the plug-in's feature table is filled anew and the palette set
 * key from the settings goes to the context module. A set is built in a fixed order: features
 * first, then the fill by IxPalleteUtils, then, for a stored set, its XML. Dialogs and palettes
 * are reached through two hook slots, and the session through the application object; either may
 * be absent, and the code then passes over the step.
 */
#include "app/core/ModVeskLayoutAppUI.h"

#include "app/contracts/IModConfig.h"
// The selection receivers.
#include "app/core/ModConfigPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModDebugPtr.h"
#include "app/core/ModElementPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/core/ModSectionPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/core/ModuleIds.h"
#include "app/core/ModVeskLayoutAppUIHost.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/uicData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPaletteSetConfigXMLHandler.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientUicMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/registry/DataModelFactory.h"

#include <new>

// An entry of either table may be null, so each call through these slots tests its function
// pointer first. New entries need the same test where they are called.
constinit ZTHookSlot<ModVeskLayoutAppUIDialogs> ModVeskLayoutAppUIDialogsSlot("ModVeskLayoutAppUIDialogsSlot");
constinit ZTHookSlot<ModVeskLayoutAppUIPalettes> ModVeskLayoutAppUIPalettesSlot("ModVeskLayoutAppUIPalettesSlot");

namespace mod_vesk_layout_app_ui {

// Editions of the central configuration.
constexpr int16_t kEditionBrastow = 5;
constexpr int16_t kEditionDunka = 4;
constexpr int16_t kEditionWithoutNumberedImages = 13;
// The palette set's switches a login turns on.
constexpr int32_t kLoginFlagFirst = 76;
constexpr int32_t kLoginFlagSecond = 78;

struct FeatureName {
    int32_t id;
    const char16_t *name;
};

// The names palette sets store the features by; a stored set names them, so they never change.
constexpr FeatureName kFeatureNames[] = {
    {kFeatureDebug, u"VESKLAYOUT_FEATURE_DEBUG"},
    {kFeatureBrastow, u"VESKLAYOUT_FEATURE_BRASTOW"},
    {kFeatureDunka, u"VESKLAYOUT_FEATURE_DUNKA"},
    {kFeatureSimilarElementsSearch, u"VESKLAYOUT_FEATURE_SIMILAR_ELEMENTS_SEARCH"},
    {kFeatureElementsSearch, u"VESKLAYOUT_FEATURE_ELEMENTS_SEARCH"},
    {kFeatureImageTreeVisible, u"VESKLAYOUT_FEATURE_IMAGETREE_VISIBLE"},
    {kFeatureImageTreeEditable, u"VESKLAYOUT_FEATURE_IMAGETREE_EDITABLE"},
    {kFeatureRasterLayout, u"VESKLAYOUT_FEATURE_RASTER_LAYOUT"},
    {kFeatureJobList, u"VESKLAYOUT_FEATURE_JOB_LIST"},
    {kFeatureConfigurePaletteSets, u"VESKLAYOUT_FEATURE_CONFIGURE_PALETTE_SETS"},
    {kFeatureNumberAssignedImages, u"VESKLAYOUT_FEATURE_NUMBER_ASSIGNED_IMAGES"},
    {kFeatureSectionDocument, u"VESKLAYOUT_FEATURE_SECTION_DOCUMENT"},
    {kFeatureElementSplitting, u"VESKLAYOUT_FEATURE_ELEMENT_SPLITTING"},
    {kFeatureDocumentCompression, u"VESKLAYOUT_FEATURE_DOCUMENT_COMPRESSION"},
    {kFeatureComponentSyncByCategory, u"VESKLAYOUT_FEATURE_COMPONENT_SYNC_BY_CATEGORY"},
    {kFeatureMobile, u"VESKLAYOUT_FEATURE_MOBILE"},
    {kFeatureSyncLayoutIfSameArticle, u"VESKLAYOUT_FEATURE_SYNC_LAXOUT_IF_SAME_ARTICLE"},
    {kFeatureRelayout, u"VESKLAYOUT_FEATURE_RELAYOUT"},
    {kFeatureElementSplitSuggestion, u"VESKLAYOUT_FEATURE_ELEMENT_SPLIT_SUGGESTION"},
};

// An unknown id gets an empty text and not null, so that a ZTWString can be built from the answer
// without a test.
const char16_t *FeatureNameOf(int32_t id) {
    for (const FeatureName &entry : kFeatureNames)
        if (entry.id == id)
            return entry.name;
    return u"";
}

// Adds the feature only when its id is not there yet.
void AddFeature(LBArray2 &table, int32_t id) {
    if (table.FindKey(id) < 0)
        ZTDiscard(table.Add(ZTWString(FeatureNameOf(id)), id), "without memory the feature stays unavailable");
}

// An id that is not in the table is no error: the feature fill removes entries without asking
// whether they were added.
void RemoveFeature(LBArray2 &table, int32_t id) {
    const int32_t at = table.FindKey(id);
    if (at >= 0)
        ZTDiscard(LBArrayRemoveAt(table, at), "an entry that is there can be removed");
}

// Whether the module is installed.
// The module handles answer this once they exist; until then the session's manager does.
bool IsInstalled(int32_t moduleId) {
    // Without a module manager each module counts as not installed.
    IxModuleManager *manager = IxModuleManager::Get();
    return manager && manager->FindModule(moduleId);
}

} // namespace mod_vesk_layout_app_ui

using namespace mod_vesk_layout_app_ui;

ModVeskLayoutAppUI::~ModVeskLayoutAppUI() {
    // Clears the global hook only while it is still the one this module set; a hook that another
    // owner installed later stays in place.
    if (m_alertHook && IxSettings().alertHook == m_alertHook)
        IxSettings().alertHook = nullptr;
}

int32_t ModVeskLayoutAppUI::Init() {
    // The result is kept and answered last, so the alert hook is installed even when a receiver
    // could not be made and the caller can still show that error.
    const int32_t rc = CreateListedReceivers();
    m_alertHook = ModVeskLayoutAppUIDialogsSlot.Get().errorAlert;
    IxSettings().alertHook = m_alertHook;
    return rc;
}

int32_t ModVeskLayoutAppUI::PrepareQuit() {
    // After quitting no dialog of this plug-in answers an alert any more.
    IxSettings().alertHook = nullptr;
    // With the member cleared too, the destructor has nothing left to undo and does not touch a
    // hook set after this point.
    m_alertHook = nullptr;
    return 0;
}

int32_t ModVeskLayoutAppUI::CreatePalettes() {
    VeskLayoutAppImpl *app = GetAppImpl();
    // In automation mode no palettes are made, and that counts as success.
    if (!app || app->GetAutomationMode())
        return 0;
    const ModVeskLayoutAppUIPalettes &palettes = ModVeskLayoutAppUIPalettesSlot.Get();
    if (palettes.createPreview) {
        // The first preview that fails ends the creation; the previews after it and the text
        // palette are then not made.
        for (int32_t number = 0; number < kPreviewCount; ++number)
            if (const int32_t rc = palettes.createPreview(*app, number))
                return rc;
    }
    if (palettes.createTextXmlContent)
        return palettes.createTextXmlContent(*app);
    return 0;
}

int32_t ModVeskLayoutAppUI::StartHook() {
    int32_t rc = IxPalleteUtils::InstallWorkspace(ZTWString(u"Document Default.xml"));
    // The second workspace is tried only when the first one was installed. One alert therefore
    // covers both, and the start goes on with 0 in either case.
    if (rc == 0)
        rc = IxPalleteUtils::InstallWorkspace(ZTWString(u"Document Template Default.xml"));
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

void ModVeskLayoutAppUI::ResetPreviews() {
    const ModVeskLayoutAppUIPalettes &palettes = ModVeskLayoutAppUIPalettesSlot.Get();
    // Without a registered reset function there is nothing to do; this is called at login and at
    // logout alike.
    if (!palettes.resetPreview)
        return;
    for (int32_t number = 0; number < kPreviewCount; ++number)
        palettes.resetPreview(number);
}

int32_t ModVeskLayoutAppUI::ReadConfiguration() {
    ResetPreviews();
    // The plug-in's own table was filled at start, before anybody logged in, and the set of key 0
    // is a copy of it: without a new fill the login's features (editions, switches, rights) would
    // never be offered.
    if (VeskLayoutAppImpl *app = GetAppImpl(); app && app->GetDataModelFactory())
        app->FillFeatureTable(app->GetPaletteSetConfig());
    ModContextPtr context;
    if (!context)
        return 0;
    uicKeyObj key;
    // The key stays 0 when no settings can be loaded, which selects the plug-in's own feature
    // table as the set. The table must be filled before this set is applied, because it is copied
    // from there.
    GetPaletteSetKey(key);
    return context->SetPaletteSet(key, 1);
}

void ModVeskLayoutAppUI::Logout() {
    if (ModContextPtr context; context) {
        // The key in use is read back and set again unchanged; only the second argument differs
        // from the login, 0 in place of 1.
        const uicKeyObj key = context->GetPaletteSet();
        ZTDiscard(context->SetPaletteSet(key, 0), "the logout goes on; the context showed why the set failed");
    }
    // Done whether or not there is a context module, so the previews are reset even when the
    // palette set was not.
    ResetPreviews();
}

// Order matters here: entries added early, from installed modules, may be taken out again further
// down by edition or rights. Without a factory the table is not cleared, and entries already there
// stay; AddFeature keeps them from being doubled.
void ModVeskLayoutAppUI::FillFeatureTable(IxPaletteSetConfig &config) {
    LBArray2 &table = config.GetFeatures();
    VeskLayoutAppImpl *app = GetAppImpl();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // Logged in, the table holds only what the current user and database allow.
    if (factory)
        table.Clear();
    // Offered to everybody at first, so it is there before a login; the rights test near the end
    // takes it away from a user who may not configure sets.
    AddFeature(table, kFeatureConfigurePaletteSets);
    if (ModDebugPtr debug; debug && debug->IsActive())
        AddFeature(table, kFeatureDebug);
    if (IsInstalled(ModuleIds::kModElement))
        AddFeature(table, kFeatureElementsSearch);
    if (ModElementPtr elements; elements && elements->HasSimilarElementService())
        AddFeature(table, kFeatureSimilarElementsSearch);
    if (ModPictUIPtr pictures; pictures) {
        // The two switches are asked separately, so the tree can be visible without being
        // editable.
        if (pictures->IsHierarchyEnabled())
            AddFeature(table, kFeatureImageTreeVisible);
        if (pictures->IsHierarchyManagementEnabled())
            AddFeature(table, kFeatureImageTreeEditable);
    }
    if (IsInstalled(ModuleIds::kModJob))
        AddFeature(table, kFeatureJobList);
    if (IsInstalled(ModuleIds::kModRaster))
        AddFeature(table, kFeatureRasterLayout);
    // From here on the answers come from the session's database, so a fill before the login ends
    // with the features found so far.
    if (!factory)
        return;

    if (ModSectionPtr sections; sections && sections->IsEnabled())
        AddFeature(table, kFeatureSectionDocument);
    CentralConfig central(factory);
    if (central.IsCustomer(kEditionBrastow))
        AddFeature(table, kFeatureBrastow);
    // The edition overrules the installed modules in both directions. Edition 4 loses the job list
    // and raster layout even when both modules are installed, and any other edition gets both even
    // when neither is. The module tests above thus decide only for a table filled without a
    // factory.
    if (central.IsCustomer(kEditionDunka)) {
        AddFeature(table, kFeatureDunka);
        RemoveFeature(table, kFeatureJobList);
        RemoveFeature(table, kFeatureRasterLayout);
    } else {
        AddFeature(table, kFeatureRasterLayout);
        AddFeature(table, kFeatureJobList);
    }
    // Each pair joins a central setting to the feature it turns on; any value but 0 counts as on.
    // A new switch of this kind needs only a row here, and an entry in kFeatureNames for its name.
    const struct {
        int32_t on;
        int32_t feature;
    } switches[] = {
        {central.GetElementSplitEnabled(), kFeatureElementSplitting},
        {central.GetElementSplitSuggestion(), kFeatureElementSplitSuggestion},
        {central.GetCompressionEnabled(), kFeatureDocumentCompression},
        {central.GetSyncComponentsByCategory(), kFeatureComponentSyncByCategory},
        {central.GetMobileEnabled(), kFeatureMobile},
        {central.GetSyncLayoutIfSameArticle(), kFeatureSyncLayoutIfSameArticle},
        {central.GetAutopopulation(), kFeatureRelayout},
    };
    for (const auto &entry : switches)
        if (entry.on)
            AddFeature(table, entry.feature);
    // Has to follow the unconditional add at the top, or the feature would come back for a user
    // without the right.
    if (!ClientRightsMgr(factory).MayConfigurePaletteSets())
        RemoveFeature(table, kFeatureConfigurePaletteSets);
    if (!central.IsCustomer(kEditionWithoutNumberedImages))
        AddFeature(table, kFeatureNumberAssignedImages);
}

int32_t ModVeskLayoutAppUI::EnableLoginFeatures(IxPaletteSetConfig &config) {
    VeskLayoutAppImpl *app = GetAppImpl();
    // Without a session there is no login to enable anything for, so the set stays as it is and 0
    // is answered.
    if (!app || !app->GetDataModelFactory())
        return 0;
    ZTDiscard(config.SetFlag(kLoginFlagFirst, 1), "the second switch's result answers for both");
    return config.SetFlag(kLoginFlagSecond, 1);
}

void ModVeskLayoutAppUI::GetPaletteSetKey(uicKeyObj &key) {
    // Set first, so that each early return leaves a defined key: 0, the plug-in's own set.
    key.uickeyi = 0;
    VeskLayoutAppImpl *app = GetAppImpl();
    ModConfigPtr configModule;
    if (!app || !configModule)
        return;
    if (ConfigData *settings = configModule->LoadSettings(app->GetConfig(), app->GetDatabaseConfig()))
        key.uickeyi = settings->PaletteSet;
}

int32_t ModVeskLayoutAppUI::LoadPaletteSet(const uicKeyObj &key, IxPaletteSetConfig &config) {
    // The set is emptied before anything is loaded, so a failure further down leaves the caller's
    // config empty or partly filled, not with its former content.
    ZTDiscard(config.Clear(), "clearing a set cannot fail");
    // Key 0 has no database row. The plug-in's features are copied with their ids, and the first
    // one that cannot be added ends the load. Without a plug-in the set gets no features here but
    // is still filled below.
    if (key.uickeyi == 0) {
        if (IxPlugin *plugin = IxPlugin::Get()) {
            const LBArray2 &own = plugin->GetPaletteSetConfig().GetFeatures();
            for (int32_t i = 0; i < own.GetCount(); ++i)
                if (const ZTWString *name = own.GetTextAt(i))
                    if (const int32_t rc = config.GetFeatures().Add(*name, own.GetKeyAt(i)))
                        return rc;
        }
        return IxPalleteUtils::FillPaletteSetConfig(config);
    }
    VeskLayoutAppImpl *app = GetAppImpl();
    uicData row;
    int32_t rc = ClientUicMgr(app ? app->GetDataModelFactory() : nullptr).LoadByKey(key, row);
    if (rc)
        return rc;
    // A row without content is an error of its own. The row's uicbezc text goes to the error
    // handler for the message, and the code is answered even when there is no handler.
    if (row.uicuicb.GetSize() == 0) {
        if (SubErrHand *handler = SubErrHand::GetInstance())
            handler->SetErrorText(ZTWideToString(row.uicbezc, 0), VESKNGERR_UIC_BLOB_EMPTY);
        return VESKNGERR_UIC_BLOB_EMPTY;
    }
    ZTWString text;
    // The reader writes into text, which therefore has to outlive it; the text is parsed at the
    // end.
    ZTWStringWR reader(&text);
    if ((rc = ReadObjectFromBlob(row.uicuicb, reader)) != 0)
        return rc;
    // The stored XML comes last because it is applied to a config that already holds the current
    // features and the general fill. The features are worked out anew for this session and not
    // taken from the plug-in's table as for key 0.
    FillFeatureTable(config);
    if ((rc = IxPalleteUtils::FillPaletteSetConfig(config)) != 0)
        return rc;
    return IxPaletteSetConfigXMLHandler(config).ParseText(text);
}

int32_t ModVeskLayoutAppUI::ApplyPaletteSet(const uicKeyObj &key) {
    // The set is built in a local config and handed to the plug-in only after a complete load, so
    // a failed load leaves the plug-in's current set alone. Without a plug-in the result is that
    // of the load.
    IxPaletteSetConfig config;
    int32_t rc = LoadPaletteSet(key, config);
    if (rc == 0)
        if (IxPlugin *plugin = IxPlugin::Get())
            rc = plugin->SetPaletteSet(config);
    return rc;
}

int32_t ModVeskLayoutAppUI::ShowLoginDialog(ConfigW *ini, ZTDatabaseConfig *config) {
    VeskLayoutAppImpl *app = GetAppImpl();
    const ModVeskLayoutAppUIDialogs &dialogs = ModVeskLayoutAppUIDialogsSlot.Get();
    // A missing application or dialog gives the same 0 as a dialog that answers no, so the caller
    // cannot tell them apart.
    if (!app || !dialogs.showLogin)
        return 0;
    const ModVeskLayoutAppUIPalettes &palettes = ModVeskLayoutAppUIPalettesSlot.Get();
    // Whether there is a debug palette is passed on to the dialog; without a function to ask, the
    // answer is 0.
    const int32_t debug = palettes.debugPaletteExists ? palettes.debugPaletteExists() : 0;
    return dialogs.showLogin(*app, ini, config, debug) ? 1 : 0;
}

int32_t ModVeskLayoutAppUI::ShowSettingsDialog(ConfigData *settings) {
    VeskLayoutAppImpl *app = GetAppImpl();
    const ModVeskLayoutAppUIDialogs &dialogs = ModVeskLayoutAppUIDialogsSlot.Get();
    if (!app)
        return 0;
    // Automation mode has its own dialog and never falls back to the normal one: without
    // showAutomationSettings the answer is 0, even when showSettings is there.
    if (app->GetAutomationMode())
        return dialogs.showAutomationSettings && dialogs.showAutomationSettings(*app, settings) ? 1 : 0;
    return dialogs.showSettings && dialogs.showSettings(*app, settings, kSettingsPage) ? 1 : 0;
}

ModVeskLayoutBase *MakeModVeskLayoutAppUI() {
    // Answers null when memory is short, so the caller has to test the result.
    return new (std::nothrow) ModVeskLayoutAppUI;
}
