/*
 * Keeps articles in memory, one object per article key and catalogue variant, and answers lookups
 * of articles, prices and attribute values from them. Prices and values are reached through the
 * article that holds them, so once an article is removed they can no longer be found. Methods that
 * work across variants first collect the cached copies of an article and then narrow them by
 * scope, variant or number. Changes already stored in the database come back through RefreshCache,
 * which hands them to the update manager. Pointers returned here belong to the cache, and callers
 * must not delete them.
 */
#include "managers/domain/elements/ArticleMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/prsData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleChangeInfo.h"
#include "managers/objects/PriceChangeInfo.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/Attribute.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/Price.h"
#include "managers/proxies/UpdateObjectMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/ImageAssignSelector.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"

namespace article_mgr_impl {

// A nonzero flag marks the article as deleted, but it stays in the cache until RemoveArticle is
// called for it.
bool IsDeleted(const Article &article) {
    return article.GetData().artdels != 0;
}

} // namespace article_mgr_impl

using namespace article_mgr_impl;

ArticleMgrImpl::ArticleMgrImpl(ZTUnknown *context) : MgrImplBase(context) {
    // The statistics report asks the registered manager for its counts.
    DataModelFactory::SetCounter(DataModelCounter::Articles,
                                 &CountOfManager<ArticleMgrImpl, &ArticleMgrImpl::CountArticles>);
    DataModelFactory::SetCounter(DataModelCounter::Prices,
                                 &CountOfManager<ArticleMgrImpl, &ArticleMgrImpl::CountPrices>);
    DataModelFactory::SetCounter(DataModelCounter::Attributes,
                                 &CountOfManager<ArticleMgrImpl, &ArticleMgrImpl::CountAttributes>);
}

// Clearing in the body frees the articles while the manager and its base class are still whole.
ArticleMgrImpl::~ArticleMgrImpl() {
    m_articles.Clear();
}

// The variant selects the group and the article key the entry within it. Null means that the
// article is not cached in this variant; it may still be cached in another.
Article *ArticleMgrImpl::CachedArticle(int32_t artkeyi, int32_t variant) const {
    return dynamic_cast<Article *>(m_articles.Find(artkeyi, variant));
}

Article *ArticleMgrImpl::FindArticle(const artKeyObj &key, int32_t includeDeleted) {
    Article *article = CachedArticle(key.artkeyi, key.artkavkeyi);
    if (!article || (!includeDeleted && IsDeleted(*article)))
        return nullptr;
    return article;
}

// Hands out keys instead of pointers, so the result stays usable after an article has left the
// cache; a later lookup then simply finds nothing.
int32_t ArticleMgrImpl::SelectArticleKeys(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) {
    keys.Reset(0);
    ZTPtrArr selected;
    if (const int32_t rc = m_articles.SelectAll(selector, selected, sort))
        return rc;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const auto *article = dynamic_cast<const Article *>(static_cast<ZTObject *>(selected.GetAt(i)));
        if (!article)
            continue;
        if (const int32_t rc = keys.Add(artKeyObj(article->GetData().artkeyi, article->GetData().artkavkeyi)))
            return rc;
    }
    return 0;
}

// Intersects the cached copies of the article with the variants the scope codes cover. If article
// 7 is cached in variants 1, 2 and 5 and the scope covers 2, 3 and 5, the keys are those for 2 and
// 5. Variant 3 is left out because no copy is cached there.
int32_t ArticleMgrImpl::GetArticleKeysInScope(const artKeyObj &key, const ZTKeyArr &scopes, ZTObjArr &keys) {
    keys.Reset(0);
    ZTPtrArr copies;
    if (const int32_t rc = m_articles.CollectItems(key.artkeyi, copies))
        return rc;
    // Scope 1 is every variant: the catalogue manager is not asked then.
    bool everyVariant = false;
    for (int32_t i = 0; i < scopes.GetCount(); ++i)
        everyVariant = everyVariant || scopes.GetAt(i) == 1;
    ZTKeyArr variants;
    variants.SetSorted(1);
    if (!everyVariant) {
        ClientCatalogMgr catalogs(Registry());
        if (const int32_t rc = catalogs.GetVariantKeysInScope(kavKeyObj(key.artkavkeyi), scopes, variants))
            return rc;
    }
    // Walks backwards, so the keys come out in the reverse of the order in which the copies were
    // collected.
    for (int32_t i = copies.GetCount() - 1; i >= 0; --i) {
        const auto *copy = dynamic_cast<const Article *>(static_cast<ZTObject *>(copies.GetAt(i)));
        if (!copy)
            continue;
        const int32_t variant = copy->GetData().artkavkeyi;
        if (!everyVariant && variants.Find(variant) < 0)
            continue;
        if (const int32_t rc = keys.Add(artKeyObj(key.artkeyi, variant)))
            return rc;
    }
    return 0;
}

// Variant 0 stands for every cached variant and number 0 for every price number. Keys are appended
// without a reset, so a caller can gather several articles in one list but has to empty it first
// if it wants just this one. An article that is not cached adds nothing and is no error.
int32_t ArticleMgrImpl::GetPriceKeys(int32_t element, int32_t article, int32_t variant, int16_t number,
                                     ZTObjArr &keys) {
    ZTPtrArr copies;
    if (variant != 0) {
        if (Article *copy = CachedArticle(article, variant))
            if (const int32_t rc = copies.Add(copy))
                return rc;
    } else if (const int32_t rc = m_articles.CollectItems(article, copies)) {
        return rc;
    }
    ClientElementMgr elements(Registry());
    for (int32_t i = 0; i < copies.GetCount(); ++i) {
        const auto *copy = dynamic_cast<const Article *>(static_cast<ZTObject *>(copies.GetAt(i)));
        if (!copy)
            continue;
        const int32_t kav = copy->GetData().artkavkeyi;
        ZTKeyArr numbers;
        // If the element exists in this variant, its own selection of price numbers decides;
        // otherwise all numbers of the article count.
        if (const Element *shown = elements.FindElement(proKeyObj(element, kav), 1)) {
            // The numbers the element shows of this article.
            if (const int32_t rc = shown->CollectPriceNumbers(article, numbers))
                return rc;
        } else if (const int32_t rc = copy->GetPriceNumbers(numbers)) {
            return rc;
        }
        for (int32_t n = 0; n < numbers.GetCount(); ++n) {
            const auto listed = static_cast<int16_t>(numbers.GetAt(n));
            // A requested number yields a key only if it is listed: with 1, 2 and 3 listed, number
            // 2 gives one key and number 9 gives none.
            if (number != 0 && listed != number)
                continue;
            if (const int32_t rc = keys.Add(prsKeyObj(article, kav, listed)))
                return rc;
        }
    }
    return 0;
}

// The deleted flag of the article is not checked, so prices of an article flagged as deleted are
// still found.
Price *ArticleMgrImpl::FindPrice(const prsKeyObj &key) {
    Article *article = CachedArticle(key.prsartkeyi, key.prskavkeyi);
    return article ? article->GetPrice(key.prsnums) : nullptr;
}

int32_t ArticleMgrImpl::AddArticle(const artData &row) {
    if (CachedArticle(row.artkeyi, row.artkavkeyi))
        return 0;
    auto *article = new Article(Registry(), row);
    if (!article)
        return ZTErr::ALLOCERR;
    // The table owns the article once the insert succeeds. After a failure it is still owned here
    // and has to be deleted.
    if (const int32_t rc = m_articles.Insert(article, row.artkavkeyi)) {
        delete article;
        return rc;
    }
    return 0;
}

// The order matters: the article supplies the price keys and still counts as a cached copy, so it
// leaves the table last. The pointer must not be used after that.
int32_t ArticleMgrImpl::RemoveArticle(const artKeyObj &key) {
    Article *article = CachedArticle(key.artkeyi, key.artkavkeyi);
    if (!article)
        return 0;
    ObjectMgr priceChanges(Registry(), PriceChangeInfo::kStoreId);
    ZTObjArr prices;
    ZTDiscard(article->GetPriceKeys(prices), "an article without price keys leaves no price changes behind");
    for (int32_t i = 0; i < prices.GetCount(); ++i)
        priceChanges.Remove(*prices.GetAt(i));
    // Image assignments of articles carry no variant: they go with the last cached copy.
    if (m_articles.CountGroupsWith(key.artkeyi) <= 1) {
        ObjectMgr images(Registry(), ImageAssignment::kStore);
        ImageAssignSelector selector(key);
        // Assignments marked as deleted would otherwise be left in the store without an article.
        selector.includeDeleted = 1;
        ZTObjArr assignments;
        images.Select(selector, assignments, 0);
        // Clears the object store only; no rows are deleted from the table here.
        images.RemoveMany(assignments);
    }
    ObjectMgr articleChanges(Registry(), ArticleChangeInfo::kStoreId);
    articleChanges.Remove(key);
    m_articles.Remove(key.artkeyi, key.artkavkeyi);
    return 0;
}

int32_t ArticleMgrImpl::AddArticleValue(const aflData &row) {
    Article *article = CachedArticle(row.aflartkeyi, row.aflkavkeyi);
    if (!article || article->HasAttribute(row.aflftykeyi))
        return 0;
    if (const int32_t rc = article->AddAttribute(row))
        return rc;
    // AddAttribute returns just a code, so the new value is fetched again before it can be
    // numbered.
    Attribute *added = article->GetAttribute(row.aflftykeyi);
    if (added && CentralConfig(Registry()).GetDisableAttrOrder())
        return article->NumberAttribute(added);
    return 0;
}

bool ArticleMgrImpl::IsArticleCached(int32_t artkeyi) {
    return m_articles.CountGroupsWith(artkeyi) > 0;
}

int32_t ArticleMgrImpl::RefreshCache(ZTObjArr &added, ZTObjArr &changed, ZTObjArr &removals) {
    if (added.GetCount() == 0 && changed.GetCount() == 0 && removals.GetCount() == 0)
        return 0;
    return UpdateObjectMgr(Registry(), objectlifecycle::kUpdateObjects).SaveObjects(added, changed, removals);
}

// Takes the price out of the cached article and does not touch the table. An article that is not
// cached counts as done.
int32_t ArticleMgrImpl::RemovePrice(const prsKeyObj &key) {
    if (Article *article = CachedArticle(key.prsartkeyi, key.prskavkeyi))
        article->RemovePrice(key.prsnums);
    return 0;
}

int32_t ArticleMgrImpl::CountArticles() {
    return m_articles.GetTotalCount();
}

// Counts per cached copy: an article with 3 prices in each of 2 variants adds 6. An article whose
// numbers cannot be read adds nothing, and the count goes on.
int32_t ArticleMgrImpl::CountPrices() {
    int32_t count = 0;
    // The table itself keeps the position of the walk, so nothing inside the loop may start
    // another one or remove articles.
    for (ZTHashObj *item = m_articles.First(); item; item = m_articles.Next()) {
        ZTKeyArr numbers;
        if (const auto *article = dynamic_cast<const Article *>(item);
            article && article->GetPriceNumbers(numbers) == 0)
            count += numbers.GetCount();
    }
    return count;
}

int32_t ArticleMgrImpl::CountAttributes() {
    int32_t count = 0;
    for (ZTHashObj *item = m_articles.First(); item; item = m_articles.Next()) {
        ZTKeyArr order;
        if (const auto *article = dynamic_cast<const Article *>(item);
            article && article->GetAttributeOrder(order) == 0)
            count += order.GetCount();
    }
    return count;
}

// Lists keys for each cached variant of the article and, like GetPriceKeys, appends them without a
// reset.
int32_t ArticleMgrImpl::GetArticleFieldKeys(int32_t article, int32_t fieldType, ZTObjArr &keys) {
    ZTPtrArr copies;
    if (const int32_t rc = m_articles.CollectItems(article, copies))
        return rc;
    for (int32_t i = 0; i < copies.GetCount(); ++i) {
        const auto *copy = dynamic_cast<const Article *>(static_cast<ZTObject *>(copies.GetAt(i)));
        if (!copy)
            continue;
        const int32_t kav = copy->GetData().artkavkeyi;
        // A given field type yields one key per cached copy without a check that the copy holds
        // such a value. Callers must therefore expect FindArticleField to return null for some of
        // these keys.
        if (fieldType != 0) {
            if (const int32_t rc = keys.Add(aflKeyObj(article, kav, fieldType)))
                return rc;
            continue;
        }
        // For field type 0 the keys follow the attribute order of each copy, so variants with
        // different values give different sets.
        ZTKeyArr order;
        if (const int32_t rc = copy->GetAttributeOrder(order))
            return rc;
        for (int32_t n = 0; n < order.GetCount(); ++n)
            if (const int32_t rc = keys.Add(aflKeyObj(article, kav, order.GetAt(n))))
                return rc;
    }
    return 0;
}

// Null means either that the article is not cached in this variant or that it has no value of this
// type; a caller that needs to tell the two apart checks the article first, as DeleteArticleField
// does. The pointer is not const, and RenumberArticleFields sets numbers through it.
Attribute *ArticleMgrImpl::FindArticleField(const aflKeyObj &key) {
    Article *article = CachedArticle(key.aflartkeyi, key.aflkavkeyi);
    return article ? article->GetAttribute(key.aflftykeyi) : nullptr;
}
