// The enabled states of the application menu's items and the login item's action.
#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModLimit.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/IModPictUI.h"
#include "app/contracts/IModSectionUI.h"
#include "app/contracts/IModZereder.h"
#include "app/core/AppMenuEventReceiver.h"
#include "services/soap/ZTDatabaseConfigHelper.h"
#include "managers/sql/VeskNGErrors.h"
#include "host/values/InPlugInIds.h"
#include "base/core/string/SubErrHand.h"
#include "app/core/ModVeskLayoutAppUIHost.h"
#include "app/contracts/IModuleApp.h"
#include "app/contracts/ConfigData.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/core/ModLimitPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/core/ModSectionUIPtr.h"
#include "app/core/ModZerederPtr.h"
#include "app/core/VeskLayoutApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/ktyData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxPallete.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "datamodel/abpData.h"

namespace app_menu_event_receiver_states {

// The central configuration's switch of the ZIV export: section "DTS", group "Admin".
int32_t ReadZivExport(DataModelFactory *factory) {
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(factory).GetSection("DTS", central, 0) != 0 || !central)
        return 0;
    central->SetSectionA("Admin", 0);
    int32_t value = 0;
    ZTDiscard(central->GetLong("ActivateZIV", value, 0), "an absent key leaves the export off");
    return value != 0 ? 1 : 0;
}

void Enable(IxMenuItem &item, bool enabled) {
    item.SetEnabled(enabled ? 1 : 0);
}

} // namespace app_menu_event_receiver_states

AppMenuEventReceiver::Conditions AppMenuEventReceiver::GatherConditions() {
    Conditions c;
    c.busy = m_app && m_app->IsBusy() ? 1 : 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    c.loggedIn = factory ? 1 : 0;
    IxUIDRef front;
    c.front = IxDocUtils::GetFrontDocument(front) ? 1 : 0;
    // One selected page item with a frame content kind: only a text frame has one.
    if (IxUIDRefList selected; c.front && IxLayoutUtils::GetSelection(&selected, 0) == 1 && selected.GetCount() == 1)
        c.frameSelected = IxLayoutUtils::IsTextFrameSelected(nullptr) == 1 ? 1 : 0;
    c.dunka = IsDunkaEdition();
    if (factory) {
        c.loaded = DocumentMgr(factory).GetLoadedDocumentCount() != 0 ? 1 : 0;
        c.temporary = GetFrontDocDbContextByTempDocSlug(factory) ? 1 : 0;
        c.docTemplate = LoadFrontVgb(factory) ? 1 : 0;
        // A template open for editing counts as loaded, in front or not.
        c.loaded = c.loaded || c.docTemplate || DocTemplateMgr(factory).GetEditedTemplateCount() != 0 ? 1 : 0;
        if (Document *document = GetFrontDocDbContextByDokSlug(factory)) {
            c.database = 1;
            // The checks answer the right itself (1 granted), not an error code.
            c.maySaveLocal = DocumentRightsMgr(factory).MaySaveLocalDoc(document->GetDvfKey(), nullptr) ? 1 : 0;
            c.mayModifyLayout = ComponentRightsMgr(factory).MayModifyCompLayout(document->GetDokKey(), nullptr) ? 1 : 0;
            const Catalog *catalog = document->GetCatalog();
            c.ownVariant = catalog && catalog->GetVariantKey().kavkeyi == document->GetVariantKavKeyValue() ? 1 : 0;
            if (const int32_t workPlan = document->GetWorkflowValue(); workPlan != m_docStatusWorkPlan) {
                m_docStatusRight = JobRightsMgr(factory).MayChangeDocStatus(abpKeyObj(workPlan)) ? 1 : 0;
                m_docStatusWorkPlan = workPlan;
            }
        }
        // The catalogue-type right is the one the logos module asks for its palette.
        ClientRightsMgr rights(factory);
        ktyKeyObj catalogType;
        c.catalogTypeAllowed = GetFrontKtyKey(factory, catalogType) && catalogType.ktykeyi != 0 &&
                                       rights.MayUseKtyRights1Bit17(catalogType)
                                   ? 1
                                   : 0;
        // Opening templates is the global right of the first two rights bits.
        c.mayOpenTemplates = rights.MayUseRights1Bit1Or2() ? 1 : 0;
        if (m_app->IsLoggedIn())
            c.zivExport = app_menu_event_receiver_states::ReadZivExport(factory);
    }
    if (c.front) {
        if (ModSectionUIPtr sections; sections)
            c.section = sections->IsSectionDocument(front) == 1 ? 1 : 0;
    }
    if (c.loggedIn && c.database) {
        if (ModZerederPtr zereder; zereder)
            c.zereder = zereder->IsZerederEnabled() ? 1 : 0;
    }
    ModPictPtr pictures;
    c.scaleUsingVfs = pictures ? (pictures->GetScaleUsingVFS() ? 1 : 0) : 1;
    ModPictUIPtr picturesUi;
    c.replaceNonVesk = picturesUi && picturesUi->GetReplaceNonVeskImages() ? 1 : 0;
    ModLimitPtr limit;
    c.limitText = limit && limit->GetUseLimitText() ? 1 : 0;
    // The right of the last database document stays in force while none is in front.
    c.mayChangeDocStatus = m_docStatusRight;
    return c;
}

void AppMenuEventReceiver::OnUpdateMenuStates() {
    UpdateMenus();
}

void AppMenuEventReceiver::UpdateMenus() {
    if (m_app && m_app->GetAutomationMode()) {
        ModAutomatOldPtr automat;
        UpdateAutomatMenus(IsLoggedIn(), automat && automat->AutomatIsActive() ? 1 : 0);
        return;
    }
    UpdateStandardMenus(GatherConditions());
}

void AppMenuEventReceiver::Enable(const Conditions &c, bool automat) {
    for (size_t i = 0; i < kMenuEntryCount; ++i)
        if (kMenuEntries[i].enabled && InMode(kMenuEntries[i].mode, automat))
            app_menu_event_receiver_states::Enable(this->*kMenuEntries[i].item, kMenuEntries[i].enabled(c));
    for (size_t i = 0; i < kMenuListCount; ++i)
        if (kMenuLists[i].update && InMode(kMenuLists[i].mode, automat))
            kMenuLists[i].update(*this, c);
}

void AppMenuEventReceiver::UpdateStandardMenus(const Conditions &c) {
    Enable(c, false);
    // The grid list's own controls follow the front document too.
    if (PalGridListPtr grids; grids && grids->IsShown())
        grids->UpdateControls();
}

void AppMenuEventReceiver::UpdateAutomatMenus(int32_t loggedIn, int32_t automatActive) {
    Conditions c;
    c.loggedIn = loggedIn;
    c.automatActive = automatActive;
    Enable(c, true);
}

void AppMenuEventReceiver::OnLoginLogout() {
    if (!m_app)
        return;
    if (m_app->IsLoggedIn() == 1) {
        if (const int32_t rc = m_app->Logout())
            IxErrorAlert(rc);
        return;
    }
    ModConfigPtr config;
    if (!config)
        return;
    ZTDatabaseConfig *databases = m_app->GetDatabaseConfig();
    ConfigData *settings = config->LoadSettings(m_app->GetConfig(), databases);
    if (!settings)
        return;
    // Without a server the configurations come from the file in the user's folder: only when that
    // gave none is there no source to log in with.
    if (settings->ServiceURL.IsEmpty() && (!databases || databases->GetSectionCount() == 0))
        AskForConfigurationServer(*config.Get(), *settings);
    const int32_t rc = m_app->Login(nullptr, nullptr, 0, nullptr);
    // A login the user cancelled is no error to show.
    if (rc != 0 && rc != ZTErr::CMDCANC)
        IxErrorAlert(rc);
}

void AppMenuEventReceiver::AskForConfigurationServer(IModConfig &config, ConfigData &settings) {
    IxErrorAlert(VESKNGERR_CONFIG_SERVER);
    auto *app = dynamic_cast<IModuleApp *>(m_app);
    const ModVeskLayoutAppUIDialogs &dialogs = ModVeskLayoutAppUIDialogsSlot.Get();
    if (!app || !dialogs.showSettings)
        return;
    while (settings.ServiceURL.IsEmpty()) {
        if (!dialogs.showSettings(*app, &settings, inid::kWindowPalConfigGeneral))
            return;
        if (settings.ServiceURL.IsEmpty())
            continue;
        const ZTString source = settings.ServiceURL;
        const int32_t loaded = ZTDatabaseConfigHelper(source, 0).Load(*m_app->GetDatabaseConfig());
        if (const int32_t rc = config.SaveSettings(m_app->GetConfig(), m_app->GetDatabaseConfig()))
            IxErrorAlert(rc);
        if (loaded) {
            if (SubErrHand *handler = SubErrHand::GetInstance())
                handler->SetErrorText(source, loaded);
            IxErrorAlert(loaded);
        }
    }
}

int32_t AppMenuEventReceiver::RunDocumentCheck(const IxUIDRef *front) {
    if (!front || !m_app)
        return 0;
    const int32_t rc = m_app->CheckDocument(*front, 0);
    if (rc == 0) {
        // The findings are shown in the report palette.
        if (IxPallete *report = PalLogListPtr().Get(); report && !report->IsShown())
            report->ShowPanel();
    }
    return rc;
}
