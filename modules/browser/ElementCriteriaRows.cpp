/*
 * Brings a criteria row into a state its popups can show: value mode, lists, operator list and
 * keys that fit those lists. Setting up a kind fills what depends on the kind alone and then
 * passes the row to the refresh step, which fills the lists that hang on a chosen project, plan or
 * type. Field criteria end in one shared step that decides between menu and typed text. The rows
 * share the catalogue context and the field descriptors, so row 0 has to be set up before the
 * others, and a descriptor must be loaded with a row's type before its fields are read. A nonzero
 * return code ends the work at once and can leave a row half prepared.
 */
#include "modules/browser/ElementCriteriaRows.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "modules/browser/BrowserFieldInfo.h"
#include "modules/browser/ElementBrowserCatalog.h"
#include "modules/browser/ElementCriteria.h"

namespace element_criteria_rows {

using namespace element_criteria;

namespace {

bool IsFieldKind(int32_t kind) {
    return kind == kElementField || kind == kArticleField || kind == kPriceField;
}

BrowserFieldLists *FieldsOf(int32_t kind, CriteriaSources &sources) {
    if (kind == kElementField)
        return sources.elementFields;
    if (kind == kArticleField)
        return sources.articleFields;
    return kind == kPriceField ? sources.priceFields : nullptr;
}

int32_t LoadFieldsOf(int32_t kind, int32_t type, CriteriaSources &sources) {
    if (kind == kElementField && sources.elementFields)
        return sources.elementFields->LoadFields(type);
    if (kind == kArticleField && sources.articleFields)
        return sources.articleFields->LoadFields(type);
    if (kind == kPriceField && sources.priceFields)
        return sources.priceFields->LoadFields(type);
    return 0;
}

// Everything except the two element kinds is served from the article descriptor, so a price field
// criterion offers the article types in its first popup.
int32_t TypesOf(int32_t kind, CriteriaSources &sources, LBArray2 &out) {
    out.Clear();
    if (kind == kElementField || kind == kElementType)
        return sources.elementFields ? sources.elementFields->GetTypes(out) : 0;
    return sources.articleFields ? sources.articleFields->GetTypes(out) : 0;
}

// The key kept when it is listed, else the first entry's (0 for an empty list).
int32_t Offered(const LBArray2 &list, int32_t key) {
    if (list.FindKey(key) >= 0)
        return key;
    // An empty list hands the key back unchanged. SetCriterionKind relies on this for kinds whose
    // value list is filled later: a stored section key 7 passes its first check against the still
    // empty list and is compared with the real sections at the end of RefreshCriterion.
    return list.GetCount() > 0 ? list.GetKeyAt(0) : key;
}

int32_t ValueListOf(ECriteriaData &row, CriteriaSources &sources) {
    PalElementBrowserCatalog *catalog = sources.catalog;
    switch (row.kind) {
    case kProjectType:
        return catalog ? catalog->GetCatalogTypes(row.valueList) : 0;
    case kCampaign:
        return catalog ? catalog->GetCampaigns(row.valueList) : 0;
    case kProject:
        return catalog ? catalog->GetProjects(row.valueList) : 0;
    case kProjectVariant:
        return catalog ? catalog->GetProjectVariants(row.valueList) : 0;
    case kWorkingPlan:
        return catalog ? catalog->GetWorkingPlans(row.valueList) : 0;
    case kElementType:
    case kArticleType:
        return TypesOf(row.kind, sources, row.valueList);
    // These kinds get no values here. Sections, document statuses and folio versions need the key
    // of the first popup and are filled by DependentLists, field menus come from
    // UpdateCriterionValueMode, and the full text is typed.
    case kSection:
    case kDocumentStatus:
    case kFolioVersion:
    case kFullText:
    case kElementField:
    case kArticleField:
    case kPriceField:
        return 0;
    default:
        // The single placeholder entry is appended, so the caller must have cleared the list or it
        // would pile up with each call.
        return row.valueList.Add(ZTWString(u"-"), 0);
    }
}

// The first popup and the value list of the kinds whose values depend on a project or a plan.
int32_t DependentLists(ECriteriaData &row, CriteriaSources &sources) {
    PalElementBrowserCatalog *catalog = sources.catalog;
    if (!catalog)
        return 0;
    // The order matters: the first popup is filled and its key corrected before that key is used
    // to fetch the values. Otherwise a stored project or plan that is no longer listed would be
    // asked for its values.
    int32_t rc = row.kind == kDocumentStatus ? catalog->GetWorkingPlans(row.firstList) : catalog->GetProjects(row.firstList);
    row.valueFromList = 1;
    row.valueFromText = 0;
    if (rc != 0)
        return rc;
    row.firstKey = Offered(row.firstList, row.firstKey);
    rc = row.kind == kSection          ? catalog->GetSections(row.firstKey, row.valueList)
             : row.kind == kDocumentStatus ? catalog->GetDocumentStatuses(row.firstKey, row.valueList)
                                           : catalog->GetFolioVersions(row.firstKey, row.valueList);
    return rc;
}

} // namespace

// There are three outcomes. Kind 4 is listed (1 and 0), kind 12 is typed (0 and 1), and kinds 7,
// 8, 10 and 25 set both flags to 0. Field kinds start as typed here, and UpdateCriterionValueMode
// switches them to a list when the chosen field has a menu.
void SetValueMode(ECriteriaData &row) {
    const int32_t kind = row.kind;
    const bool listed = (kind >= kProjectType && kind <= kDocumentStatus) || kind == kFolioVersion ||
                        kind == kElementType || kind == kArticleType;
    const bool noValue = kind == kPositionNumber || kind == kWorkingPage || kind == kFolio || kind == kPriceNumber;
    row.valueFromList = listed ? 1 : 0;
    row.valueFromText = listed || noValue ? 0 : 1;
}

int32_t SetCriterionKind(ECriteriaData &row, int32_t rowIndex, CriteriaSources &sources, int32_t reset) {
    // A restored row keeps its stored "Ignore case": forcing it on would change a saved search.
    SetValueMode(row);
    row.valueList.Clear();
    if (reset)
        row.valueKey = 0;
    int32_t rc = ValueListOf(row, sources);
    if (rc == 0 && row.kind == kProjectType && sources.catalog) {
        // Without reset the key comes from the catalogue context and not from the row, so a stored
        // project type must be selected there beforehand, as SetUpLoadedRows does.
        row.valueKey = reset ? (row.valueList.GetCount() > 0 ? row.valueList.GetKeyAt(0) : 0)
                             : sources.catalog->GetCatalogTypeKey();
        sources.catalog->SelectCatalogType(row.valueKey);
        // The key is read back after the selection so that the row and the types loaded below
        // follow what the context really has as current.
        row.valueKey = sources.catalog->GetCatalogTypeKey();
        if (sources.elementFields)
            rc = sources.elementFields->LoadTypes(row.valueKey);
        if (rc == 0 && sources.articleFields)
            rc = sources.articleFields->LoadTypes(row.valueKey);
    }
    // RefreshCriterion reads labels and value types from the descriptor but does not load it, so
    // the fields of the row's type have to be loaded before it runs.
    if (rc == 0 && IsFieldKind(row.kind))
        rc = LoadFieldsOf(row.kind, row.firstKey, sources);
    if (rc == 0 && row.kind == kFullText && sources.languages)
        rc = row.firstList.CopyFrom(*sources.languages);
    if (rc == 0 && row.valueFromList)
        row.valueKey = Offered(row.valueList, row.valueKey);
    // A row that is not reset keeps its stored operator list at this point. For field kinds the
    // list chosen here is provisional, since UpdateCriterionValueMode sets it again from the
    // field's type. kEquals is a starting value too: RefreshCriterion replaces it if the final
    // list does not contain it.
    if (reset) {
        if (row.valueFromList)
            row.operatorList = rowIndex == 0 ? 0 : 2;
        else if (row.kind == kPositionNumber || row.kind == kWorkingPage || row.kind == kFolio ||
                 row.kind == kOrderNumber || row.kind == kRetailPrice || row.kind == kPriceNumber)
            row.operatorList = 3;
        else
            row.operatorList = row.kind == kFullText ? 5 : 1;
        row.operatorChoice = row.kind == kFullText ? kScopeAll : kEquals;
    }
    const int32_t refreshed = rc == 0 ? RefreshCriterion(row, sources) : 0;
    return rc ? rc : refreshed;
}

int32_t UpdateCriterionValueMode(ECriteriaData &row, CriteriaSources &sources, int32_t reselect) {
    if (IsFieldKind(row.kind)) {
        // The popup lists the fields in use by their index: the menu is the one of that index.
        const int32_t field = row.secondKey;
        BrowserFieldLists *fields = FieldsOf(row.kind, sources);
        if (fields && fields->HasFieldMenu(field)) {
            row.valueFromList = 1;
            row.valueFromText = 0;
            if (const int32_t rc = fields->GetFieldValues(row.valueList, field))
                return rc;
            // A key is kept if the caller did not ask for a new selection and the menu still lists
            // it. An empty menu gives 0.
            const bool keep = !reselect && row.valueList.FindKey(row.valueKey) >= 0;
            if (!keep)
                row.valueKey = row.valueList.GetCount() > 0 ? row.valueList.GetKeyAt(0) : 0;
        } else {
            row.valueFromList = 0;
            row.valueFromText = 1;
        }
    }
    if (row.valueFromList) {
        row.operatorList = 2;
    } else if (row.fieldTypes.GetCount() > 0) {
        // secondKey is a field index, not a position, so it is first looked up in secondList,
        // whose order fieldTypes shares. If the field stands at position 3 and the type there is
        // 4, the row gets operator list 4. A field that is not found uses the first type.
        const int32_t position = row.secondList.FindKey(row.secondKey);
        const int32_t type = row.fieldTypes.GetAt(position < 0 ? 0 : position);
        row.operatorList = type == 1 ? 1 : (type == 4 || type == 5) ? 4 : 3;
    } else {
        row.operatorList = row.kind == kFullText ? 5 : 1;
    }
    return 0;
}

int32_t ReloadCriterionSubList(ECriteriaData &row, CriteriaSources &sources) {
    if (!IsFieldKind(row.kind))
        return 0;
    BrowserFieldLists *fields = FieldsOf(row.kind, sources);
    int32_t rc = LoadFieldsOf(row.kind, row.firstKey, sources);
    row.secondList.Clear();
    row.valueList.Clear();
    row.text = ZTWString();
    if (rc == 0 && fields)
        rc = fields->GetFieldTypes(row.fieldTypes);
    if (rc == 0 && fields)
        rc = fields->GetFieldLabels(row.secondList);
    if (rc != 0)
        return rc;
    // If the field survives the change of type, its menu value may survive too; if another field
    // takes its place, the value is selected anew.
    const bool kept = row.secondList.FindKey(row.secondKey) >= 0;
    if (!kept)
        row.secondKey = row.secondList.GetCount() > 0 ? row.secondList.GetKeyAt(0) : 0;
    return UpdateCriterionValueMode(row, sources, kept ? 0 : 1);
}

int32_t SelectCriterionField(ECriteriaData &row, CriteriaSources &sources) {
    BrowserFieldLists *fields = FieldsOf(row.kind, sources);
    if (!fields)
        return 0;
    int32_t rc = LoadFieldsOf(row.kind, row.firstKey, sources);
    if (rc == 0)
        rc = fields->GetFieldTypes(row.fieldTypes);
    // The field has changed, so the value key belongs to the previous field's menu and the first
    // entry of the new one is taken, even if the old key happens to occur there.
    return rc ? rc : UpdateCriterionValueMode(row, sources, 1);
}

int32_t RefreshCriterion(ECriteriaData &row, CriteriaSources &sources) {
    int32_t rc = 0;
    if (row.kind == kFullText && sources.languages) {
        rc = row.firstList.CopyFrom(*sources.languages);
        row.firstKey = Offered(row.firstList, row.firstKey);
    } else if (IsFieldKind(row.kind)) {
        BrowserFieldLists *fields = FieldsOf(row.kind, sources);
        rc = TypesOf(row.kind, sources, row.firstList);
        if (rc == 0 && fields)
            rc = fields->GetFieldLabels(row.secondList);
        row.valueList.Clear();
        if (rc == 0 && fields)
            rc = fields->GetFieldTypes(row.fieldTypes);
        if (rc == 0) {
            row.firstKey = Offered(row.firstList, row.firstKey);
            row.secondKey = Offered(row.secondList, row.secondKey);
            rc = UpdateCriterionValueMode(row, sources, 0);
        }
    } else if (row.kind == kSection || row.kind == kDocumentStatus || row.kind == kFolioVersion) {
        rc = DependentLists(row, sources);
    }
    if (rc != 0)
        return rc;
    // This check must follow the branches above because UpdateCriterionValueMode may have switched
    // the operator list. If the list has no choices, the operator stays as it is.
    int32_t count = 0;
    const int32_t *choices = OperatorListChoices(row.operatorList, count);
    bool offered = false;
    for (int32_t i = 0; i < count; ++i)
        offered = offered || choices[i] == row.operatorChoice;
    if (!offered && count > 0)
        row.operatorChoice = choices[0];
    if (row.valueFromList)
        row.valueKey = Offered(row.valueList, row.valueKey);
    return 0;
}

int32_t SetUpLoadedRows(ElementCriteria &criteria, CriteriaSources &sources) {
    ECriteriaData &first = criteria.Row(0);
    LBArray2 types;
    if (sources.catalog)
        if (const int32_t rc = sources.catalog->GetCatalogTypes(types))
            return rc;
    // A stored project type no longer offered starts the criteria anew.
    if (!sources.catalog || types.FindText(first.text) < 0) {
        criteria.SetRowsInUse(1);
        criteria.ResetCriterionRow(0);
        return SetCriterionKind(criteria.Row(0), 0, sources, 1);
    }
    sources.catalog->SelectCatalogType(first.valueKey);
    if (const int32_t rc = SetCriterionKind(first, 0, sources, 0))
        return rc;
    // The campaign is selected before any row after row 0 is set up, even if its own row comes
    // later. With the campaign in row 3, rows 1 and 2 already fetch their lists under it. Later
    // campaign rows do not change the context here.
    for (int32_t i = 1; i < criteria.GetRowsInUse(); ++i)
        if (criteria.Row(i).kind == kCampaign) {
            if (const int32_t rc = sources.catalog->SelectCampaignByName(criteria.Row(i).text))
                return rc;
            break;
        }
    for (int32_t i = 1; i < criteria.GetRowsInUse(); ++i)
        if (const int32_t rc = SetCriterionKind(criteria.Row(i), i, sources, 0))
            return rc;
    return 0;
}

} // namespace element_criteria_rows
