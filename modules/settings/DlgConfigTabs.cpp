/*
 * Builds four settings tabs that show a shared configuration record in controls and write the
 * controls back into it. CreateControls makes a tab's controls and keeps one member pointer as the
 * sign of success; when that pointer is null, the tab's later methods return at once.
 * SetConfigData must supply the record before InitControls can fill the controls. OnControlEvent
 * then changes only controls and tab members, so the record stays as it was until StoreSettings
 * runs. Popup positions are turned back into keys through the same lists that filled the popups,
 * so those lists must not change between InitControls and StoreSettings.
 */
#include "modules/settings/DlgConfigTabs.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModPictUI.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/ModPictUIPtr.h"
#include "app/ui/AttachControls.h"
#include "app/ui/ConvertUnit.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "data/views/PalConfigComps.h"
#include "data/views/PalConfigFolder.h"
#include "data/views/PalConfigGeneral.h"
#include "data/views/PalConfigImage.h"
#include "datamodel/lanData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxFontUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/ClientLanMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/settings/DlgConfig.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace dlg_config_tabs {

// Packs a text id with 112 in the upper 16 bits and the entry number in the lower 16, so Text(71)
// gives 0x700047. The entry number must stay below 65536 or it would spill into the upper part.
constexpr int32_t Text(int32_t id) {
    return (112 << 16) | id;
}
// Tab pages of a dialog, titled with a single blank.
constexpr int32_t kTabKind = 3;
// The same value as Text(74), since 0x70 is 112 and 0x4A is 74.
constexpr int32_t kBlankTitle = 0x70004A;
constexpr int16_t kNumericEdit = 4;

// Returns an owned std::string, so callers can go on using its c_str() after the temporary narrow
// string inside is gone.
std::string Narrow(const ZTWString &text) {
    return ZTWideToString(text, 0).GetText();
}

// The format expects a long, so the int16_t and int32_t fields passed in are widened by the
// parameter type before they reach it.
ZTWString Number(long value) {
    ZTWString text;
    text.Format(u"%ld", value);
    return text;
}

// Returns 1 only for a text whose path is of kind 1. Empty text gives 0 before a path is built,
// and StoreSettings relies on that to keep the stored folder when a field is blank.
int32_t IsFolder(const ZTWString &text) {
    if (text.IsEmpty())
        return 0;
    ZTWPath path(text, ZTWPath::PLATFORM_PATH_TYPE);
    return path.GetKind() == 1 ? 1 : 0;
}

// The entry of the key, or the first when absent; -1 on an empty list.
int32_t EntryOf(const LBArray2 &list, int32_t key) {
    if (list.GetCount() == 0)
        return -1;
    // A negative position means the key is not in the list. The result is a position for SetItems,
    // not a key.
    const int32_t at = list.FindKey(key);
    return at >= 0 ? at : 0;
}

// Catches a failed nothrow allocation anywhere in the list. One null entry is enough for the
// caller to report ALLOCERR and skip AttachControls for the whole set.
int32_t AllMade(std::initializer_list<IxControl *> controls) {
    for (IxControl *control : controls)
        if (!control)
            return 0;
    return 1;
}

// The size text with "," read as ".", as a number.
double ReadSize(const ZTWString &text) {
    // Works on a copy, so the field's text is unchanged. "12,5" reads as 12.5, and text that does
    // not start with a number gives 0 from atof.
    std::string value = Narrow(text);
    for (char &c : value)
        if (c == ',')
            c = '.';
    return std::atof(value.c_str());
}

ZTWString ThreeDecimals(double value) {
    char buffer[64];
    // Bounded by the buffer size, so a very large value is cut short instead of overrunning it.
    // 12.5 comes out as "12.500".
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return ZTStringToWide(buffer, 0);
}

} // namespace dlg_config_tabs

using namespace dlg_config_tabs;

// A title id of 0 is replaced by the blank title before it reaches the base class, so the base
// never receives 0 as a title.
PalConfigTab::PalConfigTab(int32_t windowId, int32_t resourceId, int32_t ownerId, int32_t titleTextId)
    : IxPallete(windowId, resourceId, ownerId, kTabKind, titleTextId != 0 ? titleTextId : kBlankTitle, -1) {}

// Keeps the pointer and makes no copy, so the record must outlive the tab's use of it. A null
// argument is refused and leaves an earlier record in place.
int32_t PalConfigTab::SetConfigData(ConfigData *data) {
    if (!data)
        return ZTErr::ERR_SUBSYS;
    m_data = data;
    return 0;
}

// --- General ---

PalConfigGeneral::PalConfigGeneral(DlgConfig &dialog) : PalConfigTab(kWindowId, kResourceId), m_dialog(dialog) {}

// Gives null when the id is unknown or belongs to another kind of control. Callers use the result
// without testing it, so they first check m_url, which is non-null only after every control was
// made and attached.
IxCheckBox *PalConfigGeneral::Box(int32_t id) const {
    return dynamic_cast<IxCheckBox *>(GetControlManager().FindControl(id));
}

// The controls needed later are made first and kept in members, then listed among the others,
// which are only reached by id. The list is complete before it is tested, so attaching is all or
// nothing.
void PalConfigGeneral::CreateControls() {
    m_url = new (std::nothrow) IxEdit(this, view_pal_config_general::kServiceUrl, 0);
    m_cycle = new (std::nothrow) IxEdit(this, view_pal_config_general::kRefreshCycle, 0);
    m_languages = new (std::nothrow) IxPopup(this, view_pal_config_general::kFieldLanguage);
    m_perspectives = new (std::nothrow) IxPopup(this, view_pal_config_general::kPerspective);
    const std::initializer_list<IxControl *> controls = {
        new (std::nothrow) IxStaticText(this, view_pal_config_general::kConfigurationServiceURL, Text(71)),
        m_url,
        new (std::nothrow) IxStaticText(this, view_pal_config_general::kGeneralSettings, Text(4)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_general::kAutoPlacement, Text(5)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_general::kLogoVarInTree, Text(6)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_general::kShowBoxes, Text(7)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_general::kUnifiedLanguage, Text(8)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_general::kAutoRefresh, Text(9)),
        new (std::nothrow) IxStaticText(this, view_pal_config_general::kCycleInSecondsMin60, Text(10)),
        m_cycle,
        new (std::nothrow) IxCheckBox(this, view_pal_config_general::kNoTableExpansion, Text(11)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_general::kSaveDocumentSettings, Text(14)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_general::kSavePrintSettings, Text(15)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_general::kDeleteLocalSettings, Text(16)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_general::kShowScripts, Text(12)),
        new (std::nothrow) IxStaticText(this, view_pal_config_general::kLanguageForFields, Text(13)),
        m_languages,
        new (std::nothrow) IxStaticText(this, view_pal_config_general::kPerspectiveLabel, Text(69)),
        m_perspectives,
    };
    const int32_t rc = AllMade(controls) ? AttachControls(controls) : ZTErr::ALLOCERR;
    if (rc != 0) {
        // Clearing m_url is what switches the tab off: InitControls, OnControlEvent and
        // StoreSettings all return early when it is null.
        m_url = m_cycle = nullptr;
        IxErrorAlert(rc);
    }
}

// Fills the controls from the record without changing the record. Needs both the controls and the
// record, and does nothing if either is absent.
void PalConfigGeneral::InitControls() {
    if (!m_url || !m_data)
        return;
    ConfigData &data = *m_data;
    m_url->SetText(ZTStringToWide(data.ServiceURL.GetText(), 0));
    // Pairs each check box with its field so that one loop sets them all. The refresh box has no
    // flag of its own: it is on exactly when the interval is above 0.
    const struct {
        int32_t id;
        int32_t value;
    } boxes[] = {
        {view_pal_config_general::kAutoPlacement, data.AutoPlacement},
        {view_pal_config_general::kLogoVarInTree, data.LogoVarInTree},
        {view_pal_config_general::kShowBoxes, data.ShowBoxes},
        {view_pal_config_general::kUnifiedLanguage, data.UnifiedLanguageDisplay},
        {view_pal_config_general::kNoTableExpansion, data.NoTablePlaceholderExpansion},
        {view_pal_config_general::kSaveDocumentSettings, data.SaveDocumentSettings},
        {view_pal_config_general::kSavePrintSettings, data.SavePrintSettings},
        {view_pal_config_general::kDeleteLocalSettings, data.DeleteLocalSettings},
        {view_pal_config_general::kShowScripts, data.ShowScripts},
        {view_pal_config_general::kAutoRefresh, data.JobAutoRefresh > 0 ? 1 : 0},
    };
    for (const auto &box : boxes)
        Box(box.id)->SetChecked(box.value ? 1 : 0);
    // With an interval of 30 the field shows 60, with 300 it shows 300, and with 0 it is empty and
    // disabled.
    m_cycle->SetMode(kNumericEdit);
    // An interval the INI held below the minimum shows, and is stored as, the minimum.
    m_cycle->SetText(data.JobAutoRefresh > 0 ? Number(data.JobAutoRefresh < 60 ? 60 : data.JobAutoRefresh)
                                             : ZTWString());
    m_cycle->Enable(data.JobAutoRefresh > 0 ? 1 : 0);
    IxUIDRef front;
    // The two save boxes need a document to act on, so without a front document they are disabled.
    const int32_t hasFront = IxDocUtils::GetFrontDocument(front) ? 1 : 0;
    EnableControl(view_pal_config_general::kSaveDocumentSettings, hasFront);
    EnableControl(view_pal_config_general::kSavePrintSettings, hasFront);
    EnableControl(view_pal_config_general::kDeleteLocalSettings, 1);
    EnableControl(view_pal_config_general::kShowScripts, 1);
    const LBArray2 &languages = m_dialog.GetLanguages();
    // EntryOf gives -1 for an empty list, which leaves nothing selected; StoreSettings then keeps
    // the stored language. A key missing from a filled list selects the first entry instead, and
    // that entry's key is what gets stored.
    m_languages->SetItems(languages, EntryOf(languages, data.FieldLanguage));
    const LBArray2 &sets = m_dialog.GetPaletteSets();
    m_perspectives->SetItems(sets, EntryOf(sets, data.PaletteSet));
    // The hidden boxes keep their values and are stored all the same.
    for (const int32_t id :
         {view_pal_config_general::kAutoPlacement, view_pal_config_general::kLogoVarInTree,
          view_pal_config_general::kUnifiedLanguage, view_pal_config_general::kSaveDocumentSettings,
          view_pal_config_general::kSavePrintSettings, view_pal_config_general::kDeleteLocalSettings})
        Box(id)->Show(0);
    Box(view_pal_config_general::kNoTableExpansion)->Show(1);
}

void PalConfigGeneral::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_url || !m_data)
        return;
    if (widgetId == view_pal_config_general::kAutoRefresh) {
        // Ticking the box brings back the interval from the record, since a number typed earlier
        // was dropped when the box was cleared. If the record holds no interval, the field opens
        // empty for input.
        const int32_t on = Box(view_pal_config_general::kAutoRefresh)->IsChecked();
        m_cycle->Enable(on);
        m_cycle->SetText(on && m_data->JobAutoRefresh > 0 ? Number(m_data->JobAutoRefresh) : ZTWString());
    } else if ((widgetId == view_pal_config_general::kSaveDocumentSettings ||
                widgetId == view_pal_config_general::kSavePrintSettings) &&
               Box(widgetId)->IsChecked()) {
        // Saving and deleting local settings exclude each other: ticking either save box clears
        // the delete box, and ticking delete clears both save boxes. The IsChecked tests make this
        // act on ticking only, so clearing a box never changes another.
        Box(view_pal_config_general::kDeleteLocalSettings)->SetChecked(0);
    } else if (widgetId == view_pal_config_general::kDeleteLocalSettings && Box(widgetId)->IsChecked()) {
        Box(view_pal_config_general::kSaveDocumentSettings)->SetChecked(0);
        Box(view_pal_config_general::kSavePrintSettings)->SetChecked(0);
    }
}

// Falls back to 3 when the row cannot be loaded or has no locale. The search is case-sensitive and
// matches anywhere in the locale, with "de" tried first: "de_CH" gives 2, "fr_DE" gives 4 and
// "en_US" gives 3.
int32_t PalConfigGeneral::GetLanguageCode(int32_t languageKey) const {
    IModuleApp *app = m_dialog.GetApp();
    lanData row;
    if (ClientLanMgr(app ? app->GetDataModelFactory() : nullptr).LoadByKey(lanKeyObj(languageKey), row) != 0 ||
        row.lanlocc.IsEmpty())
        return 3;
    const std::string locale = Narrow(row.lanlocc);
    if (locale.find("de") != std::string::npos)
        return 2;
    if (locale.find("fr") != std::string::npos)
        return 4;
    return 3;
}

void PalConfigGeneral::StoreSettings() {
    if (!m_url || !m_data)
        return;
    ConfigData &data = *m_data;
    ZTWString text;
    m_url->GetText(text);
    data.ServiceURL = ZTWideToString(text, 0);
    data.AutoPlacement = Box(view_pal_config_general::kAutoPlacement)->IsChecked();
    data.LogoVarInTree = Box(view_pal_config_general::kLogoVarInTree)->IsChecked();
    data.ShowBoxes = Box(view_pal_config_general::kShowBoxes)->IsChecked();
    data.UnifiedLanguageDisplay = Box(view_pal_config_general::kUnifiedLanguage)->IsChecked();
    data.NoTablePlaceholderExpansion = Box(view_pal_config_general::kNoTableExpansion)->IsChecked();
    if (Box(view_pal_config_general::kAutoRefresh)->IsChecked()) {
        m_cycle->GetText(text);
        // atol reads an empty field as 0, and an interval of 0 means that refresh is off.
        data.JobAutoRefresh = static_cast<int16_t>(std::atol(Narrow(text).c_str()));
    } else {
        // Zero is the only record of the box being off, so the earlier interval is not kept.
        data.JobAutoRefresh = 0;
    }
    // Set here, never cleared: the print settings are saved once asked for.
    if (Box(view_pal_config_general::kSavePrintSettings)->IsChecked())
        data.SavePrintSettings = 1;
    data.DeleteLocalSettings = Box(view_pal_config_general::kDeleteLocalSettings)->IsChecked();
    data.ShowScripts = Box(view_pal_config_general::kShowScripts)->IsChecked();
    data.SaveDocumentSettings = Box(view_pal_config_general::kSaveDocumentSettings)->IsChecked();
    const LBArray2 &languages = m_dialog.GetLanguages();
    const int32_t language = m_languages->GetSelectedIndex();
    // Guards GetKeyAt against a missing selection. In that case the language key, the language
    // code and both of their set marks keep their earlier values.
    if (language >= 0 && language < languages.GetCount()) {
        data.FieldLanguage = languages.GetKeyAt(language);
        data.FieldLanguageSet = 1;
        // Derived from the key stored just above, so the key and the code always describe the same
        // language. The order matters, because GetLanguageCode reads the new key.
        data.LanguageCode = GetLanguageCode(data.FieldLanguage);
        data.LanguageCodeSet = 1;
    }
    const LBArray2 &sets = m_dialog.GetPaletteSets();
    ZTDiscard(data.PaletteSets.CopyFrom(sets), "the list is asked for again at the next opening");
    const int32_t set = m_perspectives->GetSelectedIndex();
    if (set >= 0 && set < sets.GetCount())
        data.PaletteSet = sets.GetKeyAt(set);
}

// --- Folder ---

PalConfigFolder::PalConfigFolder() : PalConfigTab(kWindowId, kResourceId) {}

// Success is marked by m_access here. It is cleared on failure together with both edits, so no
// later method touches controls that were not attached.
void PalConfigFolder::CreateControls() {
    m_access = new (std::nothrow) IxPopup(this, view_pal_config_folder::kFileAccess);
    m_cache = new (std::nothrow) IxEdit(this, view_pal_config_folder::kCachePath, 0);
    m_checkout = new (std::nothrow) IxEdit(this, view_pal_config_folder::kCheckoutPath, 0);
    const std::initializer_list<IxControl *> controls = {
        new (std::nothrow) IxStaticText(this, view_pal_config_folder::kCacheForDocumentsAndAssets, Text(18)),
        new (std::nothrow) IxStaticText(this, view_pal_config_folder::kConfiguration, Text(19)),
        m_access,
        m_cache,
        new (std::nothrow) IxButton(this, view_pal_config_folder::kChooseCache, Text(20)),
        new (std::nothrow) IxStaticText(this, view_pal_config_folder::kCheckinCheckoutAssets, Text(21)),
        new (std::nothrow) IxStaticText(this, view_pal_config_folder::kFolderForCheckedOutAssets, Text(22)),
        m_checkout,
        new (std::nothrow) IxButton(this, view_pal_config_folder::kChooseCheckout, Text(23)),
    };
    const int32_t rc = AllMade(controls) ? AttachControls(controls) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_access = nullptr;
        m_cache = m_checkout = nullptr;
        IxErrorAlert(rc);
    }
}

void PalConfigFolder::InitControls() {
    if (!m_access || !m_data)
        return;
    m_checkout->SetText(m_data->CheckoutPath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    const int32_t count = m_data->FileAccessList.GetCount();
    // The popup is first given a neutral selection, the first entry or none, and the stored index
    // is applied only once it is known to lie inside the list.
    m_access->SetItems(m_data->FileAccessList, count > 0 ? 0 : -1);
    if (m_data->FileAccessIndex >= 0 && m_data->FileAccessIndex < count) {
        m_access->SetSelectedIndex(m_data->FileAccessIndex);
        m_cache->SetText(m_data->CachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    } else {
        // With no valid stored index the cache field is blank. StoreSettings does not take blank
        // text for a folder, so the stored CachePath survives unless a new folder is chosen.
        m_cache->SetText(ZTWString());
    }
    UpdateControls();
}

// Sets which controls can be used from the size of the access list and from whether a database
// document is open. InitControls calls it last, after the list and the texts are in place.
void PalConfigFolder::UpdateControls() {
    if (!m_access || !m_data)
        return;
    const int32_t count = m_data->FileAccessList.GetCount();
    // The folders of documents the database owns are not moved under them.
    const int32_t databaseDocumentOpen = IsAnyDatabaseDocumentOpen();
    EnableControl(view_pal_config_folder::kChooseCheckout, databaseDocumentOpen ? 0 : 1);
    // A list of one entry offers no choice, so the popup needs at least two entries as well as no
    // open database document.
    m_access->Enable(count >= 2 && !databaseDocumentOpen ? 1 : 0);
    EnableControl(view_pal_config_folder::kChooseCache, count > 0 ? 1 : 0);
    // The cache path is never typed: it changes through the folder button or is cleared along with
    // the access selection.
    m_cache->Enable(0);
}

// Opens the folder selection at the path now shown and writes the result only to the field. Any
// result other than 0 leaves the field as it was, and the record is not touched before
// StoreSettings.
void PalConfigFolder::Choose(IxEdit *field) {
    ZTWString shown;
    field->GetText(shown);
    ZTWPath folder(ZTWPath::PLATFORM_PATH_TYPE);
    ZTDiscard(folder.SetPath(shown, ZTWPath::PLATFORM_PATH_TYPE), "a text that is no path starts nowhere");
    if (IxFileUtils::SelectFolder(folder) == 0)
        field->SetText(folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
}

void PalConfigFolder::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_access)
        return;
    if (widgetId == view_pal_config_folder::kChooseCheckout) {
        Choose(m_checkout);
    } else if (widgetId == view_pal_config_folder::kFileAccess) {
        // Reduced to 0 or 1 because it is also the enable state of the cache button: a cache
        // folder can be chosen only for a selected access entry.
        const int32_t selected = m_access->GetSelectedIndex() >= 0 ? 1 : 0;
        if (!selected)
            m_cache->SetText(ZTWString());
        EnableControl(view_pal_config_folder::kChooseCache, selected);
    } else if (widgetId == view_pal_config_folder::kChooseCache) {
        Choose(m_cache);
    }
}

void PalConfigFolder::StoreSettings() {
    if (!m_access || !m_data)
        return;
    ZTWString text;
    m_checkout->GetText(text);
    // Text that is not a folder is ignored and the stored path stays, so a mistyped path cannot
    // replace a good one.
    if (IsFolder(text))
        m_data->CheckoutPath = ZTWPath(text, ZTWPath::PLATFORM_PATH_TYPE);
    const int32_t index = m_access->GetSelectedIndex();
    // Any negative index is stored as -1, which InitControls treats as no selection.
    m_data->FileAccessIndex = static_cast<int16_t>(index >= 0 ? index : -1);
    m_cache->GetText(text);
    // The cache folder belongs to the selected access entry, so it is stored only when there is
    // one and the text is a folder.
    if (index >= 0 && IsFolder(text))
        m_data->CachePath = ZTWPath(text, ZTWPath::PLATFORM_PATH_TYPE);
}

// --- Asset ---

PalConfigImage::PalConfigImage(DlgConfig &dialog) : PalConfigTab(kWindowId, kResourceId), m_dialog(dialog) {}

IxCheckBox *PalConfigImage::Box(int32_t id) const {
    return dynamic_cast<IxCheckBox *>(GetControlManager().FindControl(id));
}

// m_thumb marks success for this tab. The two popups are not cleared on failure, so a new method
// must test m_thumb before using them.
void PalConfigImage::CreateControls() {
    m_thumb = new (std::nothrow) IxEdit(this, view_pal_config_image::kThumbSize, 0);
    m_listThumb = new (std::nothrow) IxEdit(this, view_pal_config_image::kListThumbSize, 0);
    m_keywords = new (std::nothrow) IxPopup(this, view_pal_config_image::kKeywordLanguage);
    m_boxSize = new (std::nothrow) IxEdit(this, view_pal_config_image::kBoxMaxSize, 0);
    m_unit = new (std::nothrow) IxPopup(this, view_pal_config_image::kUnit);
    const std::initializer_list<IxControl *> controls = {
        new (std::nothrow) IxStaticText(this, view_pal_config_image::kPrint, Text(25)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_image::kUpdateBeforePrint, Text(70)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_image::kPrintOriginals, Text(26)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_image::kScaleImages, Text(27)),
        new (std::nothrow) IxStaticText(this, view_pal_config_image::kShowThumbnails, Text(28)),
        new (std::nothrow) IxStaticText(this, view_pal_config_image::kSizeOfThumbnails, Text(29)),
        m_thumb,
        new (std::nothrow) IxStaticText(this, view_pal_config_image::kPixels, Text(30)),
        new (std::nothrow) IxStaticText(this, view_pal_config_image::kSizeOfThumbnailsInLists, Text(31)),
        m_listThumb,
        new (std::nothrow) IxStaticText(this, view_pal_config_image::kPixelsLabel, Text(32)),
        new (std::nothrow) IxStaticText(this, view_pal_config_image::kLanguageForKeywords, Text(33)),
        m_keywords,
        new (std::nothrow) IxCheckBox(this, view_pal_config_image::kBoxMaxSizeSet, Text(73)),
        m_boxSize,
        m_unit,
        new (std::nothrow) IxCheckBox(this, view_pal_config_image::kReduceLoad, Text(80)),
    };
    const int32_t rc = AllMade(controls) ? AttachControls(controls) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_thumb = m_listThumb = m_boxSize = nullptr;
        IxErrorAlert(rc);
    }
}

void PalConfigImage::InitControls() {
    if (!m_thumb || !m_data)
        return;
    const ConfigData &data = *m_data;
    m_thumb->SetMode(kNumericEdit);
    m_listThumb->SetMode(kNumericEdit);
    m_thumb->SetText(Number(data.ThumbSize));
    m_listThumb->SetText(Number(data.ListThumbSize));
    Box(view_pal_config_image::kUpdateBeforePrint)->SetChecked(data.UpdateImagesBeforeUI ? 1 : 0);
    Box(view_pal_config_image::kPrintOriginals)->SetChecked(data.PrintOriginals ? 1 : 0);
    // Scaling applies only when originals are printed. With that off, the box is disabled and
    // shown clear even if the record still holds ScaleImages.
    Box(view_pal_config_image::kScaleImages)->Enable(data.PrintOriginals ? 1 : 0);
    Box(view_pal_config_image::kScaleImages)->SetChecked(data.PrintOriginals && data.ScaleImages ? 1 : 0);
    const LBArray2 &languages = m_dialog.GetLanguages();
    m_keywords->SetItems(languages, EntryOf(languages, data.KeywordLanguage));
    m_boxSize->SetText(ZTStringToWide(data.BoxMaxSize.GetText(), 0));
    LBArray2 units;
    IModuleApp *app = m_dialog.GetApp();
    // The position in this array is also the unit number: it becomes the list key, and the popup's
    // selected index goes straight to ConvertUnit. Reordering the texts would therefore convert
    // sizes with the wrong unit.
    const int32_t unitTexts[] = {(6 << 16) | 1385, (6 << 16) | 1388, (6 << 16) | 1389};
    for (int32_t i = 0; i < 3; ++i) {
        ZTWString name;
        if (app)
            ZTDiscard(app->GetText(unitTexts[i], name), "a missing unit name leaves its entry empty");
        ZTDiscard(units.Add(name, i), "a unit list short of memory offers fewer units");
    }
    // The record holds the size in points, so the shown unit has to return to points each time the
    // text is loaded. Otherwise the next unit change would convert from the wrong unit.
    m_shownUnit = DialogUnits::kPoint;
    m_unit->SetItems(units, m_shownUnit);
    Box(view_pal_config_image::kBoxMaxSizeSet)->SetChecked(data.BoxMaxSizeSet ? 1 : 0);
    m_boxSize->Enable(data.BoxMaxSizeSet ? 1 : 0);
    m_unit->Enable(data.BoxMaxSizeSet ? 1 : 0);
    Box(view_pal_config_image::kReduceLoad)->SetChecked(data.ReduceLoad ? 1 : 0);
}

// Changes only the decimal comma, so "12,5" becomes "12.5". Conversion between units is left to
// the callers, which know the unit they want.
ZTWString PalConfigImage::SizeText() const {
    ZTWString text;
    m_boxSize->GetText(text);
    std::string value = Narrow(text);
    for (char &c : value)
        if (c == ',')
            c = '.';
    return ZTStringToWide(value.c_str(), 0);
}

// Needs only the controls, not the record, because each branch works on fields and on m_shownUnit.
void PalConfigImage::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_thumb)
        return;
    ZTWString text;
    if (widgetId == view_pal_config_image::kPrintOriginals) {
        const int32_t on = Box(view_pal_config_image::kPrintOriginals)->IsChecked();
        if (!on)
            Box(view_pal_config_image::kScaleImages)->SetChecked(0);
        Box(view_pal_config_image::kScaleImages)->Enable(on);
    } else if (widgetId == view_pal_config_image::kThumbSize || widgetId == view_pal_config_image::kListThumbSize) {
        IxEdit *field = widgetId == view_pal_config_image::kThumbSize ? m_thumb : m_listThumb;
        // Only the upper limits are applied here, 250 for thumbnails and 200 for list thumbnails.
        // Entering 300 becomes 250 in the first field and 200 in the second; the lower limits
        // follow in StoreSettings.
        const int32_t limit = widgetId == view_pal_config_image::kThumbSize ? 250 : 200;
        field->GetText(text);
        if (std::atoi(Narrow(text).c_str()) > limit)
            field->SetText(Number(limit));
    } else if (widgetId == view_pal_config_image::kBoxMaxSizeSet) {
        const int32_t on = Box(view_pal_config_image::kBoxMaxSizeSet)->IsChecked();
        m_boxSize->Enable(on);
        m_unit->Enable(on);
    } else if (widgetId == view_pal_config_image::kUnit) {
        const int32_t unit = m_unit->GetSelectedIndex();
        // Without a new unit there is nothing to convert, and returning here also spares the typed
        // text from being rewritten with three decimals.
        if (unit < 0 || unit == m_shownUnit)
            return;
        double value = ReadSize(SizeText());
        ZTDiscard(ConvertUnit(m_shownUnit, unit, value), "a size outside the range reads as 0");
        m_boxSize->SetText(ThreeDecimals(value));
        // Updated last, because the conversion above needs the old unit as its source. From here
        // on it describes the text just written.
        m_shownUnit = unit;
    }
}

void PalConfigImage::StoreSettings() {
    if (!m_thumb || !m_data)
        return;
    ConfigData &data = *m_data;
    ZTWString text;
    m_thumb->GetText(text);
    const long thumb = std::atol(Narrow(text).c_str());
    // Raises small values to 50, so 20 is stored as 50. Empty or non-numeric text reads as 0 and
    // also becomes 50.
    data.ThumbSize = static_cast<int16_t>(thumb < 50 ? 50 : thumb);
    m_listThumb->GetText(text);
    const long listThumb = std::atol(Narrow(text).c_str());
    // The same rule with a minimum of 10 for thumbnails in lists.
    data.ListThumbSize = static_cast<int16_t>(listThumb < 10 ? 10 : listThumb);
    data.UpdateImagesBeforeUI = Box(view_pal_config_image::kUpdateBeforePrint)->IsChecked();
    data.PrintOriginals = Box(view_pal_config_image::kPrintOriginals)->IsChecked();
    // With originals off the scale box is forced clear, so it is not read and the record keeps the
    // earlier choice.
    if (data.PrintOriginals)
        data.ScaleImages = Box(view_pal_config_image::kScaleImages)->IsChecked();
    const LBArray2 &languages = m_dialog.GetLanguages();
    const int32_t language = m_keywords->GetSelectedIndex();
    if (language >= 0 && language < languages.GetCount()) {
        // Remembered before the field is overwritten, so that the picture interface is told only
        // about a real change, and only when one is available.
        const int32_t previous = data.KeywordLanguage;
        data.KeywordLanguage = languages.GetKeyAt(language);
        if (data.KeywordLanguage != previous)
            if (ModPictUIPtr pictures; pictures)
                pictures->SetBrowserKeywordLanguage(data.KeywordLanguage);
    }
    data.BoxMaxSizeSet = Box(view_pal_config_image::kBoxMaxSizeSet)->IsChecked();
    // With the box off, the stored size is left alone and shows again at the next opening.
    if (data.BoxMaxSizeSet) {
        // Held in points whatever unit is shown.
        ZTWString size = SizeText();
        // A size already in points is stored as typed, apart from the decimal comma. Only a size
        // in another unit passes through the conversion and comes out with three decimals.
        if (m_shownUnit != DialogUnits::kPoint) {
            double value = ReadSize(size);
            ZTDiscard(ConvertUnit(m_shownUnit, DialogUnits::kPoint, value), "a size outside the range reads as 0");
            size = ThreeDecimals(value);
        }
        data.BoxMaxSize = ZTWideToString(size, 0);
    }
    data.ReduceLoad = Box(view_pal_config_image::kReduceLoad)->IsChecked();
}

// --- Components ---

PalConfigComps::PalConfigComps(DlgConfig &dialog) : PalConfigTab(kWindowId, kResourceId), m_dialog(dialog) {}

IxCheckBox *PalConfigComps::Box(int32_t id) const {
    return dynamic_cast<IxCheckBox *>(GetControlManager().FindControl(id));
}

// Fills the list in the order of the table, with the type value as key and the looked-up text as
// name. An error from Add ends the filling, so after a nonzero result the list may hold only part
// of the types.
int32_t PalConfigComps::FillAdaptTypes(LBArray2 &types) const {
    const struct {
        int32_t value;
        int32_t text;
    } order[] = {{4, 1674}, {5, 1675}, {6, 1676}, {1, 1672}, {7, 1798}};
    // InitControls passes the same member list each time, so without this a second call would add
    // every type again.
    types.Clear();
    IModuleApp *app = m_dialog.GetApp();
    for (const auto &type : order) {
        ZTWString name;
        if (app)
            ZTDiscard(app->GetText((6 << 16) | type.text, name), "a missing name leaves the entry empty");
        if (const int32_t rc = types.Add(name, type.value))
            return rc;
    }
    return 0;
}

void PalConfigComps::CreateControls() {
    m_types = new (std::nothrow) IxPopup(this, view_pal_config_comps::kAdaptType);
    m_fonts = new (std::nothrow) IxPopup(this, view_pal_config_comps::kPreviewFont);
    m_fontSize = new (std::nothrow) IxEdit(this, view_pal_config_comps::kPreviewFontSize, 0);
    const std::initializer_list<IxControl *> controls = {
        new (std::nothrow) IxStaticText(this, view_pal_config_comps::kAdaptVariantSettings, Text(51)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_comps::kAdaptAll, Text(49)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_comps::kAdaptUnplaced, Text(50)),
        new (std::nothrow) IxStaticText(this, view_pal_config_comps::kSettings, Text(72)),
        m_types,
        new (std::nothrow) IxStaticText(this, view_pal_config_comps::kCreatingComponents, Text(76)),
        new (std::nothrow) IxCheckBox(this, view_pal_config_comps::kShowDialog, Text(77)),
        new (std::nothrow)
            IxStaticText(this, view_pal_config_comps::kDialogWillAlwaysOpenWhenPressingCTRLWind, Text(78)),
        new (std::nothrow) IxStaticText(this, view_pal_config_comps::kDuringComponentCreation, Text(79)),
        m_fonts,
        m_fontSize,
    };
    const int32_t rc = AllMade(controls) ? AttachControls(controls) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_types = m_fonts = nullptr;
        m_fontSize = nullptr;
        IxErrorAlert(rc);
    }
}

void PalConfigComps::InitControls() {
    if (!m_types || !m_data)
        return;
    // Flags and type are edited in members and go back to the record in StoreSettings. The whole
    // flag word is copied, so bits without a check box here survive.
    m_flags = m_data->AdaptComponentFlag;
    m_type = m_data->AdaptComponentType;
    Box(view_pal_config_comps::kShowDialog)->SetChecked(m_data->ShowCompSettingDlg ? 1 : 0);
    // From here rc carries the first error. Later steps that depend on it are skipped, the rest
    // still run, and the alert comes once at the end.
    int32_t rc = FillAdaptTypes(m_typeList);
    if (rc == 0) {
        int32_t at = m_typeList.FindKey(m_type);
        // A type the list does not offer becomes the first one.
        if (at < 0) {
            // The value 4 is the key of the first row in FillAdaptTypes, and the two must change
            // together. A stored type of 2 is not offered, so it shows the first entry and m_type
            // becomes 4.
            at = 0;
            m_type = 4;
        }
        m_types->SetItems(m_typeList, at);
    }
    Box(view_pal_config_comps::kAdaptAll)->SetChecked((m_flags & kFlagAll) ? 1 : 0);
    Box(view_pal_config_comps::kAdaptUnplaced)->SetChecked((m_flags & kFlagUnplaced) ? 1 : 0);
    m_fontSize->SetMode(3);
    m_fontSize->SetText(Number(m_data->PreviewFontSize));
    if (rc == 0)
        rc = IxFontUtils::GetFontFamilies(m_fontList);
    // Sorting has to come before the search and before SetItems. StoreSettings looks up the
    // selected index in m_fontList, so the popup and the list must share one order.
    if (rc == 0)
        rc = m_fontList.SortByText(1);
    if (rc == 0) {
        const int32_t font = m_fontList.FindText(m_data->PreviewFont);
        // A font that is not among the installed families falls back to the first entry of the
        // sorted list.
        m_fonts->SetItems(m_fontList, font >= 0 ? font : 0);
        m_fonts->Enable(1);
    }
    // Kept and stored, though not shown.
    m_fonts->Show(0);
    m_fontSize->Show(0);
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalConfigComps::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_types)
        return;
    if (widgetId == view_pal_config_comps::kAdaptAll || widgetId == view_pal_config_comps::kAdaptUnplaced) {
        const int16_t bit = widgetId == view_pal_config_comps::kAdaptAll ? kFlagAll : kFlagUnplaced;
        // Sets or clears one bit and keeps the others. With flags 6, ticking the all box gives 7,
        // and then clearing the unplaced box gives 3.
        m_flags = static_cast<int16_t>(Box(widgetId)->IsChecked() ? (m_flags | bit) : (m_flags & ~bit));
    } else if (widgetId == view_pal_config_comps::kAdaptType) {
        const int32_t at = m_types->GetSelectedIndex();
        // Without a valid selection m_type keeps its last value, so StoreSettings always has a
        // type to write.
        if (at >= 0 && at < m_typeList.GetCount())
            m_type = static_cast<int16_t>(m_typeList.GetKeyAt(at));
    }
}

void PalConfigComps::StoreSettings() {
    if (!m_types || !m_data)
        return;
    // Taken from the members that InitControls loaded and OnControlEvent kept current, not read
    // again from the controls.
    m_data->AdaptComponentFlag = m_flags;
    m_data->AdaptComponentType = m_type;
    m_data->ShowCompSettingDlg = Box(view_pal_config_comps::kShowDialog)->IsChecked();
    ZTWString text;
    m_fontSize->GetText(text);
    // The hidden size field still carries the value: InitControls wrote it there as text and it is
    // read back here.
    m_data->PreviewFontSize = static_cast<int32_t>(std::atol(Narrow(text).c_str()));
    const int32_t font = m_fonts->GetSelectedIndex();
    // The range test must come first, since GetTextAt's result is dereferenced. Without a valid
    // selection the font name is stored empty.
    m_data->PreviewFont = font >= 0 && font < m_fontList.GetCount() ? *m_fontList.GetTextAt(font) : ZTWString();
}
