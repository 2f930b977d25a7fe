// The article assignments of cached elements: their keys, one assignment, and the order numbers
// (aeznums) that the renumbering operations write to the database and then to the cache, and
// the pairing of two elements' articles by one column of the article table.
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "db/SQLAccess.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/objects/Element.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace element_article_order {

// The fetch result when no row is left.
// A number that a cached assignment takes once the database holds it.
struct PendingNumber {
    // Not owned: the element holds the assignment. It must not be removed from its element between
    // being collected and ApplyNumbers.
    ArticleAssignment *assignment;
    int16_t number;
};

// Changes the cache only, and has no way to fail. Both callers run it after the database part has
// returned 0, so a failed write leaves the cached numbers as they were.
void ApplyNumbers(const std::vector<PendingNumber> &pending) {
    for (const PendingNumber &p : pending)
        p.assignment->SetNumber(p.number);
}

// Gives the position from 0, or -1 when the value is absent. The search is linear and finds the
// first occurrence; the lists here are kept free of duplicates by asking this first.
int32_t IndexOf(const std::vector<int32_t> &list, int32_t value) {
    const auto at = std::find(list.begin(), list.end(), value);
    return at == list.end() ? -1 : int32_t(at - list.begin());
}

// The rows of one element variant number it validly: all of the first row's element and
// variant, no number 0 and none twice. An empty list does not.
bool IsValidNumbering(const std::vector<aezData> &rows) {
    // Gaps and negative numbers pass: 3, -2, 7 is valid, while 1, 2, 2 and 0, 1 are not.
    // HarmoniseArticleOrder relies on this when it shifts negative numbers up later.
    if (rows.empty())
        return false;
    std::set<int16_t> seen;
    for (const aezData &row : rows) {
        if (row.aezprokeyi != rows.front().aezprokeyi || row.aezkavkeyi != rows.front().aezkavkeyi)
            return false;
        if (row.aeznums == 0 || !seen.insert(row.aeznums).second)
            return false;
    }
    return true;
}

// The rows of one variant in number order.
std::vector<aezData> ByNumber(std::vector<aezData> rows) {
    // Sorts its own copy, so the caller's rows stay in cache order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const aezData &a, const aezData &b) { return a.aeznums < b.aeznums; });
    return rows;
}

// The column name goes into the text itself, as a bind variable cannot stand for a column; the
// caller must have checked it against the article table. Neither element is limited to a variant,
// so articles of any variants can match. DISTINCT folds the repeats: article 11 matching 21 in two
// variants gives one row.
std::string PairingStatement(const ZTString &column) {
    const std::string c(column.GetText(), size_t(column.GetLength()));
    return "SELECT DISTINCT a1.artkeyi, a2.artkeyi FROM art a1, art a2, aez e1, aez e2 "
           "WHERE a1.artkeyi = e1.aezartkeyi AND a1.artkavkeyi = e1.aezkavkeyi AND "
           "e1.aezprokeyi = :1 AND a2.artkeyi = e2.aezartkeyi AND a2.artkavkeyi = "
           "e2.aezkavkeyi AND e2.aezprokeyi = :2 AND a1." +
           c + " = a2." + c + " AND a1." + c + " IS NOT NULL";
}

} // namespace element_article_order

using namespace element_article_order;

// An element that is not cached is an error here, not an empty result. On any failure articles
// comes back empty, without keys collected halfway.
int32_t ElementMgrImpl::GetElementArticleKeys(const proKeyObj &element, ZTObjArr &articles) {
    articles.Reset(0);
    const Element *cached = FindElement(element, 0);
    if (!cached)
        return VESKNGERR_PRO_NOTFOUND;
    const int32_t rc = cached->CollectArticleKeys(articles, 0);
    if (rc)
        articles.Reset(0);
    return rc;
}

// Null covers both an element that is not cached and an element that does not have the article.
ArticleAssignment *ElementMgrImpl::FindArticleAssignment(const aezKeyObj &key) {
    const Element *cached = FindElement(proKeyObj(key.aezprokeyi, key.aezkavkeyi), 1);
    return cached ? cached->FindArticleAssignment(key.aezartkeyi) : nullptr;
}

void ElementMgrImpl::RemoveArticleAssignment(const aezKeyObj &key) {
    // The element lets the article forget it and destroys the assignment.
    if (Element *cached = FindElement(proKeyObj(key.aezprokeyi, key.aezkavkeyi), 1))
        cached->RemoveArticle(key.aezartkeyi);
}

int32_t ElementMgrImpl::RenumberArticleAssignments(const proKeyObj &element, const ZTObjArr &articles,
                                                   int32_t allVariants, int32_t perVariant) {
    return RenumberArticles(element, articles, allVariants, perVariant, 1);
}

// Changes the cached numbers only: with store 0 no transaction is opened and no row is written.
// perVariant is fixed at 0 because the counting per variant writes to the database without asking
// store.
int32_t ElementMgrImpl::RenumberLoadedArticleAssignments(const proKeyObj &element, const ZTObjArr &articles,
                                                         int32_t allVariants) {
    return RenumberArticles(element, articles, allVariants, 0, 0);
}

// The given articles come first in their order, then whatever else the cached elements hold, so no
// article of theirs is left out. With articles 30, 10 and an element holding 10, 20, 30 the order
// is 30, 10, 20 with numbers 1, 2, 3. perVariant instead counts each variant for itself along that
// common order.
int32_t ElementMgrImpl::RenumberArticles(const proKeyObj &element, const ZTObjArr &articles, int32_t allVariants,
                                         int32_t perVariant, int32_t store) {
    // The element's own variant goes in first, so its remaining articles are placed ahead of those
    // that only other variants have. Variants that are not cached are left out.
    std::vector<Element *> handled;
    if (Element *own = FindElement(element, 0))
        handled.push_back(own);
    if (allVariants) {
        ZTObjArr variants;
        if (const int32_t rc = GetElementVariants(element.prokeyi, variants))
            return rc;
        for (int32_t i = 0; i < variants.GetCount(); ++i) {
            const int32_t variant = SqlFirstKey(variants.GetAt(i));
            if (variant == element.prokavkeyi)
                continue;
            if (Element *other = FindElement(proKeyObj(element.prokeyi, variant), 0))
                handled.push_back(other);
        }
    }
    // With allVariants the common numbering is written once per article under variant 0 rather
    // than once for each variant.
    const int32_t target = allVariants ? 0 : element.prokavkeyi;
    ClientAezMgr table(Registry());
    ClientArticleMgr cachedArticles(Registry());
    std::vector<PendingNumber> pending;

    // Every number goes to the database in one transaction; the cache follows only when all did.
    const auto renumber = [&](SQLAccess *) -> int32_t {
        // The position in this list, counted from 1, is the common number. It only grows at its
        // end, so a number once given to an article stays right.
        std::vector<int32_t> order;
        auto append = [&](int32_t article) -> int32_t {
            if (IndexOf(order, article) >= 0)
                return 0;
            // Has to precede the write: the size after the push is the article's number, 1 for the
            // first. In per-variant mode nothing is written here, as the numbers are not known
            // until the order is complete.
            order.push_back(article);
            return perVariant || !store ? 0
                                        : table.SetOrderNumber(element.prokeyi, article, target, int16_t(order.size()));
        };
        for (int32_t i = 0; i < articles.GetCount(); ++i)
            if (const int32_t failed = append(SqlFirstKey(articles.GetAt(i))))
                return failed;
        for (Element *cached : handled) {
            ZTObjArr keys;
            if (const int32_t failed = cached->CollectArticleKeys(keys, 0))
                return failed;
            for (int32_t i = 0; i < keys.GetCount(); ++i)
                if (const int32_t failed = append(SqlFirstKey(keys.GetAt(i))))
                    return failed;
            if (perVariant)
                continue;
            // All of this element's articles are in the order by now, so each of its assignments
            // gets its number although later elements may still append. Articles it does not have
            // are skipped and leave a gap: for the order 30, 10, 20 an element without 10 gets 1
            // and 3.
            for (size_t i = 0; i < order.size(); ++i)
                if (ArticleAssignment *assignment = cached->FindArticleAssignment(order[i]))
                    pending.push_back({assignment, int16_t(i + 1)});
        }
        if (!perVariant)
            return 0;
        // Counted per element variant, past the articles marked deleted.
        for (Element *cached : handled) {
            // A second pass over the elements, because each variant must be counted along the
            // finished order. For the order 30, 10, 20 a variant without 10 gets 30 as 1 and 20 as
            // 2, with no gap.
            const int32_t variant = cached->GetData().prokavkeyi;
            int16_t counter = 0;
            for (int32_t article : order) {
                ArticleAssignment *assignment = cached->FindArticleAssignment(article);
                const Article *found =
                    assignment ? cachedArticles.FindArticle(artKeyObj(article, variant), 0) : nullptr;
                // An article that is not assigned, not cached in this variant or marked deleted
                // uses up no number. Its row and its cached assignment keep the number they had.
                if (!found || found->GetData().artdels != 0)
                    continue;
                ++counter;
                if (const int32_t failed = table.SetOrderNumber(element.prokeyi, article, variant, counter))
                    return failed;
                pending.push_back({assignment, counter});
            }
        }
        return 0;
    };
    // Without store the lambda runs directly with a null cursor, which it does not use.
    const int32_t rc = store ? RunInSessionTransaction(Registry(), renumber) : renumber(nullptr);
    if (rc == 0)
        ApplyNumbers(pending);
    return rc;
}

// Gives every article one number that holds in all cached variants. Say the leading variant has
// 10:1, 20:2, a second has 20:1, 30:3 and a third has 40:0. The first gives 10:1 and 20:2, the
// second adds 30:3, the third is invalid, so 40 gets the next number, 4. Two rows are written: 20
// in the second variant and 40 in the third.
int32_t ElementMgrImpl::HarmoniseArticleOrder(const proKeyObj &element) {
    if (element.prokeyi == 0)
        return 0;
    ZTObjArr variants;
    if (const int32_t rc = GetElementVariants(element.prokeyi, variants))
        return rc;

    // R per variant in cache order, and A, every article of any variant.
    std::vector<std::pair<int32_t, std::vector<aezData>>> rows;
    // Being a sorted set, it hands the articles without a usable number out in ascending key
    // order, so the result does not depend on the order of the variants.
    std::set<int32_t> all;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const Element *cached = FindElement(proKeyObj(element.prokeyi, SqlFirstKey(variants.GetAt(i))), 0);
        if (!cached)
            continue;
        ZTObjArr keys;
        if (const int32_t rc = cached->CollectArticleKeys(keys, 0))
            return rc;
        std::vector<aezData> own;
        for (int32_t k = 0; k < keys.GetCount(); ++k) {
            const auto &key = static_cast<const artKeyObj &>(*keys.GetAt(k));
            if (const ArticleAssignment *assignment = cached->FindArticleAssignmentByKey(key)) {
                // A copy, so that a new number can be set on the row for the database while the
                // cached assignment keeps the old one until the transaction has succeeded.
                aezData copy;
                copy = assignment->GetData();
                own.push_back(copy);
            }
            // Outside the check for the assignment, so an article whose assignment was not found
            // still gets a number.
            all.insert(key.artkeyi);
        }
        rows.emplace_back(cached->GetData().prokavkeyi, std::move(own));
    }

    // F and N: the leading variant's valid numbering, then what other valid numberings add.
    std::vector<int32_t> articles;
    std::vector<int32_t> numbers;
    auto take = [&](const std::vector<aezData> &variantRows) {
        // One bad number disqualifies the whole variant. Its articles are not lost: they come in
        // through another variant or through the set of all articles.
        if (!IsValidNumbering(variantRows))
            return;
        // Both the article and its number must still be free. If 20 already has number 2, another
        // variant's 30:2 is not taken, and 30 waits for a later variant or a number past the
        // highest.
        for (const aezData &row : ByNumber(variantRows))
            if (IndexOf(articles, row.aezartkeyi) < 0 && IndexOf(numbers, row.aeznums) < 0) {
                articles.push_back(row.aezartkeyi);
                numbers.push_back(row.aeznums);
            }
    };
    for (const auto &[variant, variantRows] : rows)
        if (variant == element.prokavkeyi)
            take(variantRows);
    for (const auto &[variant, variantRows] : rows)
        if (variant != element.prokavkeyi)
            take(variantRows);
    // Continues after the highest number taken, so gaps are not filled: 1, 2, 5 goes on with 6.
    // Without any valid numbering it starts at 1.
    int32_t next = numbers.empty() ? 1 : *std::max_element(numbers.begin(), numbers.end()) + 1;
    for (int32_t article : all) // ascending
        if (IndexOf(articles, article) < 0) {
            articles.push_back(article);
            numbers.push_back(next++);
        }
    if (!numbers.empty()) {
        const int32_t smallest = *std::min_element(numbers.begin(), numbers.end());
        // Valid rows may carry negative numbers. Shifting all by the same amount brings the
        // smallest to 1 and keeps order and gaps: -2 and 3 become 1 and 6.
        if (smallest < 1)
            for (int32_t &number : numbers)
                number += 1 - smallest;
    }

    // The rows whose number changes; an order that holds already writes nothing.
    std::vector<aezData> changed;
    for (const auto &[variant, variantRows] : rows)
        for (const aezData &row : variantRows) {
            const int32_t at = IndexOf(articles, row.aezartkeyi);
            if (at < 0 || numbers[size_t(at)] == row.aeznums)
                continue;
            // The whole row is kept with only its number replaced, as Update is given complete
            // rows.
            changed.push_back(row);
            changed.back().aeznums = int16_t(numbers[size_t(at)]);
        }
    if (changed.empty())
        return 0;

    ClientAezMgr table(Registry());
    std::vector<PendingNumber> pending;
    const int32_t rc = RunInSessionTransaction(Registry(), [&](SQLAccess *) -> int32_t {
        for (const aezData &row : changed) {
            if (const int32_t failed = table.Update(row))
                return failed;
            // Looked up again by key, as the rows are copies without a link to the cache. If no
            // assignment is found, the database row is still updated and only the cache step drops
            // out.
            if (ArticleAssignment *assignment =
                    FindArticleAssignment(aezKeyObj(row.aezprokeyi, row.aezkavkeyi, row.aezartkeyi)))
                pending.push_back({assignment, row.aeznums});
        }
        return 0;
    });
    if (rc == 0)
        ApplyNumbers(pending);
    return rc;
}

// Fills pairs with article of the first element to article of the second where the column has the
// same value. Only the element numbers are used; the variants in the two keys have no influence.
// On every error pairs is left empty.
int32_t ElementMgrImpl::MatchArticlesByField(const proKeyObj &first, const proKeyObj &second, const ZTWString &column,
                                             ZTKeyValueMap &pairs) {
    const ZTKeyValueMap empty;
    pairs.Assign(empty);
    if (first.prokeyi == second.prokeyi)
        return 0;
    // Only a column of the article table ever reaches the statement text.
    ZTString name;
    // An empty column name falls back to artanrc. A name that is not accepted ends the call before
    // a cursor is asked for.
    if (!SqlColumnName(artData(), column.IsEmpty() ? ZTWString(u"artanrc") : column, true, name))
        return VESKNGERR_ART_FIELD_INVALID;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;

    std::set<int32_t> ambiguous;
    const int32_t rc = SqlEachRow(cursor, PairingStatement(name).c_str(),
                                  {SqlBind::Int(1, first.prokeyi), SqlBind::Int(2, second.prokeyi)}, [&](SQLAccess *c) {
                                      int32_t a = 0;
                                      int32_t b = 0;
                                      if (int32_t rc = SqlReadColumns(c, a, b))
                                          return rc;
                                      int32_t held = 0;
                                      // Remembered, not removed at once: for the rows 1-5, 1-6,
                                      // 1-7, dropping 1 at the second row would let the third pair
                                      // it with 7. A shared article, such as row 3-3, is noted as
                                      // well, so 3 stays unpaired even if a row 3-8 comes before
                                      // or after it.
                                      if (a == b || pairs.Lookup(a, held)) {
                                          ambiguous.insert(a);
                                          return 0;
                                      }
                                      return pairs.Set(a, b);
                                  });
    // Rows read before the failure may already have made pairs; they are dropped so that the
    // caller does not take a partial result for a full one.
    if (rc) {
        pairs.Assign(empty);
        return rc;
    }
    // An article the two elements share, or one with several partners, stays unpaired.
    for (int32_t a : ambiguous)
        pairs.Remove(a);
    return 0;
}
