/*
 * Turns a list of search criteria into one SQL statement over the element table and keeps the keys
 * it finds. Each usable criterion becomes a text fragment: those on the element's own columns
 * stand directly in the statement, while those on other tables share a single EXISTS. The builders
 * return text, not codes; an unusable operator or value is noted in m_refusal, which the search
 * clears at its start and checks before it compiles the statement. The search also sets m_upper
 * before any condition is built, since the text conditions read it. Full-text words are not
 * written inline but bound after compiling.
 */
#include "managers/impl/SortingProMgrImpl.h"

#include "managers/impl/ElementSearchServices.h"
#include "managers/impl/IDataBaseMgr.h"
#include "managers/impl/IEtyMgr.h"
#include "managers/sql/GenericDBMgr.h"
#include "managers/sql/SimpleKatMgr.h"
#include "managers/sql/SqlIdioms.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/misc/ZTSqlQuoteText.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/etyData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/prsData.h"
#include "datamodel/proData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"

#include <string>
#include <vector>

namespace sorting_pro_mgr {

// Operator texts by index; 8 to 13 are the scopes of a full-text criterion.
constexpr const char *kOperators[] = {" = ", " >= ", " <= ", " LIKE ", " ? ", " > ", " < ", " <> "};
constexpr int32_t kOpEqual = 0;
constexpr int32_t kOpLike = 3;
constexpr int32_t kOpNotEqual = 7;

// The values index kJoins, so a new join needs its entry at the same position there.
enum Join : int32_t {
    ArticleRef,
    Article,
    Document,
    FolioVersion,
    Folio,
    Project,
    Campaign,
    Status,
    ElementLayout,
    Component,
    LogoVariant,
    ComponentTemplate,
    ProjectVariant,
    DocumentWorkflow,
    Price,
    VariantWorkflow,
    VariantWorkflowApart,
};

// One table of the EXISTS subquery: from goes into its FROM list, and link is added to its WHERE
// with AND.
struct JoinText {
    const char *from;
    const char *link;
};

// A link may name aliases of other entries, and whoever requests it must request those too:
// Article compares with s_aez and so needs ArticleRef, Campaign needs s_kat, and Status needs
// s_wob.
constexpr JoinText kJoins[] = {
    {"aez s_aez", "pro.prokeyi = s_aez.aezprokeyi AND pro.prokavkeyi = s_aez.aezkavkeyi"},
    {"art s_art", "s_aez.aezartkeyi = s_art.artkeyi AND s_aez.aezkavkeyi = s_art.artkavkeyi"},
    {"dok s_dok", "pro.prokatkeyi = s_dok.dokkatkeyi AND pro.prokavkeyi = s_dok.dokkavkeyi AND pro.prosnei <= "
                  "s_dok.doksnli AND pro.prosnli >= s_dok.doksnei"},
    {"pav s_pav", "pro.prokatkeyi = s_pav.pavkatkeyi"},
    {"pag s_pag", "s_pag.pagpavkeyi = katpavkeyi AND s_pag.pagdokkeyi = s_dok.dokkeyi AND s_pag.pagpavkeyi = "
                  "s_pav.pavkeyi"},
    {"kat s_kat", "pro.prokatkeyi = s_kat.katkeyi"},
    {"sai s_sai", "s_kat.katsaikeyi = s_sai.saikeyi"},
    {"sta s_sta", "s_wob.wobstakeys = s_sta.stakeys"},
    {"raf s_raf", "pro.prorafkeyi = s_raf.rafkeyi"},
    {"kom s_kom", "pro.prokeyi = s_kom.komprokeyi AND (s_kom.komkavkeyi = 0 OR s_kom.komkavkeyi IS NULL OR "
                  "pro.prokavkeyi = s_kom.komkavkeyi)"},
    {"lva s_lva", "s_kom.komtyps = 5 AND s_kom.komlf1i = s_lva.lvakeyi AND (s_lva.lvakvtkeyi = 0 OR s_lva.lvakvtkeyi "
                  "IS NULL OR s_kav.kavkvtkeyi = s_lva.lvakvtkeyi)"},
    {"kyp s_kyp", "s_kom.komkypkeyi = s_kyp.kypkeyi AND (s_kyp.kypkvtkeyi = 0 OR s_kyp.kypkvtkeyi IS NULL OR "
                  "s_kav.kavkvtkeyi = s_kyp.kypkvtkeyi)"},
    {"kav s_kav", "pro.prokavkeyi = s_kav.kavkeyi"},
    {"wob s_wob", "s_wob.wobobjkeyi = s_dok.dokkeyi AND s_wob.wobvarkeyi = s_dok.dokkavkeyi AND s_wob.wobtyps = 150"},
    {"prs s_prs", "s_prs.prsartkeyi = s_aez.aezartkeyi"},
    {"wob s_wob", "s_wob.wobtyps = 170"},
    // The variant workflow under its own alias, for a search that also joins the document
    // workflow (both under s_wob would name one table twice).
    {"wob s_wov", "s_wov.wobtyps = 170"},
};

// Stands for the field number in the column patterns of the free fields: with 3,
// s_art.artvf%$$$$_X%c becomes s_art.artvf3c.
constexpr const char *kFieldMarker = "%$$$$_X%";
// The join of prs matches the article key alone; this adds the variant, so that a price of another
// variant does not count. It starts with AND and can therefore only follow a condition.
constexpr const char *kPriceVariant = " AND s_aez.aezkavkeyi = s_prs.prskavkeyi ";
// Takes the place of the whole criteria condition when matchNothing is set and no criterion wrote
// one; an empty condition would leave the elements unrestricted.
constexpr const char *kNothing = " prokeyi = -123456 ";

// The columns and their order must match the second SELECT of the UNION and the variables that
// Search reads each row into.
constexpr const char *kHead = "SELECT prokeyi, prokavkeyi, protyps, probezc, provnrs FROM pro WHERE ";
// '1'='1' keeps the WHERE clause whole whatever the markers become: the text for %PROKATKEYI% ends
// with AND, while those for %KAVWHERE% and %WHERE% are either empty or begin with AND.
constexpr const char *kInner = "SELECT prokeyi, prokavkeyi, protyps, probezc, provnrs FROM pro %KAVTABLE% WHERE "
                               "%PROKATKEYI% '1'='1' %KAVWHERE% %WHERE% ";
constexpr const char *kProjectsInPlanning = "pro.prokatkeyi IN (SELECT katkeyi FROM kat WHERE katspes IN(0,2)) AND ";
constexpr const char *kProjectsAll = "pro.prokatkeyi IN (SELECT katkeyi FROM kat WHERE katspes IN(0,2,3)) AND ";
// Passes an element whose prosnei and prosnli are both 0, one whose kat row has a katspes other
// than 0, 3 or null, or one overlapped by a document of its variant that is assigned to the user
// directly or through a baz row. Overlap means that each range starts no later than the other
// ends: an element at 4 to 5 meets a document at 5 to 8. The outer parentheses keep the ORs
// together when this is joined with AND.
constexpr const char *kVisibility =
    "((prosnei = 0 AND prosnli = 0)  OR EXISTS( SELECT 1 FROM kat WHERE prokatkeyi = katkeyi AND (katspes <> 0 AND "
    "katspes <> 3 AND katspes IS NOT NULL)) OR EXISTS ( SELECT 1 FROM dok dok2, obz obz2 WHERE dok2.dokkatkeyi = "
    "pro.prokatkeyi AND dok2.dokkavkeyi = pro.prokavkeyi AND dok2.doksnli >= pro.prosnei AND dok2.doksnei <= "
    "pro.prosnli AND obz2.obzobjkeyi = dok2.dokkeyi AND obz2.obztyps = 150 AND obz2.obzvarkeyi = dok2.dokkavkeyi AND "
    "( obz2.obzbnunamc = '%USER%'  OR EXISTS ( SELECT 1 FROM baz baz2 WHERE baz2.bazagrkeyi = obz2.obzagrkeyi AND "
    "baz2.bazbnunamc = '%USER%' ) ) ) )";

// Skipping empty conditions keeps a criterion that wrote nothing from leaving a stray AND. The
// condition is added without parentheses, so one that contains OR must bring its own.
void AppendAnd(std::string &target, const std::string &condition) {
    if (condition.empty())
        return;
    if (!target.empty())
        target += " AND ";
    target += condition;
}

// An optional sign, digits, and at most one decimal point followed by digits.
bool IsDecimal(const ZTString &text) {
    const std::string s(text.GetText(), text.GetLength());
    size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    size_t before = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++before;
    // Digits before the point are not required: ".5" and "-1.5" pass, while "5.", "1e5", a lone
    // sign and an empty text fail.
    if (i == s.size())
        return before > 0;
    if (s[i] != '.')
        return false;
    ++i;
    size_t after = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++after;
    return i == s.size() && after > 0;
}

bool HasKind(const ZTSearchParamList &criteria, int32_t kind) {
    return criteria.FindById(kind) != nullptr;
}

bool IsFullTextSeparator(char16_t unit) {
    return unit == 13 || unit == 9 || unit == 32 || unit == 10;
}

} // namespace sorting_pro_mgr

using namespace sorting_pro_mgr;

void SortingProMgrImpl::SetLanguage(const lanKeyObj &language) {
    m_language = language;
}

void SortingProMgrImpl::SetCriteria(const ZTSearchParamList &criteria, int32_t excludeDeleted, int32_t matchNothing) {
    // Unchanged input leaves m_stale alone, so the next GetResult can answer from the kept rows
    // without a database call.
    if (excludeDeleted == m_excludeDeleted && matchNothing == m_matchNothing && m_criteria.IsEqual(criteria))
        return;
    m_stale = 1;
    m_criteria.Assign(criteria);
    m_excludeDeleted = excludeDeleted;
    m_matchNothing = matchNothing;
}

// Searches only when the kept rows are stale. The copy is made after a failure as well; out then
// holds what was collected up to that point, which is nothing if the statement never ran.
int32_t SortingProMgrImpl::GetResult(ZTObjArr &out) {
    const int32_t rc = m_stale ? Search(m_criteria, m_excludeDeleted, m_matchNothing) : 0;
    out.CopyFrom(m_result);
    return rc;
}

// These keys limit the finished statement by the variant's type, on top of the criteria; an empty
// array sets no limit.
void SortingProMgrImpl::SetVariantTypes(const ZTKeyArr &types) {
    m_variantTypes.AssignKeys(types);
}

// The first code wins, so the caller learns the original cause and not a later consequence of it.
void SortingProMgrImpl::Refuse(int32_t code) {
    if (!m_refusal)
        m_refusal = code;
}

// Accepts 0 to 7 only. The full-text scopes 8 to 13 have no SQL text and are refused here when
// they turn up on an ordinary criterion.
const char *SortingProMgrImpl::OperatorText(const ZTSearchParam &param) {
    const int32_t op = param.GetOperator();
    if (op < 0 || op > kOpNotEqual) {
        Refuse(ZTErr::SQL_SYNTAX);
        return nullptr;
    }
    return kOperators[op];
}

// The result carries no surrounding quotes; callers add them. After a failure it is empty, which
// reads like an empty value in a condition, but the recorded refusal stops the statement before it
// is sent.
std::string SortingProMgrImpl::Quoted(const ZTString &text) {
    ZTString doubled;
    if (int32_t rc = ZTSqlQuoteText(text, 1, doubled)) {
        Refuse(rc);
        return std::string();
    }
    return std::string(doubled.GetText(), doubled.GetLength());
}

// Appends one condition without a leading AND, so callers pass an empty target. With m_upper as
// UPPER, column probezc, value ab and LIKE, ignoring case gives UPPER(probezc) LIKE UPPER('%ab%').
void SortingProMgrImpl::BuildTextCondition(const ZTSearchParam &param, const std::string &column, std::string &target) {
    const int32_t op = param.GetOperator();
    const bool upper = param.GetIgnoreCase() != 0;
    std::string cond = upper ? m_upper + "(" + column + ")" : column;
    const std::string value = Quoted(param.GetValue().GetText());
    // An empty value asks whether the column is filled at all: <> becomes IS NOT NULL and =
    // becomes IS NULL. Other operators carry on with the empty text.
    if (value.empty() && op == kOpNotEqual) {
        target += cond + " IS NOT NULL";
        return;
    }
    if (value.empty() && op == kOpEqual) {
        target += cond + " IS NULL ";
        return;
    }
    const char *opText = OperatorText(param);
    if (!opText)
        return;
    cond += opText;
    if (upper)
        cond += m_upper + "(";
    cond += op == kOpLike ? "'%" + value + "%'" : "'" + value + "'";
    if (upper)
        cond += ")";
    // In SQL a comparison with null is not true, so <> alone would drop rows whose column is null.
    // The parentheses keep this OR from spilling into the conditions joined to it with AND.
    if (op == kOpNotEqual)
        cond = "( " + cond + " OR " + column + " IS NULL )";
    target += cond;
}

// Column and value both go through ZT_UF_TODATE, so dates are compared and not their texts. A
// refused operator leaves target untouched.
void SortingProMgrImpl::BuildDateCondition(const ZTSearchParam &param, const std::string &column, std::string &target) {
    const char *opText = OperatorText(param);
    if (!opText)
        return;
    const ZTString date = param.GetValue().GetDatum().FormatIso(param.GetDateForm() != 0);
    target += " ZT_UF_TODATE(" + column + ") " + opText + " ZT_UF_TODATE('" +
              std::string(date.GetText(), date.GetLength()) + "') ";
}

// Finds the project type from the most direct criterion available: kind 0 states it, even when its
// value is 0; otherwise the project (1), the article type (11) and the element type (10) are asked
// in that order, each only while the type is still 0. A result of 0 means unknown and lifts the
// restriction on article fields.
int32_t SortingProMgrImpl::DeriveProjectType(const ZTSearchParamList &criteria) {
    if (const ZTSearchParam *p = criteria.FindById(0))
        return p->GetValue().GetInt();
    int32_t type = 0;
    SQLAccess *access = GetSessionSQLAccess();
    if (const ZTSearchParam *p = criteria.FindById(1)) {
        // The lookups here are given the same session cursor that Search later compiles its
        // statement on, so the conditions have to be built before that Compile.
        SimpleKatMgr projects(access, nullptr);
        katData row;
        if (access && projects.LoadByKey(katKeyObj(p->GetValue().GetInt()), row) == 0)
            type = row.katktykeyi;
    }
    if (type == 0) {
        if (const ZTSearchParam *p = criteria.FindById(11)) {
            GenericDBMgr articleTypes(access, nullptr);
            atyData row;
            if (access && SqlLoadOne(articleTypes, atyKeyObj(p->GetValue().GetInt()), row, kSqlNoNotFoundCode) == 0)
                type = row.atyktykeyi;
        }
    }
    if (type == 0) {
        if (const ZTSearchParam *p = criteria.FindById(10)) {
            auto *elementTypes = static_cast<IEtyMgr *>(QueryInterface(IEtyMgr::kInterfaceId));
            if (elementTypes) {
                etyData row;
                if (elementTypes->LoadByKey(etyKeyObj(p->GetValue().GetInt()), row) == 0)
                    type = row.etyktykeyi;
                // Gives back the reference from QueryInterface whether or not the row was found.
                elementTypes->Release();
            }
        }
    }
    return type;
}

// Conditions on other tables share one EXISTS, so they must hold for the same combination of
// joined rows: an article name and a price are met by the same article, not by two different ones.
// Kind 1 with 7 and kind 11 with 3, both with =, give prokatkeyi = 7 AND EXISTS(SELECT 1 FROM art
// s_art,aez s_aez WHERE s_art.artatykeyi = 3 AND the two links).
std::string SortingProMgrImpl::BuildCriteriaCondition(const ZTSearchParamList &criteria, int32_t matchNothing) {
    std::string elementPart;
    std::string joinedPart;
    std::vector<JoinText> joins;
    std::vector<int32_t> requested;
    // Adds each join once however many criteria ask for it, because an alias may stand only once
    // in the FROM list.
    auto request = [&](std::initializer_list<int32_t> list) {
        for (int32_t j : list) {
            bool present = false;
            for (int32_t r : requested)
                present = present || r == j;
            if (present)
                continue;
            requested.push_back(j);
            joins.push_back(kJoins[j]);
        }
    };
    const int32_t projectType = DeriveProjectType(criteria);
    const bool folioListed = HasKind(criteria, 5) || HasKind(criteria, 6);
    const bool variantWorkflowApart = HasKind(criteria, 8) && (HasKind(criteria, 9) || HasKind(criteria, 119));
    // Must name the alias of the join that case 8 requests; both follow variantWorkflowApart.
    const std::string wov = variantWorkflowApart ? "s_wov" : "s_wob";
    const std::string typeText = std::to_string(projectType);

    for (int32_t i = 0; i < criteria.GetCount(); ++i) {
        const ZTSearchParam &p = *criteria.GetParam(i);
        const int32_t kind = p.GetFieldId();
        const std::string number = std::to_string(p.GetValue().GetInt());
        const char *op = nullptr;
        std::string cond;
        bool joined = true;
        // An operator out of range yields an empty text and a broken fragment, which does no harm
        // because the refusal ends the search before the statement is compiled.
        auto opText = [&]() -> std::string {
            op = OperatorText(p);
            return op ? op : "";
        };
        // The free fields: the text or date condition on the column with the field number put
        // in. The number goes into the column before the value joins it, so that a value
        // holding the marker stays as the user wrote it.
        auto freeField = [&](const char *pattern, int32_t field) {
            std::string column = pattern;
            SqlReplaceAll(column, kFieldMarker, std::to_string(field));
            // The range test relies on the order of the ZTCritValue types from TypeDouble to
            // TypeText. A value of a type outside it that is not a date leaves cond empty, and the
            // criterion then adds no condition.
            const int32_t type = p.GetValue().GetType();
            if (type >= ZTCritValue::TypeDouble && type <= ZTCritValue::TypeText)
                BuildTextCondition(p, column, cond);
            else if (type == ZTCritValue::TypeDate)
                BuildDateCondition(p, column, cond);
        };
        // Names s_art, so it may only be used in cases that have requested Article.
        auto restrictType = [&]() {
            if (projectType != 0 && !cond.empty())
                cond = "(" + cond + " AND s_art.artktykeyi = " + typeText + ")";
        };
        switch (kind) {
        case 0:
            request({Project});
            cond = "pro.prokatkeyi = s_kat.katkeyi AND s_kat.katktykeyi = " + number;
            break;
        case 1:
            // Columns of pro itself need no join; their conditions stay outside the EXISTS.
            joined = false;
            cond = "prokatkeyi " + opText() + number;
            break;
        case 2:
            joined = false;
            cond = "propnrs " + opText() + " " + number;
            break;
        case 3:
            joined = false;
            cond = "prosnei " + opText() + number;
            break;
        case 4:
            joined = false;
            cond = "prosnli " + opText() + number;
            break;
        case 5:
            // The folio's link names the project's folio version, so the project is joined too.
            request({Folio, Document, FolioVersion, Project});
            // Without the tests for 0 and null, a comparison such as < 5 would also accept folios
            // whose pagpags is 0.
            cond = "s_pag.pagpags != 0 AND s_pag.pagpags IS NOT NULL AND s_pag.pagpags " + opText() + number;
            break;
        case 6:
            request({Folio, Document, FolioVersion, Project});
            // Compares the value at the document's end: a document at 4 to 7 whose pagpags is 10
            // gives 7 - 4 + 10 = 13.
            cond = "s_dok.doksnli-s_dok.doksnei+s_pag.pagpags " + opText() + number;
            break;
        case 7:
            request({Document});
            cond = "s_dok.dokstrkeyi = " + number;
            break;
        case 8:
            request({variantWorkflowApart ? VariantWorkflowApart : VariantWorkflow});
            // The join's link fixes only wobtyps 170, so the tie to the element's variant has to
            // be written here.
            cond = wov + ".wobstakeys = " + number + " AND " + wov + ".wobvarkeyi = pro.prokavkeyi";
            break;
        case 9:
            request({Document, Status, DocumentWorkflow});
            BuildTextCondition(p, "s_sta.stabezc", cond);
            break;
        case 10:
            joined = false;
            cond = "proetykeyi " + opText() + number;
            break;
        case 11:
            request({Article, ArticleRef});
            cond = "s_art.artatykeyi = " + number;
            break;
        case 12:
        case 13:
        case 14:
        case 15: {
            static constexpr const char *kColumns[] = {"s_art.artbezc", "s_art.artinfc", "s_art.artanrc",
                                                       "s_art.artbnrc"};
            request({Article, ArticleRef});
            BuildTextCondition(p, kColumns[kind - 12], cond);
            restrictType();
            break;
        }
        case 26:
            joined = false;
            BuildTextCondition(p, "probezc", cond);
            break;
        case 27:
            joined = false;
            BuildTextCondition(p, "proinfc", cond);
            break;
        case 39:
            request({Project, Campaign});
            BuildTextCondition(p, "s_sai.saibezc", cond);
            break;
        case 87:
            joined = false;
            cond = "proptys = " + number;
            break;
        case 109:
            request({ElementLayout});
            BuildTextCondition(p, "s_raf.rafbezc", cond);
            break;
        case 110:
            request({ProjectVariant, Component, LogoVariant});
            BuildTextCondition(p, "s_lva.lvabezc", cond);
            break;
        case 111:
            request({ProjectVariant, Component, ComponentTemplate});
            BuildTextCondition(p, "s_kyp.kypbezc", cond);
            break;
        case 112:
            joined = false;
            cond = "prostrkeyi = " + number;
            break;
        case 113:
            // The folio version restricts a folio criterion and counts only beside kind 5 or 6;
            // alone it is ignored.
            if (!folioListed)
                continue;
            request({Folio, Document, FolioVersion, Project});
            cond = "s_pav.pavkeyi " + opText() + number;
            break;
        case 114:
        case 115: {
            joined = false;
            ZTString date;
            // This pattern and the TO_DATE mask below must describe the same layout.
            p.GetValue().GetDatum().Format(date, "%Y:%m:%d");
            cond = std::string(kind == 114 ? "provfrd " : "provtod ") + opText() + " TO_DATE('" +
                   std::string(date.GetText(), date.GetLength()) + "','yyyy:mm:dd')";
            break;
        }
        case 116:
            joined = false;
            cond = "prorfgs = " + number;
            break;
        case 119:
            request({Document, Status, DocumentWorkflow});
            cond = "s_sta.stakeys = " + number;
            break;
        case 120:
            request({ArticleRef, Price});
            // The price goes in unquoted, so it must be a plain decimal number.
            if (!IsDecimal(p.GetValue().GetText())) {
                Refuse(ZTErr::SQL_SYNTAX);
                continue;
            }
            cond = "ZT_TONUMBER(s_prs.prsprsc) " + opText() +
                   std::string(p.GetValue().GetText().GetText(), p.GetValue().GetText().GetLength()) + kPriceVariant;
            break;
        case 121:
            request({ArticleRef, Price});
            cond = "s_prs.prsnums " + opText() + "'" + Quoted(p.GetValue().GetText()) + "'" + kPriceVariant;
            break;
        default:
            // The kind minus the offset is the field number, counted from 1: 16 to 25 give artvf1c
            // to artvf10c, 28 to 37 give provf1c to provf10c, and 122 to 141 give prsvf1c to
            // prsvf20c.
            if (kind >= 16 && kind <= 25) {
                request({Article, ArticleRef});
                freeField("s_art.artvf%$$$$_X%c", kind - 15);
                restrictType();
            } else if (kind >= 28 && kind <= 37) {
                joined = false;
                freeField("provf%$$$$_X%c", kind - 27);
            } else if (kind >= 122 && kind <= 141) {
                request({ArticleRef, Price});
                freeField("s_prs.prsvf%$$$$_X%c", kind - 121);
                // freeField may have written nothing; the variant text alone would then put a
                // leading AND into the condition.
                if (!cond.empty())
                    cond += kPriceVariant;
            } else {
                continue; // 106, 107, 108, 142 and the unknown kinds write nothing here
            }
        }
        AppendAnd(joined ? joinedPart : elementPart, cond);
    }

    std::string result = elementPart;
    if (!joinedPart.empty()) {
        std::string from;
        std::string where = joinedPart;
        // The order of the tables does not matter, since the links all go into the WHERE clause. A
        // joined case requests its tables before it writes its condition, so the FROM list is not
        // empty here.
        for (const JoinText &j : joins) {
            if (!from.empty())
                from += ",";
            from += j.from;
            where += " AND ";
            where += j.link;
        }
        // Put together rather than put in place of markers: the element part before it holds
        // the user's values, and a marker's text among them must stay part of the value.
        if (!result.empty())
            result += " AND ";
        result += " EXISTS(SELECT 1 FROM " + from + " WHERE " + where + ") ";
    }
    if (result.empty() && matchNothing)
        result = kNothing;
    return result;
}

// Returns the condition on the element's variant, empty when no criterion asks for one. The
// columns are unqualified and come from tables that Search adds to the FROM list: kav for variant
// types, and dok as well when documentRange is 1.
std::string SortingProMgrImpl::BuildVariantCondition(const ZTSearchParamList &criteria, int32_t &documentRange) {
    documentRange = 0;
    ZTKeyArr types;
    for (int32_t i = 0; i < criteria.GetCount(); ++i) {
        const ZTSearchParam &p = *criteria.GetParam(i);
        // Kind 108 replaces the variant types altogether, even those met earlier in the list.
        if (p.GetFieldId() == 108) {
            documentRange = 1;
            return " prokavkeyi = dokkavkeyi AND prosnei <= doksnli AND prosnli >= doksnei ";
        }
        if (p.GetFieldId() == 107 && types.Find(p.GetValue().GetInt()) < 0)
            types.Add(p.GetValue().GetInt());
    }
    std::string result;
    // An empty result also keeps kav out of the FROM list.
    if (types.GetCount() == 0)
        return result;
    for (int32_t i = 0; i < criteria.GetCount(); ++i) {
        const ZTSearchParam &p = *criteria.GetParam(i);
        if (p.GetFieldId() != 107)
            continue;
        const char *op = OperatorText(p);
        if (!op)
            continue;
        if (!result.empty())
            result += " AND ";
        result += std::string(" (prokavkeyi = kavkeyi AND kavkvtkeyi ") + op + " " +
                  std::to_string(p.GetValue().GetInt()) + ") ";
    }
    return result;
}

// Collects the words of the full-text criteria and the kinds of record to look in, and returns the
// key source that Search writes after (prokeyi, prokavkeyi) IN. An empty text means no restriction
// by words. The words to bind are left in binds.
ZTWString SortingProMgrImpl::BuildFullTextKeyList(const ZTSearchParamList &criteria, ZTWStrArr &binds) {
    // Emptied first, so an early return leaves Search nothing to bind.
    binds.SetSize(0);
    const ElementSearchServices &services = GetElementSearchServices();
    LBArray2 words;
    for (int32_t i = 0; i < criteria.GetCount(); ++i) {
        const ZTSearchParam &p = *criteria.GetParam(i);
        if (p.GetFieldId() != ZTSearchParam::kFullTextId)
            continue;
        const ZTWString text = ZTStringToWide(p.GetValue().GetText(), ZTCodePageMerged);
        int32_t start = 0;
        // Runs one position past the end so that the last word is closed without a trailing
        // separator; the length test below guards GetAt there. Two blanks in a row give no word:
        // in "red  box" the words are cut at 0 to 3 and 5 to 8, and at 4 the start equals the
        // position.
        for (int32_t at = 0; at <= text.GetLength(); ++at) {
            if (at < text.GetLength() && !IsFullTextSeparator(text.GetAt(at)))
                continue;
            if (at > start) {
                ZTWString word = text.Mid(start, at - start);
                // Normalising is optional and may leave nothing of a word, hence the test for an
                // empty one after it.
                if (services.normalizeIndexWord)
                    word = services.normalizeIndexWord(word, 1);
                if (!word.IsEmpty())
                    words.Add(word, words.GetCount());
            }
            start = at + 1;
        }
    }
    ZTObjArr kinds;
    for (int32_t i = 0; i < criteria.GetCount(); ++i) {
        // The operator carries the scope: 8 looks in all five kinds of record, 9 to 13 in one
        // each.
        switch (criteria.GetParam(i)->GetOperator()) {
        case 8:
            kinds.Add(proKeyObj());
            kinds.Add(artKeyObj());
            kinds.Add(aflKeyObj());
            kinds.Add(prsKeyObj());
            kinds.Add(komKeyObj());
            break;
        case 9:
            kinds.Add(proKeyObj());
            break;
        case 10:
            kinds.Add(artKeyObj());
            break;
        case 11:
            kinds.Add(aflKeyObj());
            break;
        case 12:
            kinds.Add(prsKeyObj());
            break;
        case 13:
            kinds.Add(komKeyObj());
            break;
        default:
            break;
        }
    }
    if (words.GetCount() == 0)
        return ZTWString();
    // Without the word index the words cannot be looked up; finding every element instead
    // would be a wrong answer.
    if (!services.buildWordIndexQuery) {
        Refuse(ZTErr::SQL_NOTIMPL);
        return ZTWString();
    }
    return services.buildWordIndexQuery(m_language, kinds, words, kvtKeyObj(0), 1, binds);
}

int32_t SortingProMgrImpl::Search(const ZTSearchParamList &criteria, int32_t excludeDeleted, int32_t matchNothing) {
    // Cleared before the work, not after it, so m_stale is 0 on each way out of this method.
    m_stale = 0;
    m_result.Reset(0);
    // An empty list finds nothing and is no error; without this the statement would have no
    // criterion to limit it.
    if (criteria.GetCount() == 0)
        return 0;
    SQLAccess *access = GetSessionSQLAccess();
    if (!access)
        return ZTErr::SQL_DISCON;
    // Must come before the first builder runs, which is the full-text one below; a refusal left
    // from an earlier search would block this one.
    m_refusal = 0;
    ZTString upper;
    access->GetUpperFunction(upper);
    m_upper.assign(upper.GetText(), upper.GetLength());

    const ZTSearchParam *groupParam = criteria.FindById(106);
    const bool groups = groupParam && groupParam->GetValue().GetInt() != 0;
    ZTWStrArr words;
    const ZTString keyText = ZTWideToString(BuildFullTextKeyList(criteria, words), ZTCodePageMerged);
    const std::string keys(keyText.GetText(), keyText.GetLength());

    std::string stmt = kHead;
    if (!keys.empty())
        stmt += "(prokeyi, prokavkeyi) IN " + keys + " AND ";
    std::string typeList;
    if (m_variantTypes.GetCount() > 0) {
        ZTStrArr chunks;
        if (int32_t rc = BuildIntInLists(m_variantTypes, chunks))
            return rc;
        for (int32_t i = 0; i < chunks.GetCount(); ++i) {
            // Chunks "( 1, 2 )" and "( 3 )" are stripped to "1, 2" and "3" and joined to "( 1, 2,
            // 3 )". The fixed offsets depend on exactly one bracket and one blank at either end.
            std::string chunk(chunks.GetAt(i).GetText(), chunks.GetAt(i).GetLength());
            // "( k1, k2 )": the keys between the parentheses.
            chunk = chunk.substr(2, chunk.size() - 4);
            typeList += (typeList.empty() ? "" : ", ") + chunk;
        }
        typeList = "( " + typeList + " )";
    }
    const bool byType = !typeList.empty();
    // With byType one more SELECT is wrapped around the inner one; the bracket opened for it is
    // closed under the same test after inner has been added.
    stmt += "(prokeyi, prokavkeyi) IN (";
    if (byType)
        stmt += "SELECT prokeyi, prokavkeyi FROM kav kav1, kvt kvt1, (";
    stmt += " SELECT prokeyi, prokavkeyi FROM(";

    std::string inner = kInner;
    ZTUnknown *registry = Registry();
    const ElementSearchServices &services = GetElementSearchServices();
    const int32_t planning = services.maySeeCatalogsInPlanning ? services.maySeeCatalogsInPlanning(registry) : 0;
    SqlReplaceAll(inner, "%PROKATKEYI%", planning ? kProjectsInPlanning : kProjectsAll);
    int32_t documentRange = 0;
    const std::string variant = BuildVariantCondition(criteria, documentRange);
    // Has to offer the tables whose columns the variant condition names.
    SqlReplaceAll(inner, "%KAVTABLE%", variant.empty() ? "" : (documentRange ? ",kav, dok" : ",kav"));
    SqlReplaceAll(inner, "%KAVWHERE%", variant.empty() ? "" : " AND " + variant);
    std::string where;
    if (excludeDeleted)
        where += " AND  (prodels <> 1 AND prodels <> 2 OR prodels IS NULL) ";
    const std::string condition = BuildCriteriaCondition(criteria, matchNothing);
    if (!condition.empty())
        where += " AND " + condition;
    // When the hook is not set this is 0, and the visibility condition is added.
    const int32_t allDocuments =
        services.mayAccessAllDocumentsGlobal ? services.mayAccessAllDocumentsGlobal(registry) : 0;
    if (!allDocuments) {
        ZTWString user;
        if (auto *session = static_cast<IDataBaseMgr *>(QueryInterface(IDataBaseMgr::kInterfaceId))) {
            session->GetUserName(user);
            session->Release();
        }
        std::string visibility = kVisibility;
        // The name stands between single quotes in the condition, so it is quoted like any other
        // value.
        SqlReplaceAll(visibility, "%USER%", Quoted(ZTWideToString(user, ZTCodePageMerged)));
        where += " AND " + visibility;
    }
    // Filled in last because this text holds the user's values: a value containing one of the
    // other markers would be altered if that marker were replaced afterwards.
    SqlReplaceAll(inner, "%WHERE%", where);
    // The one check for all builders above; no builder that can refuse may be moved below it.
    if (m_refusal)
        return m_refusal;

    stmt += inner + ")";
    if (byType)
        stmt += ") pro1 WHERE pro1.prokavkeyi = kav1.kavkeyi AND kav1.kavkvtkeyi = kvt1.kvtkeyi AND kvt1.kvtkeyi IN " +
                typeList;
    stmt += ")";
    // Adds the elements that contain a match: the ppzprokeyi of ppz rows whose ppzsubkeyi, in the
    // same variant, meets the same word and inner conditions. UNION also removes an element found
    // both ways.
    if (groups) {
        stmt += " UNION SELECT prokeyi, prokavkeyi, protyps, probezc, provnrs FROM pro WHERE (prokeyi,prokavkeyi) IN (";
        if (byType)
            stmt += "SELECT ppzprokeyi, ppzkavkeyi FROM kav kav2, kvt kvt2, (";
        stmt += "SELECT ppzprokeyi,ppzkavkeyi FROM ppz WHERE ";
        if (!keys.empty())
            stmt += " (ppzsubkeyi, ppzkavkeyi) IN " + keys + " AND ";
        stmt += " (ppzsubkeyi, ppzkavkeyi) IN ((SELECT prokeyi, prokavkeyi FROM(" + inner + ")))";
        if (byType)
            stmt +=
                ") pro2 WHERE pro2.ppzkavkeyi = kav2.kavkeyi AND kav2.kavkvtkeyi = kvt2.kvtkeyi AND kvt2.kvtkeyi IN " +
                typeList;
        stmt += ")";
    }
    // Stands after the UNION and so orders both halves together.
    stmt += " ORDER BY probezc, prokeyi";

    int32_t rc = access->Compile(stmt.c_str());
    // The search words are bound under the markers of the word-index source (:1 upwards).
    for (int32_t i = 0; rc == 0 && i < words.GetCount(); ++i)
        rc = access->BindWString(static_cast<int16_t>(i), words.GetAt(i));
    if (rc == 0)
        rc = access->Execute();
    if (rc)
        return rc;
    // Rows of type 2 wait here and follow all others, so the result is ordered by name within each
    // of the two groups, not across them.
    ZTObjArr heldBack;
    // Reading stops once the result is full.
    const auto full = [&] { return m_result.GetCount() < kMaxKeys ? 0 : kSqlEndOfRows; };
    rc = SqlFetchEach(access, full(), [&](SQLAccess *c) {
        int32_t key = 0;
        int32_t variantKey = 0;
        int16_t type = 0;
        ZTString name;
        int16_t version = 0;
        // Reads by position, in the column order of kHead.
        int32_t rc = SqlReadColumns(c, key, variantKey, type, name, version);
        if (rc == 0)
            rc = (type == 2 ? heldBack : m_result).Add(proKeyObj(key, variantKey));
        return rc ? rc : full();
    });
    // kMaxKeys limits each group by itself: full() counts only m_result while reading, and the
    // held-back rows are cut here.
    for (int32_t i = 0; rc == 0 && i < heldBack.GetCount() && i < kMaxKeys; ++i)
        rc = m_result.Add(*heldBack.GetAt(i));
    return rc;
}

// constinit makes the slot ready before any dynamic initialiser runs, so code that runs during
// start-up can already use it.
constinit ZTHookSlot<ElementSearchServices> ElementSearchServicesSlot("ElementSearchServicesSlot");

// Single hooks may be unset, so test each one before calling it, as the search does.
const ElementSearchServices &GetElementSearchServices() {
    return ElementSearchServicesSlot.Get();
}
