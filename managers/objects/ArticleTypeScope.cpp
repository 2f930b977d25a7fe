/*
 * Sorts the columns of the article and price tables by scope for one article type. Load finds the
 * type in the cache and runs LoadTable once per table with a function that leaves a column out or
 * names its scope. Each table then holds one ScopeFields per scope; the one for scope 0 collects
 * all columns that take part, whatever their scope, so the search by column has to pass it over.
 * The tables own these objects, and a failed Load leaves both empty.
 */
#include "managers/objects/ArticleTypeScope.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/artData.h"
#include "datamodel/fdfData.h"
#include "datamodel/prsData.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/VeskNGErrors.h"

namespace article_type_scope {

constexpr int16_t kKeyColumnFlag = 0x1;
// Columns of art.
constexpr int32_t kArticleCatalogType = 2; // artktykeyi
constexpr int32_t kArticleType = 4;        // artatykeyi
constexpr int32_t kArticleVersion = 11;    // artvnrs
constexpr int32_t kArticleChangeDate = 12; // artdlad
constexpr int32_t kArticleFirstFree = 13;  // artvf1c
constexpr int32_t kArticleLastFree = 22;   // artvf10c
// Columns of prs: only prsvf1c to prsvf10c go by their typed definitions.
constexpr int32_t kPriceFirstFree = 5;   // prsvf1c
constexpr int32_t kPriceLastTyped = 14;  // prsvf10c
constexpr int32_t kPriceChangeDate = 26; // prsdlad
constexpr int32_t kArticleTypeScope = 1;

// A free field takes part only with a definition of a type other than 0, in its scope.
bool FreeFieldScope(const FieldDef *field, int32_t &scope) {
    if (!field || field->GetData().fdftyps == 0)
        return false;
    scope = field->GetData().fdfscos;
    return true;
}

// The scope of the type's definition named like the column; 0 without one.
int32_t NamedScope(const ArticleType &type, const ZTDataSet2 &columns, int32_t column) {
    // Only a place for the result: when no definition has the column's name the answer is 0, and
    // the column then counts as having no scope of its own.
    FieldDef definition(nullptr);
    return type.FindOtherFieldDef(ZTStringToWide(columns.ColumnName(column), 0), definition)
               ? definition.GetData().fdfscos
               : 0;
}

// The scope's columns in the table, made and inserted when missing.
int32_t ScopeOf(ZTHashTable &table, int32_t scope, ScopeFields *&fields) {
    fields = dynamic_cast<ScopeFields *>(table.Find(scope));
    if (fields)
        return 0;
    auto *made = new ScopeFields(scope);
    const int32_t rc = InsertOwned(table, made);
    // The pointer is handed out only after the insert succeeded, so on an error the caller is left
    // with null. The object belongs to the table.
    if (rc == 0)
        fields = made;
    return rc;
}

// Copies of every scope of the source added to the target; stops at the first error.
int32_t CopyScopes(ZTHashTable &target, const ZTHashTable &source) {
    // The walk moves the source's cursor only; what it holds stays.
    auto &walked = const_cast<ZTHashTable &>(source);
    // The cursor is put back after the loop on success and on error alike, so another walk over
    // the source can go on.
    walked.SaveCursor();
    int32_t rc = 0;
    for (ZTHashObj *entry = walked.First(); rc == 0 && entry; entry = walked.Next())
        if (const auto *fields = dynamic_cast<const ScopeFields *>(entry))
            rc = InsertOwned(target, static_cast<ScopeFields *>(fields->Clone()));
    walked.RestoreCursor();
    return rc;
}

int32_t ColumnScope(const ZTHashTable &table, int32_t column) {
    auto &walked = const_cast<ZTHashTable &>(table);
    walked.SaveCursor();
    int32_t scope = 0;
    for (ZTHashObj *entry = walked.First(); scope == 0 && entry; entry = walked.Next()) {
        const auto *fields = dynamic_cast<const ScopeFields *>(entry);
        // Scope 0 is skipped because it lists scoped columns too: artatykeyi, column 4, is in
        // scopes 0 and 1, and the answer has to be 1. LoadTable puts a column into at most one
        // scope besides 0, so the first hit is the only one and the order of the walk does not
        // matter.
        if (fields && fields->GetScope() != 0 && fields->HasColumn(column))
            scope = fields->GetScope();
    }
    walked.RestoreCursor();
    return scope;
}

} // namespace article_type_scope

using namespace article_type_scope;

ArticleTypeScope::ArticleTypeScope(ZTUnknown *context) : m_context(context) {}

ArticleTypeScope::ArticleTypeScope(const ArticleTypeScope &other) : ZTUnknown(), m_context(other.m_context) {
    ZTDiscard(Assign(other), "a constructor has no result; what is not copied is read again when asked for");
}

ArticleTypeScope::~ArticleTypeScope() {
    Clear();
}

ZTUnknown *ArticleTypeScope::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

// The context stays, so Load can follow directly.
void ArticleTypeScope::Clear() {
    m_key.Clear();
    m_articleScopes.Clear();
    m_priceScopes.Clear();
}

int32_t ArticleTypeScope::Assign(const ArticleTypeScope &other) {
    // Without this check Clear would empty the source before it is copied.
    if (&other == this)
        return 0;
    Clear();
    m_context = other.m_context;
    // Comes after Clear, which resets the key. If a copy below fails, the key and the scopes
    // copied so far remain, so the caller has to look at the result.
    m_key = other.m_key;
    int32_t rc = CopyScopes(m_articleScopes, other.m_articleScopes);
    if (rc == 0)
        rc = CopyScopes(m_priceScopes, other.m_priceScopes);
    return rc;
}

const ScopeFields *ArticleTypeScope::GetArticleScope(int32_t scope) const {
    return dynamic_cast<const ScopeFields *>(m_articleScopes.Find(scope));
}

const ScopeFields *ArticleTypeScope::GetPriceScope(int32_t scope) const {
    return dynamic_cast<const ScopeFields *>(m_priceScopes.Find(scope));
}

int32_t ArticleTypeScope::GetArticleColumnScope(int32_t column) const {
    return ColumnScope(m_articleScopes, column);
}

int32_t ArticleTypeScope::GetPriceColumnScope(int32_t column) const {
    return ColumnScope(m_priceScopes, column);
}

// Classify gets a column and a scope preset to 0; it returns false to leave the column out, or
// true after setting the scope if it has one. Key columns are dropped before it is asked.
template <class Classify>
int32_t ArticleTypeScope::LoadTable(ZTHashTable &table, const ZTDataSet2 &columns, Classify classify) {
    ScopeFields *all = nullptr;
    // Made before the loop, so scope 0 exists even when no column takes part.
    int32_t rc = ScopeOf(table, 0, all);
    for (int32_t i = 0; rc == 0 && i < columns.ColumnCount(); ++i) {
        if (columns.ColumnFlags(i) & kKeyColumnFlag)
            continue;
        int32_t scope = 0;
        if (!classify(i, scope))
            continue;
        // A column of scope 3 goes into scope 3 and into scope 0, one without a scope only into
        // scope 0. An error in the first step skips the second and ends the loop.
        if (scope != 0) {
            ScopeFields *fields = nullptr;
            if ((rc = ScopeOf(table, scope, fields)) == 0)
                rc = fields->AddColumn(i);
        }
        if (rc == 0)
            rc = all->AddColumn(i);
    }
    return rc;
}

int32_t ArticleTypeScope::Load(const atyKeyObj &articleType) {
    Clear();
    m_key = articleType;
    ObjectMgr types(m_context, ArticleType::kCacheId);
    const auto *type = dynamic_cast<const ArticleType *>(types.Find(articleType));
    if (!type) {
        // The key was already set above, so it is cleared again and does not name a type that was
        // not loaded.
        Clear();
        return VESKNGERR_ATY_NOTFOUND;
    }
    // An empty row, used only for the number, names and flags of its columns.
    const artData articleColumns;
    int32_t rc = LoadTable(m_articleScopes, articleColumns, [&](int32_t i, int32_t &scope) {
        if (i == kArticleCatalogType || i == kArticleVersion)
            return false;
        // The column is turned back into a field index: column 15 is field 2. The definition may
        // come from a parent type, and without a usable one the column is left out entirely.
        if (i >= kArticleFirstFree && i <= kArticleLastFree)
            return FreeFieldScope(type->GetArticleField(i - kArticleFirstFree), scope);
        if (i == kArticleType)
            scope = kArticleTypeScope;
        else if (i != kArticleChangeDate)
            scope = NamedScope(*type, articleColumns, i);
        return true;
    });
    const prsData priceColumns;
    if (rc == 0)
        rc = LoadTable(m_priceScopes, priceColumns, [&](int32_t i, int32_t &scope) {
            // Columns 5 to 14 are price fields 0 to 9. The others, apart from the change date, get
            // their scope by column name and take part even without a definition.
            if (i >= kPriceFirstFree && i <= kPriceLastTyped)
                return FreeFieldScope(type->GetPriceField(i - kPriceFirstFree), scope);
            if (i != kPriceChangeDate)
                scope = NamedScope(*type, priceColumns, i);
            return true;
        });
    // An error in the price table also drops the article scopes already built, so the object does
    // not stay half filled.
    if (rc != 0)
        Clear();
    return rc;
}
