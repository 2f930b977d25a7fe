/*
 * Turns rows of search criteria into search parameters and hands them to an ISortingProMgr.
 * BuildSearchParameters runs TranslateRows over the rows in use; each goes through TranslateRow,
 * and the element, article and price field kinds go on to TranslateField. Two outcomes travel side
 * by side: invalid marks input the user has to correct, the returned code reports a failed call,
 * and the manager gets the parameters only when both are zero. ECriteriaData also stores a row as
 * a line of text and reads it back.
 */
#include "modules/browser/ElementCriteria.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/abpData.h"
#include "datamodel/lanData.h"
#include "ix/core/IxAlert.h"
#include "managers/impl/ISortingProMgr.h"
#include "managers/impl/ZTSearchParam.h"
#include "managers/impl/ZTSearchParamList.h"
#include "managers/objects/NumberTexts.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/BrowserFieldInfo.h"

#include <cstdlib>
#include <new>

namespace element_criteria {

namespace {

constexpr int32_t kCodePage = 1000;
constexpr int32_t kInvalidCriterionText = (121 << 16) | 73;
// The search's own fields beside the criteria: every search sends the switch, a status
// criterion of a plan of this type compares the variant's workflow status key.
constexpr int32_t kSwitchField = 106;
constexpr int16_t kVariantStatusPlan = 170;

// These are choices to be passed through MapOperator, not the operators of the search itself: 0,
// 6, 7, 4, 5 in kList4 stand for the operators 0, 5, 1, 6, 2.
constexpr int32_t kList0[] = {0};
constexpr int32_t kList1[] = {0, 1, 2};
constexpr int32_t kList2[] = {0, 1};
constexpr int32_t kList3[] = {0, 1, 6, 7, 4, 5};
constexpr int32_t kList4[] = {0, 6, 7, 4, 5};
constexpr int32_t kList5[] = {8, 9, 10, 11, 12, 13};

// Indexed by kind, so the order has to follow the kind numbers and the entries have to reach as
// far as kFullText, the bound KindTextId tests.
constexpr int32_t kKindTexts[] = {6,  7,  8,  9,  10, 11, 12, 13, 55, 16, 56, 22, 59, 60,
                                  57, 25, 26, 27, 40, 41, 42, 61, 62, 58, 70, 71, 72, 63};

ZTString Narrow(const ZTWString &text) {
    return ZTWideToString(text, kCodePage);
}

bool AllDigits(const ZTWString &text) {
    return !text.IsEmpty() && text.IsDigits();
}

int32_t DecimalValue(const ZTWString &text) {
    return ReadDecimalLong(Narrow(text));
}

// The text of the list's entry with the key, empty when none has it.
ZTWString EntryText(const LBArray2 &list, int32_t key) {
    const int32_t at = list.FindKey(key);
    return at >= 0 ? *list.GetTextAt(at) : ZTWString();
}

int32_t AddParam(ZTSearchParamList &params, ZTSearchParam *param, int32_t replace = 0) {
    if (!param)
        return ZTErr::ALLOCERR;
    return params.Add(param, replace);
}

int32_t AddKey(ZTSearchParamList &params, int32_t field, int32_t op, int32_t value, int32_t replace = 0) {
    return AddParam(params, new ZTSearchParam(field, op, value, 0), replace);
}

int32_t AddShort(ZTSearchParamList &params, int32_t field, int32_t op, int32_t value) {
    return AddParam(params, new ZTSearchParam(field, op, static_cast<int16_t>(value), 0));
}

int32_t AddText(ZTSearchParamList &params, int32_t field, int32_t op, const ZTWString &text, int32_t ignoreCase,
                int32_t replace = 0) {
    return AddParam(params, new ZTSearchParam(field, op, Narrow(text), ignoreCase), replace);
}

} // namespace

// Choices 1 and 3 share operator 7, and choices 8 to 13 map to themselves. A choice outside 0 to
// 13 gives 0 and no error.
int32_t MapOperator(int32_t choice) {
    static constexpr int32_t kOperators[] = {0, 7, 3, 7, 6, 2, 5, 1, 8, 9, 10, 11, 12, 13};
    return choice >= 0 && choice < 14 ? kOperators[choice] : 0;
}

int32_t KindTextId(int32_t kind) {
    return kind >= 0 && kind <= kFullText ? (121 << 16) | kKindTexts[kind] : 0;
}

// The result points to static arrays and is not to be freed. kCounts runs parallel to kLists, so a
// list that grows or shrinks needs its count changed too.
const int32_t *OperatorListChoices(int32_t list, int32_t &count) {
    static constexpr const int32_t *kLists[] = {kList0, kList1, kList2, kList3, kList4, kList5};
    static constexpr int32_t kCounts[] = {1, 3, 2, 6, 5, 6};
    if (list < 0 || list > 5) {
        count = 0;
        return nullptr;
    }
    count = kCounts[list];
    return kLists[list];
}

} // namespace element_criteria

int32_t ECriteriaData::CopyFrom(const ECriteriaData &other) {
    if (&other == this)
        return 0;
    kind = other.kind;
    operatorChoice = other.operatorChoice;
    valueFromList = other.valueFromList;
    valueFromText = other.valueFromText;
    ignoreCase = other.ignoreCase;
    firstKey = other.firstKey;
    secondKey = other.secondKey;
    valueKey = other.valueKey;
    operatorList = other.operatorList;
    text = other.text;
    // The plain members are already taken over here, and the first failing list stops the rest, so
    // after an error the row is a mixture of old and new.
    int32_t rc = firstList.CopyFrom(other.firstList);
    if (rc == 0)
        rc = secondList.CopyFrom(other.secondList);
    if (rc == 0)
        rc = fieldTypes.AssignKeys(other.fieldTypes);
    if (rc == 0)
        rc = valueList.CopyFrom(other.valueList);
    return rc;
}

void ECriteriaData::Reset(int32_t newKind) {
    kind = newKind;
    operatorChoice = 2;
    valueFromList = 1;
    valueFromText = 0;
    ignoreCase = 1;
    firstKey = 0;
    secondKey = 0;
    fieldTypes.FreeBlock();
    valueKey = 0;
    text = u"";
    operatorList = 2;
    firstList.Clear();
    secondList.Clear();
    valueList.Clear();
}

// FromText relies on this field order. A reset row of kind 3 with value key 17 and the list text
// Spring gives "3;2;0;0;2;17;Spring;1".
ZTWString ECriteriaData::ToText() const {
    ZTWString line;
    line.Format(u"%ld;%ld;%ld;%ld;%d;%ld;", static_cast<long>(kind), static_cast<long>(operatorChoice),
                static_cast<long>(firstKey), static_cast<long>(secondKey),
                static_cast<int>(static_cast<int16_t>(operatorList)), static_cast<long>(valueKey));
    line += valueFromList ? element_criteria::EntryText(valueList, valueKey) : text;
    ZTWString tail;
    tail.Format(u";%d", static_cast<int>(ignoreCase));
    line += tail;
    return line;
}

void ECriteriaData::FromText(const ZTWString &line) {
    Reset(0);
    // A line with fewer than eight fields leaves a freshly reset row of kind 0.
    if (line.GetFieldCount(u';') < 8)
        return;
    const auto number = [&line](int32_t field) {
        return static_cast<int32_t>(std::atol(ZTWideToString(line.GetField(field, u';'), 1000).GetText()));
    };
    kind = number(0);
    operatorChoice = number(1);
    firstKey = number(2);
    secondKey = number(3);
    operatorList = static_cast<int16_t>(number(4));
    valueKey = number(5);
    // valueFromList and the lists are not part of the line and stay as Reset left them, 1 and
    // empty; until valueList is filled, EntryText finds no text for valueKey.
    text = line.GetField(6, u';');
    ignoreCase = number(7);
}

namespace element_criteria {

ElementCriteria::ElementCriteria() {
    m_rows[0].Reset(kProjectType);
}

void ElementCriteria::SetRowsInUse(int32_t rows) {
    // Held between 1 and kMaxRows, because TranslateRows uses the number as its loop bound over
    // m_rows.
    m_rowsInUse = rows < 1 ? 1 : rows > kMaxRows ? kMaxRows : rows;
}

void ElementCriteria::ResetCriterionRow(int32_t row) {
    if (row >= 0 && row < kMaxRows)
        m_rows[row].Reset(row == 0 ? kProjectType : kCampaign);
}

// Only the pointers are kept, so the objects must outlive the searches built with them.
// TranslateField accepts null and then stays with the row's own value list.
void ElementCriteria::SetFieldInfos(const ElementFieldInfo *elements, const ArticleFieldInfo *articles,
                                    const PriceFieldInfo *prices) {
    m_elementFields = elements;
    m_articleFields = articles;
    m_priceFields = prices;
}

int32_t ElementCriteria::BuildSearchParameters(DataModelFactory &factory, ISortingProMgr &manager, int32_t &invalid) {
    ZTSearchParamList params;
    int32_t language = 0;
    const int32_t result = TranslateRows(factory, params, invalid, language);
    // Tested before result, because an invalid row can come with code 0; the caller has to look at
    // invalid as well to know that no search was set up.
    if (invalid) {
        ZTDiscard(IxModalAlert(GetTextById(kInvalidCriterionText), IxAlertOk, 0, 1), "OK is the only answer");
        return result;
    }
    if (result != 0)
        return result;
    // The language is nonzero only when a full-text row with text named one; otherwise the
    // manager's language is not touched.
    if (language)
        manager.SetLanguage(lanKeyObj(language));
    manager.SetCriteria(params, 1, 0);
    return 0;
}

int32_t ElementCriteria::TranslateRows(DataModelFactory &factory, ZTSearchParamList &params, int32_t &invalid,
                                       int32_t &language) {
    invalid = 0;
    language = 0;
    int32_t result = 0;
    for (int32_t i = 0; i < m_rowsInUse && invalid == 0; ++i) {
        ECriteriaData &row = m_rows[i];
        // Modes 1 and 2 write their setting into the row itself, so it stays there after the
        // search; another mode leaves the rows alone.
        if (m_ignoreCaseMode == 1)
            row.ignoreCase = 0;
        else if (m_ignoreCaseMode == 2)
            row.ignoreCase = 1;
        const int32_t rc = TranslateRow(factory, row, params, invalid, language, result);
        // An error does not end the loop as an invalid row does: later rows are still translated
        // and can still set invalid, and the first code is kept.
        if (rc != 0 && result == 0)
            result = rc;
    }
    if (invalid == 0 && result == 0)
        result = AddKey(params, kSwitchField, 0, 1, 1);
    return result;
}

int32_t ElementCriteria::TranslateRow(DataModelFactory &factory, ECriteriaData &row, ZTSearchParamList &params,
                                      int32_t &invalid, int32_t &language, int32_t result) {
    const int32_t op = MapOperator(row.operatorChoice);
    const int32_t key = row.valueKey;
    // A key of 0 or below adds no parameter and returns 0, so a row without a choice does not
    // narrow the search. typed has no such test, so kinds that skip an empty text check it
    // themselves.
    const auto keyed = [&](int32_t field) { return key > 0 ? AddKey(params, field, op, key) : 0; };
    const auto typed = [&](int32_t field) { return AddText(params, field, op, row.text, row.ignoreCase); };
    switch (row.kind) {
    case kProjectType:
        return key > 0 ? AddKey(params, 0, 0, key, 1) : 0;
    case kCampaign: {
        const ZTWString name = EntryText(row.valueList, key);
        return key > 0 && !name.IsEmpty() ? AddText(params, 39, op, name, row.ignoreCase) : 0;
    }
    case kProject:
        return keyed(1);
    case kProjectVariant:
        // keyed would drop this negative key, so it is handled first, and it goes to field 108
        // instead of 107.
        if (key == -5)
            return AddKey(params, 108, op, -5);
        return keyed(107);
    case kSection:
        return keyed(7);
    case kWorkingPlan:
        return keyed(119);
    case kDocumentStatus: {
        abpData plan;
        plan.abptyps = 0;
        const int32_t rc = ClientAbpMgr(&factory).LoadByKey(abpKeyObj(row.firstKey), plan);
        // Plans of other types are compared by the status name in field 9. If the load fails, that
        // name criterion is still added and the load's code returned afterwards.
        if (rc == 0 && plan.abptyps == kVariantStatusPlan)
            return AddKey(params, 8, op, key);
        const ZTWString name = EntryText(row.valueList, key);
        const int32_t added = name.IsEmpty() ? 0 : AddText(params, 9, op, name, row.ignoreCase);
        return rc != 0 ? rc : added;
    }
    case kPositionNumber: {
        if (row.text.IsEmpty())
            return 0;
        // "12" gives 12 in field 2 and 0 in field 87. Other text goes by its first character
        // alone: "C" gives 67 - 65 + 1 = 3 in field 2 and 1 in field 87.
        if (AllDigits(row.text)) {
            const int32_t rc = AddShort(params, 2, op, DecimalValue(row.text));
            return rc ? rc : AddShort(params, 87, op, 0);
        }
        const int32_t rc = AddShort(params, 2, op, (row.text.GetAt(0) - 65) + 1);
        return rc ? rc : AddShort(params, 87, op, 1);
    }
    case kWorkingPage:
    case kFolio: {
        // An empty text fails this test too, so a blank working page or folio row is invalid, not
        // skipped.
        if (!AllDigits(row.text)) {
            invalid = 1;
            return 0;
        }
        const int32_t v = DecimalValue(row.text);
        const int32_t choice = row.operatorChoice;
        const bool greater = choice == kGreaterThan || choice == kGreaterOrEqual;
        if (row.kind == kFolio)
            return AddKey(params, choice == kEquals || greater ? 5 : 6, op, v);
        // Equality takes two parameters: page 12 gives field 3 with operator 2 and field 4 with
        // operator 1, both against 12.
        if (choice == kEquals) {
            const int32_t rc = AddKey(params, 3, 2, v);
            return rc ? rc : AddKey(params, 4, 1, v);
        }
        return AddKey(params, greater ? 4 : 3, op, v);
    }
    case kFolioVersion:
        return keyed(113);
    case kElementType:
        return keyed(10);
    case kElementName:
        return typed(26);
    case kElementInfo:
        return typed(27);
    case kElementLayout:
        return typed(109);
    case kComponentTemplate:
        return typed(111);
    case kLogoVariant:
        return typed(110);
    case kArticleType:
        return keyed(11);
    case kArticleNumber:
        return typed(14);
    case kOrderNumber:
        return row.text.IsEmpty() ? 0 : typed(15);
    case kArticleName:
        return typed(12);
    case kArticleInfo:
        return typed(13);
    case kRetailPrice:
        return row.text.IsEmpty()
                   ? 0
                   : AddText(params, 120, op, DecimalTextToHundredths(row.text, ZTString(",")), row.ignoreCase);
    case kPriceNumber:
        if (!AllDigits(row.text)) {
            invalid = 1;
            return 0;
        }
        return typed(121);
    case kElementField:
    case kArticleField:
    case kPriceField: {
        // After an error in an earlier row the field kinds add nothing; 0 is enough, since
        // TranslateRows already holds the first code.
        if (result != 0)
            return 0;
        // The base plus the row's secondKey is the search field: secondKey 3 gives 31, 19 or 125.
        // TranslateField also tells the kind by the base, so a new value has to be entered there
        // too.
        const int32_t base = row.kind == kElementField ? 28 : row.kind == kArticleField ? 16 : 122;
        return TranslateField(row, base, params, invalid);
    }
    case kFullText:
        if (row.text.IsEmpty())
            return 0;
        // With several full-text rows the last one decides the language. The row's ignoreCase is
        // not used; 0 is passed.
        language = row.firstKey;
        return AddText(params, ZTSearchParam::kFullTextId, op, row.text, 0, 1);
    default:
        return 0;
    }
}

int32_t ElementCriteria::TranslateField(ECriteriaData &row, int32_t base, ZTSearchParamList &params,
                                        int32_t &invalid) {
    const int32_t field = base + row.secondKey;
    const int32_t op = MapOperator(row.operatorChoice);
    ZTWString value = row.valueFromList ? EntryText(row.valueList, row.valueKey) : row.text;
    if (!row.valueFromList)
        row.text = value;
    // fieldTypes runs parallel to secondList, so the type is read at the position of the key, not
    // at the key itself. A key the list lacks is treated as type 1 and compared as text.
    const int32_t position = row.secondList.FindKey(row.secondKey);
    const int32_t type = position >= 0 ? row.fieldTypes.GetAt(position) : 1;
    if (type == 4 || type == 5) {
        // A date the parser cannot read is no criterion: searching with whatever it left would
        // find elements the user did not ask for.
        ZTDatum date;
        if (date.SetText(Narrow(value).GetText()) != 0 || date.IsNull()) {
            invalid = 1;
            return 0;
        }
        return AddParam(params, new ZTSearchParam(field, op, date, type == 5 ? 1 : 0, 0));
    }
    if (row.valueFromList) {
        // The menus are kept by field index, which with unused fields is not the popup position.
        const BrowserFieldLists *fields = base == 28   ? static_cast<const BrowserFieldLists *>(m_elementFields)
                                          : base == 16 ? static_cast<const BrowserFieldLists *>(m_articleFields)
                                                       : static_cast<const BrowserFieldLists *>(m_priceFields);
        LBArray2 menu;
        // Date types have returned above and took their text from the row's valueList. The other
        // types look valueKey up again in the field's menu; without field infos the text found at
        // first stays.
        if (fields) {
            if (const int32_t rc = fields->GetFieldValues(menu, row.secondKey))
                return rc;
            value = EntryText(menu, row.valueKey);
        }
    }
    return AddText(params, field, op, value, row.ignoreCase);
}

} // namespace element_criteria
