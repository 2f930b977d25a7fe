// The element search palette's criteria set up after a login and shown in the grid's popups, a
// kind or a list entry picked in a row, and the search bar: saved searches by name, the last
// search run, and the session's history walked back and forth.
#include "modules/browser/PalElementBrowser.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/lanData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientLanMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/BrowserFieldInfo.h"
#include "modules/browser/ElementBrowserCatalog.h"
#include "modules/browser/ElementCriteriaRows.h"

#include <algorithm>
#include <new>

namespace pal_element_browser_queries {

using namespace element_criteria;

// The three kinds that use both lists of a row: a type or group in the first and a field in the
// second. RefreshCriteriaRows fills column 4 for these kinds only, and RoutePopupEvent reloads the
// second list for them when the first changes.
bool IsFieldKind(int32_t kind) {
    return kind == kElementField || kind == kArticleField || kind == kPriceField;
}

// Kinds whose record carries a first list for column 2. The other kinds skip that popup in
// RefreshCriteriaRows, which then leaves both the popup and firstKey as they are.
bool HasFirstList(int32_t kind) {
    return IsFieldKind(kind) || kind == kSection || kind == kDocumentStatus || kind == kFolioVersion ||
           kind == kFullText;
}

// The popup shows the list with the entry of key chosen (the first when it is not listed).
void ShowList(IxControl *control, const LBArray2 &list, int32_t key) {
    // The cast does not check the control's type, so callers must pass a grid column that really
    // holds a popup. A null control stays null through the cast and is skipped.
    auto *popup = static_cast<IxPopup *>(control);
    if (!popup)
        return;
    const int32_t index = list.FindKey(key);
    // With keys 4, 6, 8 a search for 6 selects index 1, a search for 9 falls back to index 0, and
    // an empty list selects -1. Only the popup changes here; the caller has to write the fallback
    // key back into its record.
    popup->SetItems(list, index >= 0 ? index : (list.GetCount() > 0 ? 0 : -1));
}

// The column whose name a project type may give a kind; null for the other kinds.
const char16_t *ConfiguredColumn(int32_t kind) {
    // A null result makes GetConfiguredKindLabel return an empty text, and FillCriterionKindLists
    // then keeps the label the kind already has.
    switch (kind) {
    case kPositionNumber:
        return u"propnrs";
    case kElementName:
        return u"probezc";
    case kElementInfo:
        return u"proinfc";
    case kArticleNumber:
        return u"artanrc";
    case kOrderNumber:
        return u"artbnrc";
    case kArticleName:
        return u"artbezc";
    case kArticleInfo:
        return u"artinfc";
    case kRetailPrice:
        return u"prsprsc";
    default:
        return nullptr;
    }
}

// The label of the row's first popup: the list it offers.
int32_t FirstPopupLabel(int32_t kind) {
    // Each id packs two numbers, the first in the upper 16 bits: (121 << 16) | 22 is 7929878. The
    // default 0 means no label, and RefreshCriteriaRows then leaves the label's text alone.
    switch (kind) {
    case kElementField:
        return (121 << 16) | 22;
    case kArticleField:
    case kPriceField:
        return (121 << 16) | 40;
    case kSection:
    case kFolioVersion:
        return (121 << 16) | 8;
    case kDocumentStatus:
        return (121 << 16) | 11;
    default:
        return 0;
    }
}

// An index of -1 (nothing selected) or one past the end gives the fallback. Callers pass the
// record's current key, so an event without a valid selection keeps the earlier choice.
int32_t KeyAt(const LBArray2 &list, int32_t index, int32_t fallback) {
    return index >= 0 && index < list.GetCount() ? list.GetKeyAt(index) : fallback;
}

} // namespace pal_element_browser_queries

namespace pbq = pal_element_browser_queries;

// Returns null when there is no configuration, when the allocation fails or when the section named
// after the class cannot be set. The caller owns the result and must test it, since each of these
// cases is treated as having no settings rather than as an error.
std::unique_ptr<ZTWConfig> PalElementBrowser::OpenSettings() {
    ConfigW *ini = m_impl.GetConfig();
    if (!ini)
        return nullptr;
    std::unique_ptr<ZTWConfig> settings(new (std::nothrow) UiIniConfig(*ini));
    if (!settings || settings->SetSection(GetClassName()) != 0)
        return nullptr;
    return settings;
}

// The result only borrows: languages points at the member itself, so it must not outlive the
// palette. It is built afresh by each method that needs it and so carries the catalogue and field
// pointers of that moment.
element_criteria_rows::CriteriaSources PalElementBrowser::Sources() {
    element_criteria_rows::CriteriaSources sources;
    sources.catalog = m_catalog;
    sources.elementFields = m_elementFields;
    sources.articleFields = m_articleFields;
    sources.priceFields = m_priceFields;
    sources.languages = &m_languages;
    return sources;
}

// Rebuilds both kind lists, [0] for row 0 and [1] for every other row, then puts the project
// type's own names over the labels in [1]. It depends on the catalogue's current type, so it has
// to run again after that type changes.
int32_t PalElementBrowser::FillCriterionKindLists() {
    // The descriptors list "<all>" (key 0) in front of the real types.
    auto several = [](const BrowserTypedFieldLists *fields) {
        // Missing field lists or a failed read count as not several.
        LBArray2 types;
        if (!fields || fields->GetTypes(types) != 0)
            return false;
        int32_t real = 0;
        for (int32_t i = 0; i < types.GetCount(); ++i)
            real += types.GetKeyAt(i) != 0 ? 1 : 0;
        // Keys 0 and 5 count one real type and give false; keys 0, 5 and 7 count two and give
        // true.
        return real > 1;
    };
    const bool severalElementTypes = several(m_elementFields);
    const bool severalArticleTypes = several(m_articleFields);
    if (const int32_t rc = element_criteria_lists::FillCriterionKindLists(
            m_kindLists[0], m_kindLists[1], severalElementTypes, severalArticleTypes, m_fullTextAvailable != 0))
        return rc;
    LBArray2 &kinds = m_kindLists[1];
    for (int32_t i = 0; i < kinds.GetCount(); ++i) {
        const ZTWString label = GetConfiguredKindLabel(kinds.GetKeyAt(i));
        // An empty label means nothing is configured for this kind, so the text set by the fill
        // above stays.
        if (!label.IsEmpty())
            kinds.SetTextAt(i, label);
    }
    return 0;
}

ZTWString PalElementBrowser::GetConfiguredKindLabel(int32_t kind) {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    const char16_t *column = pbq::ConfiguredColumn(kind);
    // Key 0 stands for no project type chosen, also when there is no catalogue. No translation is
    // looked up then and the result is empty.
    const int32_t catalogType = m_catalog ? m_catalog->GetCatalogTypeKey() : 0;
    if (!factory || !column || catalogType == 0)
        return ZTWString();
    // Before a language is set (key 0) the language manager gives its fallback.
    return LanguageMgr(factory).GetTranslationOrEmpty(catalogType, ZTWString(column), m_language.lankeyi, 0);
}

void PalElementBrowser::InitCriteria() {
    SetUpCriteria(1);
}

// Brings the whole criteria area up in dependency order: central settings and languages first,
// then the operator lists, the catalogue, the kind lists read from it, the last search, and
// finally the widgets. It also runs after a reset, with loadLastSearch 0, so each step must stand
// being repeated.
void PalElementBrowser::SetUpCriteria(int32_t loadLastSearch) {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    ZTWConfig *central = nullptr;
    element_criteria_lists::FullTextIndexes indexes;
    // The tests run left to right, so without a factory no manager is built. When the section is
    // not found, indexes keeps its default, the ignore-case mode is untouched and the operator
    // lists are not filled.
    const bool found = factory && ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central;
    if (found) {
        indexes = element_criteria_lists::ReadFullTextIndexes(*central);
        m_criteria.SetIgnoreCaseMode(element_criteria_lists::ReadIgnoreCaseMode(*central));
    }
    // Cleared first because this method runs more than once; otherwise each run would append the
    // languages again.
    m_languages.Clear();
    ZTObjArr languages;
    if (factory && ClientLanMgr(factory).LoadAll(languages) == 0)
        for (int32_t i = 0; i < languages.GetCount(); ++i)
            if (const auto *language = static_cast<const lanData *>(languages.GetAt(i)))
                if (m_languages.Add(language->lanbezc, language->lankeyi) != 0)
                    break;
    // Lists that cannot be built stay short; the search then offers less.
    if (found)
        ZTDiscard(FillOperatorLists(indexes), "a short list offers fewer operators");
    // Taken before the catalogue is initialised, which works because it holds pointers: what is
    // loaded into the catalogue below is seen through them.
    element_criteria_rows::CriteriaSources sources = Sources();
    // Without a login or a catalogue this block is skipped: no kinds, saved searches or last
    // search are loaded, and only the rows already present are refreshed and laid out.
    if (m_impl.IsLoggedIn() && m_catalog) {
        if (m_criteriaSwitch)
            m_criteriaSwitch->Enable(1);
        ZTDiscard(m_catalog->Init(), "an unreadable catalogue offers no choices");
        // Comes after Init because the configured labels are looked up by the catalogue's type
        // key.
        ZTDiscard(FillCriterionKindLists(), "a short list offers fewer kinds");
        ZTDiscard(m_catalog->LoadWorkingPlans(), "an unreadable plan list offers none");
        if (loadLastSearch)
            ZTDiscard(LoadNamedQuery(ZTWString(element_queries::kLastSearch)), "a lost last search starts anew");
        if (std::unique_ptr<ZTWConfig> settings = OpenSettings())
            ZTDiscard(element_queries::ReadQueryNames(*settings, m_queryNames), "no names offers none");
        ShowQueryNames();
        // Holds when exactly one project type is on offer and row 1 has no values yet. A row 1
        // whose value list is already filled, for instance by the search just loaded, is not set
        // up again.
        if (m_criteria.Row(0).valueList.GetCount() == 1 && m_criteria.Row(1).valueList.GetCount() == 0) {
            // The single project type is implicit: row 1 is the first row shown.
            ZTDiscard(element_criteria_rows::SetCriterionKind(m_criteria.Row(1), 1, sources, 1),
                      "an unreadable list offers no values");
            // Row 0 is about to be hidden, so at least two rows must be in use for one to remain
            // visible.
            if (m_criteria.GetRowsInUse() < 2)
                m_criteria.SetRowsInUse(2);
            for (IxControl *control : m_grid[0])
                if (control)
                    control->Show(0);
        }
    }
    for (int32_t row = 0; row < m_criteria.GetRowsInUse(); ++row)
        ZTDiscard(element_criteria_rows::RefreshCriterion(m_criteria.Row(row), sources),
                  "an unreadable list offers no values");
    // All rows are shown, not just those in use, so the widgets of a row added later already match
    // its record.
    RefreshCriteriaRows(0, kRows - 1);
    FitToCriteria(GetResultZoneTop());
    UpdateButtonStates();
}

// Copies the records into the widgets for rows first to last, both included, with the range cut to
// the grid: -1 to 2 handles rows 0, 1 and 2. It also writes back: a key missing from its list is
// replaced by the first entry's key, so that record and popup agree. An empty list leaves the key
// unchanged.
void PalElementBrowser::RefreshCriteriaRows(int32_t first, int32_t last) {
    for (int32_t row = std::max(first, 0); row <= last && row < kRows; ++row) {
        ECriteriaData &record = m_criteria.Row(row);
        // Columns: 0 kind, 1 and 2 label and popup of the first list, 3 and 4 those of the second,
        // 5 operator, 6 value popup, 7 value text, 8 ignore case, 9 add row, 10 remove row. The
        // casts below rely on this order.
        IxControl *const *c = m_grid[row];
        const LBArray2 &kinds = m_kindLists[row == 0 ? 0 : 1];
        pbq::ShowList(c[0], kinds, record.kind);
        if (auto *label = static_cast<IxStaticText *>(c[1])) {
            if (const int32_t text = pbq::FirstPopupLabel(record.kind))
                label->SetText(GetTextById(text));
        }
        // These kinds have no second list, so the second label carries the kind's own name,
        // including one configured for the project type. For other kinds the label is left alone
        // here.
        if (auto *label = static_cast<IxStaticText *>(c[3]);
            label && (record.kind == element_criteria::kSection || record.kind == element_criteria::kDocumentStatus ||
                      record.kind == element_criteria::kFolioVersion)) {
            const int32_t index = m_kindLists[1].FindKey(record.kind);
            if (index >= 0)
                label->SetText(*m_kindLists[1].GetTextAt(index));
        }
        if (pbq::HasFirstList(record.kind)) {
            pbq::ShowList(c[2], record.firstList, record.firstKey);
            // With firstKey 9 and a list of keys 4 and 6, the popup has just fallen back to index
            // 0, so firstKey becomes 4. Without this the search would use a key the user does not
            // see.
            if (record.firstList.FindKey(record.firstKey) < 0 && record.firstList.GetCount() > 0)
                record.firstKey = record.firstList.GetKeyAt(0);
        }
        if (pbq::IsFieldKind(record.kind)) {
            pbq::ShowList(c[4], record.secondList, record.secondKey);
            if (record.secondList.FindKey(record.secondKey) < 0 && record.secondList.GetCount() > 0)
                record.secondKey = record.secondList.GetKeyAt(0);
        }
        // An operatorList outside the range means the row has no operators to offer; the check
        // also guards the array access.
        if (record.operatorList >= 0 && record.operatorList < kOperatorLists) {
            const LBArray2 &operators = m_operatorLists[record.operatorList];
            pbq::ShowList(c[5], operators, record.operatorChoice);
            if (operators.FindKey(record.operatorChoice) < 0 && operators.GetCount() > 0)
                record.operatorChoice = static_cast<int16_t>(operators.GetKeyAt(0));
        }
        if (auto *values = static_cast<IxPopup *>(c[6])) {
            // Cleared even when the value is typed, so that entries of the kind shown before do
            // not linger.
            values->Clear();
            if (record.valueFromList) {
                pbq::ShowList(values, record.valueList, record.valueKey);
                if (record.valueList.FindKey(record.valueKey) < 0 && record.valueList.GetCount() > 0)
                    record.valueKey = record.valueList.GetKeyAt(0);
            }
        }
        // Only a typed value goes into the edit field. For a list value, record.text holds the
        // chosen entry's text and is not shown here.
        if (auto *edit = static_cast<IxEdit *>(c[7]); edit && !record.valueFromList)
            edit->SetText(record.text);
        if (auto *ignore = static_cast<IxImageButton *>(c[8]))
            ignore->SetValue(record.ignoreCase ? kIgnoreCaseOnIcon : kIgnoreCaseOffIcon);
        if (auto *add = static_cast<IxImageButton *>(c[9]))
            add->SetValue(kAddRowIcon);
        if (auto *remove = static_cast<IxImageButton *>(c[10]))
            remove->SetValue(kRemoveRowIcon);
    }
}

// Wraps the function of the same name in element_criteria_rows, which sets up the record; this one
// brings the kind lists and widgets in line with it. The display is refreshed even on failure, and
// the error code is passed on.
int32_t PalElementBrowser::SetCriterionKind(int32_t row, int32_t reset) {
    element_criteria_rows::CriteriaSources sources = Sources();
    const int32_t rc = element_criteria_rows::SetCriterionKind(m_criteria.Row(row), row, sources, reset);
    // Row 0 holds the project type, on which the labels and kinds of the other rows depend. After
    // a failure the former lists are kept.
    if (row == 0 && rc == 0)
        ZTDiscard(FillCriterionKindLists(), "a short list offers fewer kinds");
    // A new project type may change the kinds offered: every row's popup shows the new list.
    RefreshCriteriaRows(row == 0 ? 0 : row, row == 0 ? kRows - 1 : row);
    ShowCriterionRow(row);
    return rc;
}

// Takes the popup's selection into the record, reloads whatever depends on it and shows the
// result. Row and column index the grid unchecked, so the caller must pass valid ones. Columns
// other than 0, 2, 4 and 6 are ignored.
int32_t PalElementBrowser::RoutePopupEvent(int32_t row, int32_t column) {
    ECriteriaData &record = m_criteria.Row(row);
    auto *popup = static_cast<IxPopup *>(m_grid[row][column]);
    const int32_t index = popup ? popup->GetSelectedIndex() : -1;
    element_criteria_rows::CriteriaSources sources = Sources();
    switch (column) {
    case 0: {
        // Row 0 offers the project type only.
        const int32_t kind = pbq::KeyAt(m_kindLists[row == 0 ? 0 : 1], index, record.kind);
        // Row 0's only kind picked again would start the project type over and leave the other
        // rows on the type before; another row picked again starts empty.
        if (row == 0 && kind == record.kind)
            return 0;
        // Must run before the row is reset and given its new kind, because the test below still
        // needs the old one: a row that leaves the campaign kind causes all rows in use from 1 on
        // to be shown again.
        if (kind != element_criteria::kCampaign) {
            DropLastCampaign(row);
            if (row > 0 && record.kind == element_criteria::kCampaign)
                RefreshCriteriaRows(1, m_criteria.GetRowsInUse() - 1);
        }
        // A new kind starts from an empty row.
        ResetCriterionRow(row);
        record.kind = kind;
        if (kind == element_criteria::kElementField && m_elementFields) {
            // The first element type is offered rather than "<all>", with its own fields.
            ZTDiscard(m_elementFields->GetTypes(record.firstList), "an unreadable list offers no types");
            // With keys 0, 5 and 7 the row starts on 5, and the sub list is reloaded for that
            // type. A list without a leading key 0, or with nothing behind it, keeps its default.
            if (record.firstList.GetCount() > 1 && record.firstList.GetKeyAt(0) == 0) {
                record.firstKey = record.firstList.GetKeyAt(1);
                ZTDiscard(element_criteria_rows::ReloadCriterionSubList(record, sources),
                          "an unreadable list offers no fields");
            }
        }
        int32_t rc = SetCriterionKind(row, 1);
        // Set after SetCriterionKind, which was called with reset and has already shown the row,
        // so the key needs a second refresh to become visible.
        if (kind == element_criteria::kCampaign && m_catalog) {
            // A new campaign row shows the campaign the catalogue has chosen.
            record.valueKey = m_catalog->GetCampaignKey();
            RefreshCriteriaRows(row, row);
        }
        UpdateButtonStates();
        return rc;
    }
    case 2: {
        record.firstKey = pbq::KeyAt(record.firstList, index, record.firstKey);
        // For a field kind the first choice decides which fields the second list offers. For the
        // other kinds it is the record as a whole that is refreshed.
        const int32_t rc = pbq::IsFieldKind(record.kind)
                               ? element_criteria_rows::ReloadCriterionSubList(record, sources)
                               : element_criteria_rows::RefreshCriterion(record, sources);
        RefreshCriteriaRows(row, row);
        ShowCriterionRow(row);
        return rc;
    }
    case 4: {
        record.secondKey = pbq::KeyAt(record.secondList, index, record.secondKey);
        if (!pbq::IsFieldKind(record.kind))
            return SetCriterionKind(row, 1);
        const int32_t rc = element_criteria_rows::SelectCriterionField(record, sources);
        RefreshCriteriaRows(row, row);
        ZTDiscard(LayoutCriteriaRows(row, kRows - 1), "a hidden palette lays its rows out when shown");
        return rc;
    }
    case 6: {
        // Kept to tell a real change from the same entry picked again: going from 3 to 5 resets
        // the dependent rows below, 3 to 3 leaves their contents alone.
        const int32_t before = record.valueKey;
        record.valueKey = pbq::KeyAt(record.valueList, index, record.valueKey);
        // The text is stored along with the key, and only for a valid index, since GetTextAt is
        // dereferenced directly.
        if (index >= 0 && index < record.valueList.GetCount())
            record.text = *record.valueList.GetTextAt(index);
        if (row == 0) {
            // The chosen project type becomes the catalogue context's; the rows follow it.
            if (m_catalog)
                m_catalog->SelectCatalogType(record.valueKey);
            // Runs after SelectCatalogType because it refills the kind lists, whose labels are
            // looked up by the catalogue's type. Reset is 0 here, unlike the 1 passed when a kind
            // is newly picked.
            const int32_t rc = SetCriterionKind(0, 0);
            if (record.valueKey != before)
                ResetTypeDependentRows();
            return rc;
        }
        // SelectCampaign takes the position in the list, not the key, so a missing selection of -1
        // has to be kept out.
        if (record.kind == element_criteria::kCampaign && m_catalog && index >= 0) {
            // The campaign chosen narrows the projects; every campaign row shows it.
            if (const int32_t rc = m_catalog->SelectCampaign(index))
                return rc;
            const int32_t inUse = m_criteria.GetRowsInUse();
            // Starts at 1 because row 0 holds the project type.
            for (int32_t k = 1; k < inUse; ++k)
                if (m_criteria.Row(k).kind == element_criteria::kCampaign)
                    m_criteria.Row(k).valueKey = record.valueKey;
            OfferCatalogProjects();
            RefreshCriteriaRows(1, inUse - 1);
        }
        return 0;
    }
    default:
        return 0;
    }
}

// Empties the rows whose choices come from the project type but keeps their kind. It covers every
// row after row 0, in use or not, so a row added later does not bring back choices of the former
// type.
void PalElementBrowser::ResetTypeDependentRows() {
    using namespace element_criteria;
    element_criteria_rows::CriteriaSources sources = Sources();
    for (int32_t row = 1; row < kRows; ++row) {
        ECriteriaData &record = m_criteria.Row(row);
        switch (record.kind) {
        case kCampaign:
        case kProject:
        case kProjectVariant:
        case kSection:
        case kDocumentStatus:
        case kFolioVersion:
        case kElementType:
        case kElementField:
        case kArticleType:
        case kArticleField:
        case kPriceField: {
            // Passing the row's own kind clears its choices without changing what the row asks
            // for; the call below then loads the lists for the new type.
            record.Reset(record.kind);
            ZTDiscard(element_criteria_rows::SetCriterionKind(record, row, sources, 1),
                      "an unreadable list offers no values");
            RefreshCriteriaRows(row, row);
            ShowCriterionRow(row);
            break;
        }
        // Kinds not listed above, such as kElementName or kPositionNumber, keep what was entered
        // across a change of project type.
        default:
            break;
        }
    }
}

void PalElementBrowser::ShowQueryNames() {
    if (!m_savedSearches)
        return;
    // The search named in the name field is the one shown as chosen.
    ZTWString name;
    if (m_searchName)
        m_searchName->GetText(name);
    m_savedSearches->SetItems(m_queryNames, name.IsEmpty() ? -1 : m_queryNames.FindText(name));
}

// Position 0 in an empty list becomes -1, so deleting the last saved search leaves nothing
// selected.
void PalElementBrowser::ShowQueryNames(int32_t selected) {
    if (m_savedSearches)
        m_savedSearches->SetItems(m_queryNames, selected < m_queryNames.GetCount() ? selected : -1);
}

// The common end of loading a stored search and of walking the history: m_criteria already holds
// the new rows, and this gives them their lists, shows them and lays them out. The display is
// brought up to date even when the set-up fails.
int32_t PalElementBrowser::ShowLoadedRows() {
    element_criteria_rows::CriteriaSources sources = Sources();
    // Read before this method touches rows or widgets, so that FitToCriteria is given the earlier
    // position.
    const int32_t treeTop = GetResultZoneTop();
    const int32_t rc = element_criteria_rows::SetUpLoadedRows(m_criteria, sources);
    if (rc == 0)
        ZTDiscard(FillCriterionKindLists(), "a short list offers fewer kinds");
    RefreshCriteriaRows(0, kRows - 1);
    if (m_criteriaSwitch)
        m_criteriaSwitch->SetValue(m_criteriaShown ? kCriteriaOpenIcon : kCriteriaClosedIcon);
    FitToCriteria(treeTop);
    UpdateButtonStates();
    return rc;
}

// Overwrites the current criteria and the open or closed state with the stored ones. Without
// settings it returns 0 and changes nothing; when the load fails the widgets are not refreshed.
int32_t PalElementBrowser::LoadNamedQuery(const ZTWString &name) {
    std::unique_ptr<ZTWConfig> settings = OpenSettings();
    if (!settings)
        return 0;
    if (const int32_t rc = element_queries::LoadQuery(*settings, name, m_criteria, m_criteriaShown))
        return rc;
    return ShowLoadedRows();
}

// Saving under a listed name replaces its rows and leaves the name list alone. A new name is first
// given a free key, listed and written, and only then are its rows stored; an error on the way
// returns before the rows are written.
int32_t PalElementBrowser::SaveNamedQuery(const ZTWString &name) {
    // The name becomes part of the keys: a refused one was told and nothing is stored.
    if (!element_queries::CheckQueryName(name))
        return 0;
    std::unique_ptr<ZTWConfig> settings = OpenSettings();
    if (!settings)
        return 0;
    if (m_queryNames.FindText(name) < 0) {
        if (const int32_t rc = m_queryNames.Add(name, element_queries::FreeQueryKey(m_queryNames)))
            return rc;
        ShowQueryNames(0);
        if (const int32_t rc = element_queries::WriteQueryNames(*settings, m_queryNames))
            return rc;
    }
    const int32_t rc = element_queries::SaveQuery(*settings, name, m_criteria, m_criteriaShown);
    UpdateButtonStates();
    return rc;
}

// Removes the name from the list and writes the list before deleting the rows, so an error there
// returns with the rows still stored. An empty name is ignored.
int32_t PalElementBrowser::DeleteNamedQuery(const ZTWString &name) {
    std::unique_ptr<ZTWConfig> settings = OpenSettings();
    if (!settings || name.IsEmpty())
        return 0;
    const int32_t index = m_queryNames.FindText(name);
    if (index >= 0) {
        if (const int32_t rc = m_queryNames.RemoveAt(index))
            return rc;
        ShowQueryNames(0);
        if (const int32_t rc = element_queries::WriteQueryNames(*settings, m_queryNames))
            return rc;
    }
    // Rows stored under the name go also when the name is no longer listed.
    const int32_t rc = element_queries::DeleteQuery(*settings, name);
    UpdateButtonStates();
    return rc;
}

// Records a search in two places: in the settings for the next session and in the history for this
// one. The history entry is made even when no settings can be opened.
void PalElementBrowser::StoreSearch() {
    if (std::unique_ptr<ZTWConfig> settings = OpenSettings())
        ZTDiscard(element_queries::SaveQuery(*settings, ZTWString(element_queries::kLastSearch), m_criteria,
                                             m_criteriaShown),
                  "a lost last search only starts the next session anew");
    m_history.Push(m_criteria);
}

// At the oldest entry Back fails and the rows stay as they are. Otherwise the entry replaces the
// criteria and is shown like a loaded search, without adding to the history.
int32_t PalElementBrowser::HistoryBack() {
    if (!m_history.Back())
        return 0;
    // The second argument tells Restore whether a single project type is on offer, the same test
    // SetUpCriteria makes before hiding row 0. It is read from the criteria before they are
    // overwritten.
    ZTDiscard(m_history.Restore(m_criteria, m_criteria.Row(0).valueList.GetCount() == 1), "the entry exists");
    return ShowLoadedRows();
}

int32_t PalElementBrowser::HistoryForward() {
    if (!m_history.Forward())
        return 0;
    ZTDiscard(m_history.Restore(m_criteria, m_criteria.Row(0).valueList.GetCount() == 1), "the entry exists");
    return ShowLoadedRows();
}

// The name field is read up front because both saving and deleting act on the name typed there,
// not on the entry selected in the saved searches popup.
int32_t PalElementBrowser::RouteQueryEvent(int32_t widgetId) {
    ZTWString name;
    if (m_searchName)
        m_searchName->GetText(name);
    switch (widgetId) {
    case view_pal_element_browser::kPrevious:
        return HistoryBack();
    case view_pal_element_browser::kNext:
        return HistoryForward();
    case view_pal_element_browser::kSave:
        return SaveNamedQuery(name);
    case view_pal_element_browser::kDelete:
        return DeleteNamedQuery(name);
    case view_pal_element_browser::kReset: {
        // The order matters: the rows are reset first, then stored as the last search, and only
        // then is the area set up again. Storing before the reset would keep the old rows.
        ResetCriteria(0);
        // The reset rows become the last search and the settings are written, so that the next
        // session starts from them too and not from the search before the reset.
        if (std::unique_ptr<ZTWConfig> settings = OpenSettings()) {
            ZTDiscard(element_queries::SaveQuery(*settings, ZTWString(element_queries::kLastSearch), m_criteria,
                                                 m_criteriaShown),
                      "a lost last search only brings the earlier one back next session");
            SaveSettings(*settings);
        }
        // The rows just stored need no reading back.
        SetUpCriteria(0);
        return 0;
    }
    case view_pal_element_browser::kSearchName:
        UpdateButtonStates();
        return 0;
    case view_pal_element_browser::kSavedSearches: {
        const int32_t index = m_savedSearches ? m_savedSearches->GetSelectedIndex() : -1;
        if (index < 0 || index >= m_queryNames.GetCount())
            return 0;
        const ZTWString chosen = *m_queryNames.GetTextAt(index);
        // The name field follows the choice, so a later save or delete applies to the search just
        // loaded.
        if (m_searchName)
            m_searchName->SetText(chosen);
        return LoadNamedQuery(chosen);
    }
    default:
        return 0;
    }
}
