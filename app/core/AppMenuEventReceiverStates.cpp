// The enabled states of the application menu's items and the login item's action.
#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModLimit.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/IModPictUI.h"
#include "app/contracts/IModSectionUI.h"
#include "app/contracts/IModZereder.h"
#include "app/core/AppMenuEventReceiver.h"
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

using app_menu_event_receiver_states::Enable;

AppMenuEventReceiver::Conditions AppMenuEventReceiver::GatherConditions() {
    Conditions c;
    c.busy = m_app && m_app->IsBusy() ? 1 : 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    c.loggedIn = factory ? 1 : 0;
    IxUIDRef front;
    c.front = IxDocUtils::GetFrontDocument(front) ? 1 : 0;
    // One selected page item that is a text or graphic frame (a frame content kind).
    if (IxUIDRefList selected; c.front && IxLayoutUtils::GetSelection(&selected, 0) == 1 && selected.GetCount() == 1) {
        const bool frame =
            IxLayoutUtils::IsTextFrameSelected(nullptr) == 1 || IxLayoutUtils::IsGraphicFrameSelected(nullptr) == 1;
        c.frameSelected = frame ? 1 : 0;
    }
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
        ktyKeyObj catalogType;
        c.catalogTypeAllowed = GetFrontKtyKey(factory, catalogType) && catalogType.ktykeyi != 0 ? 1 : 0;
        c.mayOpenTemplates = 1;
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

void AppMenuEventReceiver::UpdateStandardMenus(const Conditions &c) {
    // The letters of the items kept here; the modules' items carry theirs in their menu rows.
    const bool B = c.busy, L = c.loggedIn, D = c.database, V = c.docTemplate, O = c.loaded, S = c.section;
    const bool K = c.dunka, R1 = D && c.maySaveLocal, R2 = D && c.mayModifyLayout, M = D && c.ownVariant;
    const bool Q = L && D && c.zereder, G = c.mayOpenTemplates, C = c.catalogTypeAllowed;
    const bool U = c.limitText, W = c.mayChangeDocStatus;

    // Every show/hide item first; the ones with a rule of their own follow.
    for (const Toggle &toggle : kToggles)
        Enable(this->*toggle.item, true);
    for (IxMenuItem *item : {&m_placeholders, &m_paletteJobs, &m_strikes, &m_tables, &m_placeholderEditor,
                             &m_textXmlContent, &m_debug, &m_mobilePublishing, &m_sectionDocument, &m_about})
        Enable(*item, true);

    for (size_t i = 0; i < kModuleEntryCount; ++i)
        Enable(this->*kModuleEntries[i].item, kModuleEntries[i].enabled(c));
    Enable(m_login, !(L && (O || S)) && !B);
    Enable(m_documents, L);
    Enable(m_jobs, L);
    Enable(m_documentStatus, W && !B);
    Enable(m_debugBatch, L && !O && !S && !B);
    Enable(m_assetKeys, L && !B);
    Enable(m_documentSettings, L && D && !B);
    Enable(m_saveVariant, L && D && R1 && M && !K && !B);
    Enable(m_documentCheck, L && O && !S && !B);
    Enable(m_componentAreas, Q && !B);
    Enable(m_resolveOverflow, L && D && R2 && !B);
    Enable(m_openTemplate, L && G && !B);
    Enable(m_configuration, L && !B);
    Enable(m_perspectives, L && !B);
    Enable(m_requestCertified, L && D && !B);
    Enable(m_requestElementPdf, L && D && !B);
    Enable(m_automatJobsPalette, L && !B);
    Enable(m_assetLightTable, !K || V);
    Enable(m_elementSearch, !K);
    Enable(m_elementSearchAssignedAssets, !K);
    Enable(m_componentTemplates, !(K && D));
    Enable(m_logos, !(K && D && !C));
    Enable(m_limitText, U);
    if (D) {
        UpdateProjectVariantItems(B);
        UpdateContentVariantItems(B);
        UpdateEproofItems(B);
    }
    // The grid list's own controls follow the front document too.
    if (PalGridListPtr grids; grids && grids->IsShown())
        grids->UpdateControls();
}

void AppMenuEventReceiver::UpdateAutomatMenus(int32_t loggedIn, int32_t automatActive) {
    const bool L = loggedIn, A = automatActive;
    Enable(m_login, !(L && A));
    Enable(m_automatStartStop, L);
    Enable(m_automatSettings, L && !A);
    Enable(m_debugBatch, L && !A);
    Enable(m_automatReport, true);
    Enable(m_automatJobs, L);
    Enable(m_debug, true);
    Enable(m_about, true);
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
    if (!config->LoadSettings(m_app->GetConfig(), m_app->GetDatabaseConfig()))
        return;
    // The source of the database configurations is the settings' service or, without one, the
    // file in the user's folder, so there is always one to log in with.
    const int32_t rc = m_app->Login(nullptr, nullptr, 0, nullptr);
    // A login the user cancelled is no error to show.
    if (rc != 0 && rc != ZTErr::CMDCANC)
        IxErrorAlert(rc);
}

int32_t AppMenuEventReceiver::DispatchDocumentAction(int32_t actionId) {
    IxUIDRef front;
    const int32_t hasFront = IxDocUtils::GetFrontDocument(front);
    int32_t rc = 0;
    if (m_assetKeys.GetActionId() == actionId) {
        // The item's text follows the module's flag at the next rebuild; without a front
        // document only the flag changes.
        if (ModPictPtr pictures; pictures) {
            const int32_t shown = pictures->GetAssetKeysShown();
            if (hasFront)
                rc = shown ? pictures->HideImageKeys(front) : pictures->ShowImageKeys(front);
            if (rc == 0)
                pictures->SetAssetKeysShown(shown ? 0 : 1);
        }
    } else if (m_documentCheck.GetActionId() == actionId) {
        if (!hasFront || !m_app)
            return 1;
        rc = m_app->CheckDocument(front, 0);
        if (rc == 0) {
            // The findings are shown in the report palette.
            if (IxPallete *report = PalLogListPtr().Get(); report && !report->IsShown())
                report->ShowPanel();
        }
    } else {
        return 0;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return 1;
}
