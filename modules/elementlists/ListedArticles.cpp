/*
 * Walks a list of articles, finds an element for each and hands the pair to a callback. The listed
 * array serves both as the record of articles already taken and as the result, which
 * ArticleKeyedListData keeps for its next reload.
 */
#include "modules/elementlists/ListedArticles.h"

#include "app/core/FrontDocumentSeam.h"
#include "managers/objects/Article.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace listed_articles {

namespace {

const artKeyObj &ArticleAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const artKeyObj &>(*keys.GetAt(i));
}

// The same article in two variants counts as two articles.
bool SameArticle(const artKeyObj &a, const artKeyObj &b) {
    return a.artkeyi == b.artkeyi && a.artkavkeyi == b.artkavkeyi;
}

} // namespace

int32_t FindDocumentElement(DataModelFactory *factory, const artKeyObj &article, ElementVariant variant,
                            proKeyObj &element) {
    // Cleared first, so the returns with 0 below leave a key of 0 when nothing is found. Callers
    // must test prokeyi, as the code alone does not tell.
    element = proKeyObj();
    const Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!front)
        return 0;
    ZTObjArr elements;
    if (const int32_t rc = front->LoadElements(elements))
        return rc;
    ClientElementMgr manager(factory);
    // The variant is fixed once for the whole search, from the front document or from the
    // article's own key.
    const int32_t wanted =
        variant == ElementVariant::OfFrontDocument ? front->GetVariantKavKeyValue() : article.artkavkeyi;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto &key = static_cast<const proKeyObj &>(*elements.GetAt(i));
        const Element *candidate = manager.FindElement(key, 0);
        if (candidate && key.prokavkeyi == wanted && candidate->HasArticle(article)) {
            element = candidate->GetKey();
            return 0;
        }
    }
    return 0;
}

int32_t ForEachArticle(DataModelFactory *factory, const ZTObjArr &articles, const proKeyObj &givenKey,
                       ElementVariant variant, ZTObjArr &listed, const EachArticle &each) {
    ClientArticleMgr articleMgr(factory);
    const Element *given = givenKey.prokeyi != 0 ? ClientElementMgr(factory).FindElement(givenKey, 0) : nullptr;
    for (int32_t i = 0; i < articles.GetCount(); ++i) {
        const artKeyObj &key = ArticleAt(articles, i);
        bool seen = false;
        // Entries that the caller left in listed count as seen too, so their articles are skipped.
        for (int32_t k = 0; k < listed.GetCount() && !seen; ++k)
            seen = SameArticle(ArticleAt(listed, k), key);
        if (seen)
            continue;
        // Recorded before the element is looked up, so the article that ends the walk for want of
        // an element is still in listed.
        if (const int32_t rc = listed.Add(key))
            return rc;
        const Article *article = articleMgr.FindArticle(key, 0);
        if (!article)
            return VESKNGERR_ART_NOTFOUND;
        proKeyObj found;
        // The given element is preferred for each article separately: if it holds the first
        // article but not the second, only the second is searched for in the front document.
        if (given && given->HasArticle(key)) {
            found = given->GetKey();
        } else if (const int32_t rc = FindDocumentElement(factory, key, variant, found)) {
            return rc;
        }
        // Without an element this article and the ones after it list nothing.
        if (found.prokeyi == 0)
            break;
        // A nonzero code from the callback stops the walk and becomes its result.
        if (const int32_t rc = each(key, *article, found))
            return rc;
    }
    return 0;
}

} // namespace listed_articles
