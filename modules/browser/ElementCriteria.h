// The criteria rows of the element browser's search: one record per row (what is searched, the
// comparison, the chosen key or typed text and the lists its popups show), the record's one-line
// text form kept for saved searches and the history, and the translation of the rows in use into
// the element search's parameters.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DataModelFactory;
class ISortingProMgr;
class ElementFieldInfo;
class ArticleFieldInfo;
class PriceFieldInfo;
class ZTSearchParamList;

// One criteria row.
struct ECriteriaData {
    ECriteriaData() { Reset(1); }

    int32_t kind = 1;
    int32_t operatorChoice = 2; // the key of the entry chosen in the row's operator popup
    int32_t valueFromList = 1;
    int32_t valueFromText = 0;
    int32_t ignoreCase = 1;
    int32_t firstKey = 0;
    int32_t secondKey = 0; // for field criteria the field index
    int32_t valueKey = 0;
    int32_t operatorList = 2;
    ZTWString text;
    LBArray2 firstList;
    LBArray2 secondList;
    ZTKeyArr fieldTypes; // the value type of each field of secondList, in list order
    LBArray2 valueList;

    [[nodiscard]] int32_t CopyFrom(const ECriteriaData &other);
    void Reset(int32_t newKind);
    // kind;operator;firstKey;secondKey;operatorList;valueKey;value text;ignoreCase
    ZTWString ToText() const;
    // A line of fewer than eight fields leaves the record as Reset(0) makes it.
    void FromText(const ZTWString &line);
};

namespace element_criteria {

constexpr int32_t kMaxRows = 8;

// The kinds of criterion a row can hold.
enum CriterionKind : int32_t {
    kProjectType = 0,
    kCampaign = 1,
    kProject = 2,
    kProjectVariant = 3,
    kSection = 4,
    kWorkingPlan = 5,
    kDocumentStatus = 6,
    kPositionNumber = 7,
    kWorkingPage = 8,
    kFolioVersion = 9,
    kFolio = 10,
    kElementType = 11,
    kElementName = 12,
    kElementInfo = 13,
    kElementField = 14,
    kElementLayout = 15,
    kComponentTemplate = 16,
    kLogoVariant = 17,
    kArticleType = 18,
    kArticleNumber = 19,
    kOrderNumber = 20,
    kArticleName = 21,
    kArticleInfo = 22,
    kArticleField = 23,
    kRetailPrice = 24,
    kPriceNumber = 25,
    kPriceField = 26,
    kFullText = 27,
};

// The operator popup's choices.
enum OperatorChoice : int32_t {
    kEquals = 0,
    kNotEquals = 1,
    kContains = 2,
    kLessThan = 4,
    kLessOrEqual = 5,
    kGreaterThan = 6,
    kGreaterOrEqual = 7,
    kScopeAll = 8,
    kScopeComponent = 13,
};

// The search's operator code of a choice (the full-text scopes pass through).
[[nodiscard]] int32_t MapOperator(int32_t choice);

// The label text id of a kind, 0 outside the kinds.
[[nodiscard]] int32_t KindTextId(int32_t kind);
// The choices of operator list 0 to 5 (list 5 without its index-dependent entries).
const int32_t *OperatorListChoices(int32_t list, int32_t &count);

// The rows of a search and their translation.
class ElementCriteria {
public:
    ElementCriteria();

    ECriteriaData &Row(int32_t i) { return m_rows[i]; }
    const ECriteriaData &Row(int32_t i) const { return m_rows[i]; }
    int32_t GetRowsInUse() const { return m_rowsInUse; }
    void SetRowsInUse(int32_t rows);
    // The central configuration's ignore-case mode: 1 never, 2 always ignores case, else each
    // row's own flag.
    void SetIgnoreCaseMode(int32_t mode) { m_ignoreCaseMode = mode == 1 || mode == 2 ? mode : 0; }
    int32_t GetIgnoreCaseMode() const { return m_ignoreCaseMode; }
    // Row 0 holds the project type, every other row starts as a campaign criterion.
    void ResetCriterionRow(int32_t row);

    // The descriptors whose value menus the field criteria chosen from a list read.
    void SetFieldInfos(const ElementFieldInfo *elements, const ArticleFieldInfo *articles,
                       const PriceFieldInfo *prices);

    // The rows in use as search parameters, handed to the manager. An invalid row (a page, folio,
    // price number or date that cannot be read) shows "Invalid search criterium.", sets invalid
    // and leaves the manager as it was; a failed working-plan read is returned and the manager
    // is left as it was too.
    [[nodiscard]] int32_t BuildSearchParameters(DataModelFactory &factory, ISortingProMgr &manager, int32_t &invalid);
    // The same translation without the manager and the alert: the list and the full-text row's
    // language (0 without one).
    [[nodiscard]] int32_t TranslateRows(DataModelFactory &factory, ZTSearchParamList &params, int32_t &invalid,
                                        int32_t &language);

private:
    [[nodiscard]] int32_t TranslateRow(DataModelFactory &factory, ECriteriaData &row, ZTSearchParamList &params,
                                       int32_t &invalid, int32_t &language, int32_t result);
    [[nodiscard]] int32_t TranslateField(ECriteriaData &row, int32_t base, ZTSearchParamList &params,
                                         int32_t &invalid);

    ECriteriaData m_rows[kMaxRows];
    int32_t m_rowsInUse = 1;
    int32_t m_ignoreCaseMode = 0;
    const ElementFieldInfo *m_elementFields = nullptr;
    const ArticleFieldInfo *m_articleFields = nullptr;
    const PriceFieldInfo *m_priceFields = nullptr;
};

} // namespace element_criteria
