// Writes of articles and prices with their scopes: the changed columns go to the table manager
// grouped by the scope code the article type gives each of them, so that a column shared by
// several catalogue variants is written to all of them; the cached copies in those variants
// then take the rows as stored.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/artData.h"
#include "datamodel/kavData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/ArticleTypeScope.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientArticleTypeScopeMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientPflMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/Price.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

namespace article_changes {

// Scope codes run from 0 to 7, and BuildScopeList asks for the columns of each.
constexpr int32_t kScopeCodes = 8;

// Per scope code, in code order, the columns of the type scope for that code that changed; a
// code none of whose columns changed adds nothing. codes receives the codes used.
template <class ColumnsOf>
int32_t BuildScopeList(ColumnsOf columnsOf, const ZTKeyArr &changed, ZTObjArr &list, ZTKeyArr &codes) {
    for (int32_t code = 0; code < kScopeCodes; ++code) {
        const ScopeFields *fields = columnsOf(code);
        if (!fields)
            continue;
        std::unique_ptr<ScopeFields> entry(new ScopeFields(code));
        if (!entry)
            return ZTErr::ALLOCERR;
        const ZTKeyArr &columns = fields->GetColumns();
        // With columns 2, 5 and 9 changed, code 0 covering 2 and 4 and code 3 covering 5, the list
        // gets code 0 with column 2 and code 3 with column 5. Column 9 belongs to no code here and
        // so does not reach the list.
        for (int32_t i = 0; i < columns.GetCount(); ++i)
            if (changed.Find(columns.GetAt(i)) >= 0)
                if (const int32_t rc = entry->AddColumn(columns.GetAt(i)))
                    return rc;
        if (entry->GetColumns().GetCount() == 0)
            continue;
        // Ownership passes to the list here; until then every early exit frees the entry.
        if (const int32_t rc = list.AddOwned(entry.release()))
            return rc;
        // Added right after the list entry, so on success both arrays have the same length and
        // order.
        if (const int32_t rc = codes.Add(code))
            return rc;
    }
    return 0;
}

// The article type's scope from the type-scope manager, borrowed.
int32_t TypeScope(ZTUnknown *registry, int32_t articleType, const ArticleTypeScope *&scope) {
    ArticleTypeScope *found = nullptr;
    const int32_t rc = ClientArticleTypeScopeMgr(registry).GetTypeScope(atyKeyObj(articleType), &found);
    scope = found;
    // A successful call without a scope becomes an error, so callers may use the pointer whenever
    // the result is 0.
    if (rc == 0 && !found)
        return VESKNGERR_ATY_NOTFOUND;
    return rc;
}

// The scope list of a change: per scope code of the article type the columns that changed.
// Nothing changed gives an empty list without asking for the type's scope.
int32_t ChangedScopes(ZTUnknown *registry, const ZTDataSet2 &stored, const ZTDataSet2 &row, int32_t articleType,
                      bool price, ZTObjArr &list, ZTKeyArr &codes) {
    // Both rows are compared column by column, so stored must hold the values from before the
    // change; a column that is equal in both is never written.
    ZTKeyArr changed;
    if (const int32_t rc = stored.GetChangedColumns(row, changed))
        return rc;
    if (changed.GetCount() == 0)
        return 0;
    const ArticleTypeScope *scope = nullptr;
    if (const int32_t rc = TypeScope(registry, articleType, scope))
        return rc;
    return BuildScopeList(
        [scope, price](int32_t code) { return price ? scope->GetPriceScope(code) : scope->GetArticleScope(code); },
        changed, list, codes);
}

} // namespace article_changes

using namespace article_changes;

// Finds the cached copies of an article that share the given scope codes, reduces them to their
// catalogue variants and lets the caller's reader fetch the stored rows of just those variants.
// The codes come from the columns written, so variants outside these scopes are not read.
int32_t ArticleMgrImpl::ReadCachedCopies(const artKeyObj &key, const ZTKeyArr &codes, const CopyReader &read,
                                         ZTObjArr &rows) {
    rows.Reset(0);
    ZTObjArr copies;
    if (const int32_t rc = GetArticleKeysInScope(key, codes, copies))
        return rc;
    ZTObjArr variants;
    for (int32_t i = 0; i < copies.GetCount(); ++i)
        if (const auto *copy = dynamic_cast<const artKeyObj *>(copies.GetAt(i)))
            if (const int32_t rc = variants.Add(kavKeyObj(copy->artkavkeyi)))
                return rc;
    // An empty list would read the rows of every variant.
    return variants.GetCount() == 0 ? 0 : read(variants, rows);
}

int32_t ArticleMgrImpl::WriteArticle(const artData &row, const artData &stored, const proKeyObj *element,
                                     int32_t plain, bool refresh) {
    ZTObjArr list;
    ZTKeyArr codes;
    if (const int32_t rc = ChangedScopes(Registry(), stored, row, row.artatykeyi, false, list, codes))
        return rc;
    // The list is also empty when the changed columns belong to no scope code. In both cases no
    // transaction is opened.
    if (list.GetCount() == 0)
        return 0;

    ClientArtMgr table(Registry());
    int32_t count = 0;
    const int32_t written = InTransaction({"art"}, [&]() {
        // The article and its similar elements are written in one transaction, the second only if
        // the first succeeded. An element that cannot be found skips the copying without an error.
        // Only UpdateFields sets count, which decides below whether the cache is refreshed.
        int32_t rc = table.UpdateFields(row, list, plain, count);
        if (rc == 0 && element)
            if (const Element *shown = ClientElementMgr(Registry()).FindElement(*element, 1))
                rc = table.CopyFieldsToSimilarElements(element->prokeyi, shown->GetData().prorefs, row, list);
        return rc;
    });
    if (written)
        return written;
    if (count == 0 || !refresh)
        return 0;
    // Rows are read back rather than taken from the argument because each variant's row can differ
    // in the columns that are not shared.
    ZTObjArr rows;
    if (const int32_t rc = ReadCachedCopies(
            artKeyObj(row.artkeyi, row.artkavkeyi), codes,
            [&](const ZTObjArr &variants, ZTObjArr &out) { return table.LoadVariants(row.artkeyi, variants, out); },
            rows))
        return rc;
    ZTObjArr none;
    // The rows go in as the second list, that of changed rows; nothing is new to the cache here.
    return RefreshCache(none, rows, none);
}

// Follows the same path as WriteArticle, with the price columns of the type's scope. The article
// type is passed in because the scopes are defined per article type, and the callers have the
// article at hand.
int32_t ArticleMgrImpl::WritePrice(const prsData &row, const prsData &stored, int32_t articleType,
                                   const proKeyObj *element, bool refresh) {
    ZTObjArr list;
    ZTKeyArr codes;
    if (const int32_t rc = ChangedScopes(Registry(), stored, row, articleType, true, list, codes))
        return rc;
    if (list.GetCount() == 0)
        return 0;

    ClientPrsMgr table(Registry());
    int32_t count = 0;
    const int32_t written = InTransaction({"prs"}, [&]() {
        int32_t rc = table.UpdateChanged(row, list, count);
        if (rc == 0 && element)
            if (const Element *shown = ClientElementMgr(Registry()).FindElement(*element, 1))
                rc = table.UpdateReferenced(element->prokeyi, shown->GetData().prorefs, row, list);
        return rc;
    });
    if (written)
        return written;
    if (count == 0 || !refresh)
        return 0;
    ZTObjArr rows;
    // The copies are sought by the owning article, but only the price with this number is loaded,
    // so the article's other prices are not refreshed.
    if (const int32_t rc = ReadCachedCopies(artKeyObj(row.prsartkeyi, row.prskavkeyi), codes,
                                            [&](const ZTObjArr &variants, ZTObjArr &out) {
                                                return table.LoadByArtNum(row.prsartkeyi, row.prsnums, variants, out);
                                            },
                                            rows))
        return rc;
    ZTObjArr none;
    return RefreshCache(none, rows, none);
}

// Works only on a cached article and reports an error otherwise, where UpdateArticle would fall
// back on the table.
int32_t ArticleMgrImpl::UpdateArticleOfElement(const artData &row, const proKeyObj &element, int32_t plain) {
    const Article *article = CachedArticle(row.artkeyi, row.artkavkeyi);
    if (!article)
        return VESKNGERR_ART_NOTFOUND;
    // A copy of the cached row is the baseline for finding the changed columns, so it must be
    // taken before anything is written.
    const artData stored(article->GetData());
    return WriteArticle(row, stored, &element, plain, true);
}

// A cached article supplies the baseline and has its copies refreshed. Otherwise the baseline is
// read from the table and the write leaves the cache alone.
int32_t ArticleMgrImpl::UpdateArticle(const artData &row, int32_t plain) {
    if (const Article *article = FindArticle(artKeyObj(row.artkeyi, row.artkavkeyi), 0)) {
        const artData stored(article->GetData());
        return WriteArticle(row, stored, nullptr, plain, true);
    }
    artData stored;
    if (const int32_t rc = ClientArtMgr(Registry()).LoadByKey(artKeyObj(row.artkeyi, row.artkavkeyi), stored))
        return rc;
    return WriteArticle(row, stored, nullptr, plain, false);
}

// Article and price must both be cached, and each has its own error code. The article is needed
// for its type, which selects the scopes.
int32_t ArticleMgrImpl::UpdatePriceOfElement(const prsData &row, const proKeyObj &element) {
    const Article *article = CachedArticle(row.prsartkeyi, row.prskavkeyi);
    if (!article)
        return VESKNGERR_ART_NOTFOUND;
    const Price *price = FindPrice(prsKeyObj(row.prsartkeyi, row.prskavkeyi, row.prsnums));
    if (!price)
        return VESKNGERR_PRS_NOTFOUND;
    const prsData stored(price->GetData());
    return WritePrice(row, stored, article->GetData().artatykeyi, &element, true);
}

int32_t ArticleMgrImpl::UpdatePrice(const prsData &row) {
    const Article *article = FindArticle(artKeyObj(row.prsartkeyi, row.prskavkeyi), 0);
    // A cached article without this price number takes the table path below, just like an article
    // that is not cached.
    if (const Price *price = article ? article->GetPrice(row.prsnums) : nullptr) {
        const prsData stored(price->GetData());
        return WritePrice(row, stored, article->GetData().artatykeyi, nullptr, true);
    }
    artData owner;
    // The owning article is loaded only for its type; without it the scope of the price columns
    // cannot be found.
    if (const int32_t rc = ClientArtMgr(Registry()).LoadByKey(artKeyObj(row.prsartkeyi, row.prskavkeyi), owner))
        return rc;
    prsData stored;
    if (const int32_t rc =
            ClientPrsMgr(Registry()).LoadByKey(prsKeyObj(row.prsartkeyi, row.prskavkeyi, row.prsnums), stored))
        return rc;
    return WritePrice(row, stored, owner.artatykeyi, nullptr, false);
}

// Rows that belong to another kind of object are ignored and count as success. For a price, the
// price itself, its article and the property type must all be found before anything is written.
int32_t ArticleMgrImpl::SavePriceProperty(const pflData &row) {
    if (row.pfltyps != Price::kPropertyObjectType)
        return 0;
    // The price number sits in the low 16 bits of pflosckeyi: 65539, which is 65536 + 3, gives
    // price 3. A low half above 32767 comes out negative.
    const auto number = static_cast<int16_t>(row.pflosckeyi & 0xFFFF);
    Price *price = FindPrice(prsKeyObj(row.pflobjkeyi, row.pflvarkeyi, number));
    if (!price)
        return VESKNGERR_PRS_NOTFOUND;
    const Article *article = CachedArticle(row.pflobjkeyi, row.pflvarkeyi);
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    const GenericPropertyType *propertyType = type ? type->FindPropertyType(ptyKeyObj(row.pflptykeyi)) : nullptr;
    if (!propertyType)
        return VESKNGERR_PTY_NOTFOUND;
    const int32_t scope = propertyType->GetScos();

    ClientPflMgr table(Registry());
    int32_t count = 0;
    // Decided before the write and used again at the end: a property the price already holds is
    // updated, another one is inserted, and the cache must then be refreshed in the matching way.
    const bool held = price->FindProperty(ptyKeyObj(row.pflptykeyi)) != nullptr;
    const int32_t rc = held ? table.UpdateInScope(row, scope, count) : table.InsertInScope(row, scope, count);
    // Without a written row the cached prices still match the table.
    if (rc != 0 || count <= 0)
        return rc;
    ZTObjArr rows;
    // With scope 0 the row just written is passed on as it is, without reading anything back. With
    // another scope the value reaches further variants, so their stored rows are read for the
    // cached copies. For scope 2 the list of codes holds just 2.
    if (scope == 0) {
        if (const int32_t added = rows.Add(row))
            return added;
    } else {
        ZTKeyArr codes;
        if (const int32_t added = codes.Add(scope))
            return added;
        if (const int32_t read = ReadCachedCopies(artKeyObj(row.pflobjkeyi, row.pflvarkeyi), codes,
                                                  [&](const ZTObjArr &variants, ZTObjArr &out) {
                                                      return table.LoadByObject(row.pflobjkeyi, row.pfltyps,
                                                                                row.pflosckeyi, row.pflptykeyi,
                                                                                variants, out);
                                                  },
                                                  rows))
            return read;
    }
    // Inserted values are new to the cached prices: only the pass over new rows adds a property
    // that a price does not hold yet.
    ZTObjArr none;
    if (held)
        return RefreshCache(none, rows, none);
    return RefreshCache(rows, none, none);
}
