/*
 * Builds the system's menu from row tables and runs the chosen item through the same tables. A
 * build gathers the placing facts, then places submenus, items and provider lists in that order,
 * skipping rows of the other mode. A chosen action id is matched against the placed items first
 * and offered to the lists only when no item has it. The small queries on login, edition, front
 * document and palettes supply what the rows need for their texts and placing.
 */
#include "app/core/AppMenuEventReceiver.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModAutomatOldUI.h"
#include "app/contracts/IModDebug.h"
#include "app/contracts/IModDoku.h"
#include "app/core/AboutBoxSeam.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModAutomatOldUIPtr.h"
#include "app/core/ModDebugPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModVeskLayoutAppUI.h"
#include "app/core/PaletteHandles.h"
#include "app/core/VeskLayoutApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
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

// The block number fills the high 16 bits and the id the low ones, so id 12 becomes 0x0106000C. An
// id must stay below 65536 or it would run into the block.
ZTWString Text(int32_t id) {
    return GetTextById((AppMenuEventReceiver::kTextBlock << 16) | id);
}

int32_t IsShown(IxPallete *palette) {
    return palette && palette->IsShown() ? 1 : 0;
}

} // namespace app_menu_event_receiver

using app_menu_event_receiver::IsShown;
using app_menu_event_receiver::Text;

AppMenuEventReceiver::AppMenuEventReceiver(VeskLayoutApp *app) : m_app(app) {}

AppMenuEventReceiver::~AppMenuEventReceiver() = default;

void AppMenuEventReceiver::Place(IxMenuItem &item, IxMenu &menu, int32_t textId) {
    const ZTWString text = Text(textId);
    item.SetMenu(&menu);
    item.SetTexts(text, text, ZTWString());
}

// The text is picked when the menu is built, so showing or hiding the palette later changes the
// item only at the next build.
void AppMenuEventReceiver::PlaceToggle(IxMenuItem &item, IxMenu &menu, IxPallete *palette, int32_t showId,
                                       int32_t hideId) {
    Place(item, menu, IsShown(palette) ? hideId : showId);
}

// The palette number is replaced at each call, while the action ids are kept and added to. Since
// every rebuild may pass the same ids again, adding them uniquely keeps the list from growing.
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

// A data model factory counts as a login here; LoginText also asks the database manager itself.
int32_t AppMenuEventReceiver::IsLoggedIn() const {
    return m_app && m_app->GetDataModelFactory() ? 1 : 0;
}

int32_t AppMenuEventReceiver::IsDunkaEdition() const {
    // This check must come first: it covers a null application as well as a missing factory, and
    // the configuration below is built on that factory.
    if (!IsLoggedIn())
        return 0;
    return CentralConfig(m_app->GetDataModelFactory()).IsCustomer(app_menu_event_receiver::kMenuEditionDunka);
}

int32_t AppMenuEventReceiver::IsDatabaseDocumentInFront() const {
    dvfKeyObj key;
    // Reading a key is not enough: a document whose slug has a dvfkeyi of 0 does not count as a
    // database document.
    return ReadFrontDvfKey(key) && key.dvfkeyi != 0 ? 1 : 0;
}

int32_t AppMenuEventReceiver::IsSingleVariantOpen() const {
    ModDokuPtr documents;
    return documents ? documents->IsSingleVariantOpen() : 0;
}

IxPallete *AppMenuEventReceiver::JobsPalette() const {
    return IsDunkaEdition() ? PalJobListDunkaPtr().Get() : PalJobListPtr().Get();
}

// Name is pasted into both the method and the handle class: Table gives TablePalette(), which
// returns PalTablePtr().Get(). The jobs palette has its own method above because it depends on the
// edition.
#define VESK_PALETTE_GETTER(Name)                                                                                      \
    IxPallete *AppMenuEventReceiver::Name##Palette() const {                                                           \
        return Pal##Name##Ptr().Get();                                                                                 \
    }
// Each name here needs its getter declared in the class and a matching handle class, or the
// expansion does not compile.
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
VESK_PALETTE_GETTER(AutomatLog)
#undef VESK_PALETTE_GETTER

bool AppMenuEventReceiver::InMode(Mode rowMode, bool automat) {
    // A row marked Both passes in either mode; an Interactive row passes only when automat is
    // false.
    return rowMode == Mode::Both || rowMode == (automat ? Mode::Automat : Mode::Interactive);
}

void AppMenuEventReceiver::PlaceMenu(IxMenu &menu, IxMenu &parent, int32_t textId) {
    menu.SetParent(Text(textId), &parent);
}

void AppMenuEventReceiver::OnBuildMenus() {
    // The root gets its key before any row is placed, since the rows put their menus and items
    // beneath it.
    m_root.SetName(ZTWString(kRootMenuKey));
    Build(m_app && m_app->GetAutomationMode());
}

void AppMenuEventReceiver::Build(bool automat) {
    // In automation mode these stay 0, so rows placed in that mode must not read them as the real
    // login, edition or document state.
    Placing placing;
    if (!automat) {
        placing.loggedIn = IsLoggedIn();
        placing.dunka = IsDunkaEdition();
        placing.database = IsDatabaseDocumentInFront();
    }
    // The submenus are named before their first item takes their path.
    for (size_t i = 0; i < kSubmenuCount; ++i)
        if (InMode(kSubmenus[i].mode, automat))
            kSubmenus[i].place(*this, placing);
    // Items come after all submenus, and the lists last, as their entries go into submenus that
    // must already have their names.
    for (size_t i = 0; i < kMenuEntryCount; ++i)
        if (InMode(kMenuEntries[i].mode, automat))
            kMenuEntries[i].place(*this, placing);
    for (size_t i = 0; i < kMenuListCount; ++i)
        if (InMode(kMenuLists[i].mode, automat))
            kMenuLists[i].build(*this, placing);
}

// Gives text 12 without a factory or a database login, and text 13 otherwise. With the debug
// palette present, the configuration and user names follow, as in "text 13 : name : user".
ZTWString AppMenuEventReceiver::LoginText() const {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return Text(12);
    DataBaseMgr database(factory);
    if (!database.IsLoggedIn())
        return Text(12);
    if (!PalDebugPtr())
        return Text(13);
    ZTWString name;
    ZTWString user;
    database.GetConfigurationName(name);
    database.GetUserName(user);
    ZTWString text = Text(13);
    text += u" : ";
    text += name;
    text += u" : ";
    text += user;
    return text;
}

int32_t AppMenuEventReceiver::IsAutomatActive() const {
    ModAutomatOldPtr automat;
    return automat && automat->AutomatIsActive() ? 1 : 0;
}

int32_t AppMenuEventReceiver::HasDebugPalette() const {
    return DebugPalette() ? 1 : 0;
}

int32_t AppMenuEventReceiver::AreVariantListsShown() const {
    return IsDatabaseDocumentInFront() && !IsSingleVariantOpen() ? 1 : 0;
}

// Goes by the edition gathered for this build instead of asking the configuration again, as
// JobsFeature does, so an item's number and action agree.
int32_t AppMenuEventReceiver::JobsPaletteNumber(const Placing &p) const {
    return p.dunka ? PalJobListDunkaPtr::kPaletteNumber : PalJobListPtr::kPaletteNumber;
}

int32_t AppMenuEventReceiver::AutomatJobsPaletteNumber(const Placing &) const {
    return PalAutomatJobsPtr::kPaletteNumber;
}

int32_t AppMenuEventReceiver::JobsFeature(const Placing &p) const {
    return p.dunka ? app_menu_event_receiver::kMenuActionDunka : kFeatureJobList;
}

int32_t AppMenuEventReceiver::LimitTextFeature(const Placing &) const {
    return app_menu_event_receiver::kMenuActionLimitText;
}

void AppMenuEventReceiver::OnMenuAction(int32_t actionId) {
    // Id 0 stands for no item and is dropped before any row is compared.
    if (actionId == 0 || (m_app && m_app->IsBusy()))
        return;
    const bool automat = m_app && m_app->GetAutomationMode();
    for (size_t i = 0; i < kMenuEntryCount; ++i) {
        const MenuEntry &entry = kMenuEntries[i];
        // Separators have no run function and are passed over, as are rows of the other mode, even
        // if their item carries the same id.
        if (!entry.run || !InMode(entry.mode, automat) || (this->*entry.item).GetActionId() != actionId)
            continue;
        // The front document is looked up only once a row matches; without one the row gets null
        // and must cope with it.
        IxUIDRef front;
        const bool hasFront = IxDocUtils::GetFrontDocument(front) != 0;
        // Any result but 0 is shown as an error. The search ends either way, so a failed action is
        // not offered to the lists.
        if (const int32_t rc = entry.run(*this, hasFront ? &front : nullptr))
            IxErrorAlert(rc);
        return;
    }
    // Each list decides for itself whether the id is one of its items; the first to return
    // non-zero ends the search.
    for (size_t i = 0; i < kMenuListCount; ++i)
        if (InMode(kMenuLists[i].mode, automat) && (this->*kMenuLists[i].run)(actionId))
            return;
}

int32_t AppMenuEventReceiver::RunLogin(const IxUIDRef *) {
    // Login and logout return no result, so there is never an error to pass on from here.
    OnLoginLogout();
    return 0;
}

int32_t AppMenuEventReceiver::RunAbout(const IxUIDRef *) {
    return m_app ? RunAboutBox(*m_app) : 0;
}

int32_t AppMenuEventReceiver::RunAutomatSettings(const IxUIDRef *) {
    ModAutomatOldUIPtr automat;
    // Without the module the result is 0, so choosing the item does nothing and shows no error.
    return automat ? automat->EditSettings() : 0;
}

int32_t AppMenuEventReceiver::RunDebugBatch(const IxUIDRef *) {
    ModDebugPtr debug;
    return debug ? debug->ShowDebugBatchDialog() : 0;
}

int32_t AppMenuEventReceiver::RunAutomatStartStop(const IxUIDRef *) {
    // Stops the running automat, else starts it; the item's text follows at the next build.
    ModAutomatOldPtr automat;
    if (!automat)
        return 0;
    // The state is asked at the moment of choosing, not taken from the item's text, which may date
    // from an earlier build.
    return automat->AutomatIsActive() ? automat->Stop() : automat->Start();
}

int32_t AppMenuEventReceiver::RunAutomatReport(const IxUIDRef *) {
    if (ModAutomatOldUIPtr automat; automat)
        automat->ToggleLogPalette();
    return 0;
}
