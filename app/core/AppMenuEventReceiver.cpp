#include "app/core/AppMenuEventReceiver.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModAutomatOldUI.h"
#include "app/contracts/IModDebug.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModPict.h"
#include "app/core/AboutBoxSeam.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModAutomatOldUIPtr.h"
#include "app/core/ModDebugPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModVeskLayoutAppUI.h"
#include "app/core/PaletteHandles.h"
#include "app/core/VeskLayoutApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxPallete.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/DataBaseMgr.h"

namespace app_menu_event_receiver {

// The central configuration's edition number of the Dunka edition.
constexpr int16_t kMenuEditionDunka = 4;
// What the palette set's action lists call the items' features.
constexpr int32_t kMenuActionDunka = kFeatureDunka;
constexpr int32_t kMenuActionLimitText = 105;
constexpr int32_t kMenuNoPalette = -1;

ZTWString Text(int32_t id) {
    return GetTextById((AppMenuEventReceiver::kTextBlock << 16) | id);
}

int32_t IsShown(IxPallete *palette) {
    return palette && palette->IsShown() ? 1 : 0;
}

} // namespace app_menu_event_receiver

using app_menu_event_receiver::IsShown;
using app_menu_event_receiver::Text;

const AppMenuEventReceiver::Toggle AppMenuEventReceiver::kToggles[] = {
    {&AppMenuEventReceiver::m_documents, &AppMenuEventReceiver::DocumentPalette},
    {&AppMenuEventReceiver::m_paletteDocuments, &AppMenuEventReceiver::DocumentPalette},
    {&AppMenuEventReceiver::m_jobs, &AppMenuEventReceiver::JobsPalette},
    {&AppMenuEventReceiver::m_paletteJobs, &AppMenuEventReceiver::JobsPalette},
    {&AppMenuEventReceiver::m_placeholders, &AppMenuEventReceiver::PlacePalette},
    {&AppMenuEventReceiver::m_strikes, &AppMenuEventReceiver::StrikePalette},
    {&AppMenuEventReceiver::m_tables, &AppMenuEventReceiver::TablePalette},
    {&AppMenuEventReceiver::m_placeholderEditor, &AppMenuEventReceiver::PropertyEditPalette},
    {&AppMenuEventReceiver::m_limitText, &AppMenuEventReceiver::LimitTextPalette},
    {&AppMenuEventReceiver::m_textXmlContent, &AppMenuEventReceiver::TextXmlContentPalette},
    {&AppMenuEventReceiver::m_debug, &AppMenuEventReceiver::DebugPalette},
    {&AppMenuEventReceiver::m_elementsAndComponents, &AppMenuEventReceiver::ElementListPalette},
    {&AppMenuEventReceiver::m_linksList, &AppMenuEventReceiver::LinkListPalette},
    {&AppMenuEventReceiver::m_assignedAssets, &AppMenuEventReceiver::AssignImagesPalette},
    {&AppMenuEventReceiver::m_articleList, &AppMenuEventReceiver::ArticleListPalette},
    {&AppMenuEventReceiver::m_priceList, &AppMenuEventReceiver::PriceListPalette},
    {&AppMenuEventReceiver::m_indexAssignments, &AppMenuEventReceiver::IndexListPalette},
    {&AppMenuEventReceiver::m_attributeList, &AppMenuEventReceiver::AttributeListPalette},
    {&AppMenuEventReceiver::m_componentArticleAssignments, &AppMenuEventReceiver::CompArtAssignListPalette},
    {&AppMenuEventReceiver::m_assetLightTable, &AppMenuEventReceiver::ImageBrowserPalette},
    {&AppMenuEventReceiver::m_correctionList, &AppMenuEventReceiver::CorrectPalette},
    {&AppMenuEventReceiver::m_documentPages, &AppMenuEventReceiver::DocPageListPalette},
    {&AppMenuEventReceiver::m_documentCheckReport, &AppMenuEventReceiver::LogListPalette},
    {&AppMenuEventReceiver::m_index, &AppMenuEventReceiver::IndexPalette},
    {&AppMenuEventReceiver::m_boxIdentifications, &AppMenuEventReceiver::BoxNamePalette},
    {&AppMenuEventReceiver::m_mobilePublishing, &AppMenuEventReceiver::MobilePalette},
    {&AppMenuEventReceiver::m_sectionDocument, &AppMenuEventReceiver::SectionDocumentPalette},
    {&AppMenuEventReceiver::m_componentTemplates, &AppMenuEventReceiver::CompTemplatePalette},
    {&AppMenuEventReceiver::m_elementLayouts, &AppMenuEventReceiver::ElementLayoutsPalette},
    {&AppMenuEventReceiver::m_pageLayouts, &AppMenuEventReceiver::RasterPagesPalette},
    {&AppMenuEventReceiver::m_gridList, &AppMenuEventReceiver::GridListPalette},
    {&AppMenuEventReceiver::m_logos, &AppMenuEventReceiver::LogoPalette},
    {&AppMenuEventReceiver::m_elementSearch, &AppMenuEventReceiver::ElementBrowserPalette},
    {&AppMenuEventReceiver::m_elementSearchAssignedAssets, &AppMenuEventReceiver::EleDetailsAssignThumbsPalette},
    {&AppMenuEventReceiver::m_automatJobsPalette, &AppMenuEventReceiver::EditAutomatJobsPalette},
    {&AppMenuEventReceiver::m_automatJobs, &AppMenuEventReceiver::EditAutomatJobsPalette},
};

AppMenuEventReceiver::AppMenuEventReceiver(VeskLayoutApp *app) : m_app(app) {}

AppMenuEventReceiver::~AppMenuEventReceiver() = default;

void AppMenuEventReceiver::Place(IxMenuItem &item, IxMenu &menu, int32_t textId) {
    const ZTWString text = Text(textId);
    item.SetMenu(&menu);
    item.SetTexts(text, text, ZTWString());
}

void AppMenuEventReceiver::PlaceToggle(IxMenuItem &item, IxMenu &menu, IxPallete *palette, int32_t showId,
                                       int32_t hideId) {
    Place(item, menu, IsShown(palette) ? hideId : showId);
}

void AppMenuEventReceiver::Govern(IxMenuItem &item, int32_t paletteNumber, std::initializer_list<int32_t> actionIds) {
    item.SetConfigId(paletteNumber);
    for (const int32_t id : actionIds)
        ZTDiscard(item.GetFeatureIds().AddUnique(id), "without memory the item is governed by its palette alone");
}

void AppMenuEventReceiver::TogglePalette(IxPallete *palette) {
    if (!palette)
        return;
    if (palette->IsShown())
        palette->HidePanel();
    else
        palette->ShowPanel();
}

int32_t AppMenuEventReceiver::IsLoggedIn() const {
    return m_app && m_app->GetDataModelFactory() ? 1 : 0;
}

int32_t AppMenuEventReceiver::IsDunkaEdition() const {
    if (!IsLoggedIn())
        return 0;
    return CentralConfig(m_app->GetDataModelFactory()).IsCustomer(app_menu_event_receiver::kMenuEditionDunka);
}

int32_t AppMenuEventReceiver::IsDatabaseDocumentInFront() const {
    dvfKeyObj key;
    return ReadFrontDvfKey(key) && key.dvfkeyi != 0 ? 1 : 0;
}

int32_t AppMenuEventReceiver::IsSingleVariantOpen() const {
    ModDokuPtr documents;
    return documents ? documents->IsSingleVariantOpen() : 0;
}

IxPallete *AppMenuEventReceiver::JobsPalette() const {
    return IsDunkaEdition() ? PalJobListDunkaPtr().Get() : PalJobListPtr().Get();
}

#define VESK_PALETTE_GETTER(Name)                                                                                      \
    IxPallete *AppMenuEventReceiver::Name##Palette() const {                                                           \
        return Pal##Name##Ptr().Get();                                                                                 \
    }
VESK_PALETTE_GETTER(Document)
VESK_PALETTE_GETTER(Place)
VESK_PALETTE_GETTER(Strike)
VESK_PALETTE_GETTER(Table)
VESK_PALETTE_GETTER(PropertyEdit)
VESK_PALETTE_GETTER(LimitText)
VESK_PALETTE_GETTER(TextXmlContent)
VESK_PALETTE_GETTER(Debug)
VESK_PALETTE_GETTER(ElementList)
VESK_PALETTE_GETTER(LinkList)
VESK_PALETTE_GETTER(AssignImages)
VESK_PALETTE_GETTER(ArticleList)
VESK_PALETTE_GETTER(PriceList)
VESK_PALETTE_GETTER(IndexList)
VESK_PALETTE_GETTER(AttributeList)
VESK_PALETTE_GETTER(CompArtAssignList)
VESK_PALETTE_GETTER(ImageBrowser)
VESK_PALETTE_GETTER(Correct)
VESK_PALETTE_GETTER(DocPageList)
VESK_PALETTE_GETTER(LogList)
VESK_PALETTE_GETTER(Index)
VESK_PALETTE_GETTER(BoxName)
VESK_PALETTE_GETTER(Mobile)
VESK_PALETTE_GETTER(SectionDocument)
VESK_PALETTE_GETTER(CompTemplate)
VESK_PALETTE_GETTER(ElementLayouts)
VESK_PALETTE_GETTER(RasterPages)
VESK_PALETTE_GETTER(GridList)
VESK_PALETTE_GETTER(Logo)
VESK_PALETTE_GETTER(ElementBrowser)
VESK_PALETTE_GETTER(EleDetailsAssignThumbs)
VESK_PALETTE_GETTER(EditAutomatJobs)
#undef VESK_PALETTE_GETTER

void AppMenuEventReceiver::OnBuildMenus() {
    m_root.SetName(ZTWString(kRootMenuKey));

    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory) {
        Place(m_login, m_root, 12);
    } else {
        DataBaseMgr database(factory);
        if (!database.IsLoggedIn()) {
            Place(m_login, m_root, 12);
        } else if (!PalDebugPtr()) {
            Place(m_login, m_root, 13);
        } else {
            ZTWString name;
            ZTWString user;
            database.GetConfigurationName(name);
            database.GetUserName(user);
            ZTWString text = Text(13);
            text += u" : ";
            text += name;
            text += u" : ";
            text += user;
            m_login.SetMenu(&m_root);
            m_login.SetTexts(text, text, ZTWString());
        }
    }
    m_separator1.SetMenu(&m_root);
    m_separator1.SetTexts(ZTWString(u":-"), ZTWString(u":-"), ZTWString());

    if (m_app && m_app->GetAutomationMode())
        BuildAutomatMenus();
    else
        BuildStandardMenus();

    m_separator2.SetMenu(&m_root);
    m_separator2.SetTexts(ZTWString(u":-"), ZTWString(u":-"), ZTWString());
    Place(m_about, m_root, 10);
}

void AppMenuEventReceiver::BuildStandardMenus() {
    const int32_t loggedIn = IsLoggedIn();
    const int32_t dunka = IsDunkaEdition();
    const int32_t databaseDocument = IsDatabaseDocumentInFront();
    const int32_t jobsPalette = dunka ? PalJobListDunkaPtr::kPaletteNumber : PalJobListPtr::kPaletteNumber;
    const int32_t jobsAction = dunka ? app_menu_event_receiver::kMenuActionDunka : kFeatureJobList;
    IxPallete *debug = DebugPalette();

    PlaceToggle(m_documents, m_root, DocumentPalette(), 173, 174);
    m_documents.SetShortcut(ZTWString(u"Ctrl+Alt+O"));
    Govern(m_documents, PalDocumentPtr::kPaletteNumber, {});
    if (loggedIn)
        BuildRecentItems();
    PlaceToggle(m_jobs, m_root, JobsPalette(), 102, 101);
    Govern(m_jobs, jobsPalette, {jobsAction});
    Place(m_documentStatus, m_root, 17);
    const int32_t variantMenus = databaseDocument && !IsSingleVariantOpen() ? 1 : 0;
    if (variantMenus) {
        m_projectVariantMenu.SetParent(Text(18), &m_root);
        m_contentVariantMenu.SetParent(Text(19), &m_root);
    }
    BuildProjectVariantItems(variantMenus);
    BuildContentVariantItems(variantMenus);

    m_assetMenu.SetParent(Text(23), &m_root);
    if (ModPictPtr pictures; pictures)
        Place(m_assetKeys, m_assetMenu, pictures->GetAssetKeysShown() ? 26 : 25);

    if (debug) {
        Place(m_debugBatch, m_root, 21);
        Govern(m_debugBatch, app_menu_event_receiver::kMenuNoPalette, {kFeatureDebug});
    }
    const struct {
        IxMenuItem *item;
        int32_t textId;
    } commands[] = {
        {&m_documentSettings, 29}, {&m_saveVariant, 30},        {&m_documentCheck, 32},
        {&m_componentAreas, 35},   {&m_resolveOverflow, 172},
    };
    for (const auto &command : commands)
        Place(*command.item, m_root, command.textId);
    for (IxMenuItem *separator : {&m_separator3, &m_separator4, &m_separator5}) {
        separator->SetMenu(&m_root);
        separator->SetTexts(ZTWString(u":-"), ZTWString(u":-"), ZTWString());
    }
    // The host lists the items in the members' order, so the separators need only their menu.
    Place(m_openTemplate, m_root, 37);
    Place(m_configuration, m_root, 86);
    Place(m_perspectives, m_root, 153);
    Govern(m_perspectives, app_menu_event_receiver::kMenuNoPalette, {kFeatureConfigurePaletteSets});

    m_automatJobsMenu.SetParent(Text(40), &m_root);
    if (databaseDocument) {
        m_eproofMenu.SetParent(Text(41), &m_automatJobsMenu);
        Place(m_requestCertified, m_automatJobsMenu, 42);
    }
    BuildEproofItems(databaseDocument);
    if (databaseDocument)
        Place(m_requestElementPdf, m_automatJobsMenu, 46);
    if (loggedIn) {
        PlaceToggle(m_automatJobsPalette, m_automatJobsMenu, EditAutomatJobsPalette(), 48, 49);
        Govern(m_automatJobsPalette, PalEditAutomatJobsPtr::kPaletteNumber, {});
    }
    // The modules' own items; the submenus they go in are named above.
    for (size_t i = 0; i < kModuleEntryCount; ++i) {
        const ModuleEntry &entry = kModuleEntries[i];
        if ((entry.placed == Placed::LoggedIn && !loggedIn) ||
            (entry.placed == Placed::DatabaseDocument && !databaseDocument))
            continue;
        Place(this->*entry.item, this->*entry.menu, entry.textId);
        if (entry.feature)
            Govern(this->*entry.item, app_menu_event_receiver::kMenuNoPalette, {entry.feature});
    }

    m_palettesMenu.SetParent(Text(2), &m_root);
    PlaceToggle(m_placeholders, m_palettesMenu, PlacePalette(), 98, 97);
    Govern(m_placeholders, PalPlacePtr::kPaletteNumber, {});
    PlaceToggle(m_paletteJobs, m_palettesMenu, JobsPalette(), 102, 101);
    Govern(m_paletteJobs, jobsPalette, {});
    PlaceToggle(m_strikes, m_palettesMenu, StrikePalette(), 100, 99);
    Govern(m_strikes, PalStrikePtr::kPaletteNumber, {});
    PlaceToggle(m_tables, m_palettesMenu, TablePalette(), 123, 124);
    Govern(m_tables, PalTablePtr::kPaletteNumber, {});
    if (IxPallete *palette = PropertyEditPalette()) {
        PlaceToggle(m_placeholderEditor, m_palettesMenu, palette, 139, 140);
        Govern(m_placeholderEditor, PalPropertyEditPtr::kPaletteNumber, {});
    }
    if (IxPallete *palette = LimitTextPalette()) {
        PlaceToggle(m_limitText, m_palettesMenu, palette, 137, 138);
        Govern(m_limitText, PalLimitTextPtr::kPaletteNumber, {app_menu_event_receiver::kMenuActionLimitText});
    }
    if (IxPallete *palette = TextXmlContentPalette()) {
        PlaceToggle(m_textXmlContent, m_palettesMenu, palette, 145, 146);
        Govern(m_textXmlContent, PalTextXmlContentPtr::kPaletteNumber, {});
    }
    if (debug) {
        PlaceToggle(m_debug, m_palettesMenu, debug, 108, 107);
        Govern(m_debug, app_menu_event_receiver::kMenuNoPalette, {kFeatureDebug});
    }
    m_palettesSeparator.SetMenu(&m_palettesMenu);
    m_palettesSeparator.SetTexts(ZTWString(u":-"), ZTWString(u":-"), ZTWString());

    // Show/hide items that are always there: item, menu, palette, show and hide texts, number, action.
    const struct {
        IxMenuItem *item;
        IxMenu *menu;
        IxPallete *palette;
        int32_t showId;
        int32_t hideId;
        int32_t number;
        int32_t action;
    } always[] = {
        {&m_elementsAndComponents, &m_elementPalettesMenu, ElementListPalette(), 51, 50,
         PalElementListPtr::kPaletteNumber, 0},
        {&m_linksList, &m_elementPalettesMenu, LinkListPalette(), 168, 167, PalLinkListPtr::kPaletteNumber, 0},
        {&m_assignedAssets, &m_elementPalettesMenu, AssignImagesPalette(), 77, 76, PalAssignImagesPtr::kPaletteNumber,
         0},
        {&m_articleList, &m_elementPalettesMenu, ArticleListPalette(), 79, 78, PalArticleListPtr::kPaletteNumber, 0},
        {&m_priceList, &m_elementPalettesMenu, PriceListPalette(), 83, 82, PalPriceListPtr::kPaletteNumber, 0},
        {&m_indexAssignments, &m_elementPalettesMenu, IndexListPalette(), 85, 84, PalIndexListPtr::kPaletteNumber, 0},
        {&m_attributeList, &m_elementPalettesMenu, AttributeListPalette(), 81, 80, PalAttributeListPtr::kPaletteNumber,
         0},
        {&m_componentArticleAssignments, &m_elementPalettesMenu, CompArtAssignListPalette(), 143, 144,
         PalCompArtAssignListPtr::kPaletteNumber, 0},
        {&m_assetLightTable, &m_palettesMenu, ImageBrowserPalette(), 59, 58, PalImageBrowserPtr::kPaletteNumber, 0},
        {&m_paletteDocuments, &m_documentPalettesMenu, DocumentPalette(), 173, 174, PalDocumentPtr::kPaletteNumber, 0},
        {&m_correctionList, &m_documentPalettesMenu, CorrectPalette(), 110, 109, PalCorrectPtr::kPaletteNumber, 0},
        {&m_documentPages, &m_documentPalettesMenu, DocPageListPalette(), 125, 126, PalDocPageListPtr::kPaletteNumber,
         0},
        {&m_documentCheckReport, &m_documentPalettesMenu, LogListPalette(), 94, 93, PalLogListPtr::kPaletteNumber, 0},
        {&m_index, &m_documentPalettesMenu, IndexPalette(), 96, 95, PalIndexPtr::kPaletteNumber, 0},
        {&m_boxIdentifications, &m_documentPalettesMenu, BoxNamePalette(), 127, 128, PalBoxNamePtr::kPaletteNumber, 0},
        {&m_componentTemplates, &m_palettesMenu, CompTemplatePalette(), 88, 87, PalCompTemplatePtr::kPaletteNumber, 0},
        {&m_gridList, &m_layoutsMenu, GridListPalette(), 122, 121, PalGridListPtr::kPaletteNumber,
         kFeatureRasterLayout},
        {&m_logos, &m_palettesMenu, LogoPalette(), 104, 103, PalLogoPtr::kPaletteNumber, 0},
    };
    // The submenus are named before their first item takes their path.
    m_elementPalettesMenu.SetParent(Text(3), &m_palettesMenu);
    m_documentPalettesMenu.SetParent(Text(5), &m_palettesMenu);
    m_layoutsMenu.SetParent(Text(4), &m_palettesMenu);
    if (!dunka)
        m_searchMenu.SetParent(Text(8), &m_palettesMenu);
    for (const auto &entry : always) {
        PlaceToggle(*entry.item, *entry.menu, entry.palette, entry.showId, entry.hideId);
        if (entry.action)
            Govern(*entry.item, entry.number, {entry.action});
        else
            Govern(*entry.item, entry.number, {});
    }
    if (IxPallete *palette = MobilePalette()) {
        PlaceToggle(m_mobilePublishing, m_documentPalettesMenu, palette, 156, 157);
        Govern(m_mobilePublishing, PalMobilePtr::kPaletteNumber, {kFeatureMobile});
    }
    if (IxPallete *palette = SectionDocumentPalette()) {
        PlaceToggle(m_sectionDocument, m_documentPalettesMenu, palette, 160, 161);
        Govern(m_sectionDocument, PalSectionDocumentPtr::kPaletteNumber, {kFeatureSectionDocument});
    }
    if (!dunka) {
        PlaceToggle(m_elementLayouts, m_layoutsMenu, ElementLayoutsPalette(), 112, 111);
        Govern(m_elementLayouts, PalElementLayoutsPtr::kPaletteNumber, {kFeatureRasterLayout});
        PlaceToggle(m_pageLayouts, m_layoutsMenu, RasterPagesPalette(), 118, 117);
        Govern(m_pageLayouts, PalRasterPagesPtr::kPaletteNumber, {kFeatureRasterLayout});
        PlaceToggle(m_elementSearch, m_searchMenu, ElementBrowserPalette(), 67, 66);
        Govern(m_elementSearch, PalElementBrowserPtr::kPaletteNumber, {kFeatureElementsSearch});
        PlaceToggle(m_elementSearchAssignedAssets, m_searchMenu, EleDetailsAssignThumbsPalette(), 73, 72);
        Govern(m_elementSearchAssignedAssets, PalEleDetailsAssignThumbsPtr::kPaletteNumber, {kFeatureElementsSearch});
    }
}

void AppMenuEventReceiver::BuildAutomatMenus() {
    ModAutomatOldPtr automat;
    Place(m_automatStartStop, m_root, automat && automat->AutomatIsActive() ? 149 : 148);
    Place(m_automatSettings, m_root, 150);
    IxPallete *debug = DebugPalette();
    if (debug)
        Place(m_debugBatch, m_root, 21);
    if (IxPallete *report = PalAutomatLogPtr().Get()) {
        PlaceToggle(m_automatReport, m_root, report, 152, 151);
        Govern(m_automatReport, PalAutomatLogPtr::kPaletteNumber, {});
    }
    PlaceToggle(m_automatJobs, m_root, EditAutomatJobsPalette(), 48, 49);
    // The automat-jobs palette is number 67 here as in interactive work.
    Govern(m_automatJobs, PalEditAutomatJobsPtr::kPaletteNumber, {});
    if (debug)
        PlaceToggle(m_debug, m_root, debug, 108, 107);
}

void AppMenuEventReceiver::OnMenuAction(int32_t actionId) {
    if (actionId == 0 || (m_app && m_app->IsBusy()))
        return;
    if (m_login.GetActionId() == actionId) {
        OnLoginLogout();
        return;
    }
    if (!(m_app && m_app->GetAutomationMode()) && (DispatchEntryAction(actionId) || DispatchDocumentAction(actionId) ||
                                                   DispatchModuleAction(actionId) ||
                                                   DispatchSettingsAction(actionId) ||
                                                   DispatchTemplateAction(actionId)))
        return;
    if (m_about.GetActionId() == actionId) {
        if (m_app)
            if (const int32_t rc = RunAboutBox(*m_app))
                IxErrorAlert(rc);
        return;
    }
    if (m_automatSettings.GetActionId() == actionId || m_debugBatch.GetActionId() == actionId) {
        int32_t rc = 0;
        if (m_automatSettings.GetActionId() == actionId) {
            if (ModAutomatOldUIPtr automat; automat)
                rc = automat->EditSettings();
        } else if (ModDebugPtr debug; debug) {
            rc = debug->ShowDebugBatchDialog();
        }
        if (rc != 0)
            IxErrorAlert(rc);
        return;
    }
    if (m_automatStartStop.GetActionId() == actionId) {
        // Stops the running automat, else starts it; the item's text follows at the next build.
        if (ModAutomatOldPtr automat; automat) {
            if (const int32_t rc = automat->AutomatIsActive() ? automat->Stop() : automat->Start())
                IxErrorAlert(rc);
        }
        return;
    }
    if (m_automatReport.GetActionId() == actionId) {
        if (ModAutomatOldUIPtr automat; automat)
            automat->ToggleLogPalette();
        return;
    }
    for (const Toggle &toggle : kToggles) {
        if ((this->*toggle.item).GetActionId() == actionId) {
            TogglePalette((this->*toggle.palette)());
            return;
        }
    }
    if (IsProjectVariantAction(actionId)) {
        OnSwitchProjectVariant(actionId);
        return;
    }
    if (IsContentVariantAction(actionId)) {
        OnSwitchContentVariant(actionId);
        return;
    }
    if (IsEproofAction(actionId)) {
        OnRequestEproof(actionId);
        return;
    }
    if (IsRecentDocumentAction(actionId)) {
        OnOpenRecentDocument(actionId);
        return;
    }
    if (m_recentFilled > 0 && m_clearRecent.GetActionId() == actionId)
        OnClearRecentDocuments();
}
