#pragma once
// What the price and attribute lists share when they build: the articles taken once each, in
// their order, each with the element that shows it.
#include "app/ui/KeyedListData.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"

#include <cstdint>
#include <functional>

class Article;
class DataModelFactory;

namespace listed_articles {

// Which catalogue variant the element found in the front document must be in.
enum class ElementVariant { OfArticle, OfFrontDocument };

// The first element of the front database document in the variant holding the article; an
// empty key without such a document.
[[nodiscard]] int32_t FindDocumentElement(DataModelFactory *factory, const artKeyObj &article, ElementVariant variant,
                                          proKeyObj &element);

// Each article not yet in listed added to it and given to each with its element: the given one
// when it holds the article, else the one of the front document. 0xE0039 for an article that is
// missing; an article without element ends the walk.
using EachArticle = std::function<int32_t(const artKeyObj &key, const Article &article, const proKeyObj &element)>;
[[nodiscard]] int32_t ForEachArticle(DataModelFactory *factory, const ZTObjArr &articles, const proKeyObj &given,
                                     ElementVariant variant, ZTObjArr &listed, const EachArticle &each);

} // namespace listed_articles

// A keyed list of what the listed articles hold, each article with its element: the build and the
// listing around what one article adds.
template <class Traits> class ArticleKeyedListData : public KeyedListData<Traits> {
    using Base = KeyedListData<Traits>;

public:
    using Base::Base;

    // Lists what the articles hold, each with the given element or (none) its element in the front
    // document, sorted by the sort column; selected rows still listed stay selected.
    [[nodiscard]] int32_t SetArticles(const ZTObjArr &articles, const proKeyObj &element) {
        ZTObjArr selected;
        this->GetSelectedRowKeys(&selected);
        if (const int32_t rc = BuildEntries(articles, element))
            return rc;
        if (const int32_t rc = this->ListSortedRows())
            return rc;
        ArticlesListed();
        // After the control's reload, which starts it without a selection.
        this->ReloadControl();
        this->SelectKeys(selected);
        return 0;
    }

    // 0xE0039 for an article that is missing; an article without element ends the build.
    [[nodiscard]] int32_t BuildEntries(const ZTObjArr &articles, const proKeyObj &element) {
        m_articles.Reset(0);
        this->ClearEntries();
        DataModelFactory *factory = Factory();
        if (!factory)
            return 0;
        int32_t number = 1;
        const int32_t rc =
            listed_articles::ForEachArticle(factory, articles, element, Variant(), m_articles,
                                            [&](const artKeyObj &key, const Article &article, const proKeyObj &found) {
                                                return AddEntries(key, article, found, number);
                                            });
        if (rc != 0)
            return rc;
        this->m_loaded = 1;
        return 0;
    }

protected:
    virtual DataModelFactory *Factory() const = 0;
    virtual listed_articles::ElementVariant Variant() const = 0;
    // The entries of one article, numbered on from number.
    [[nodiscard]] virtual int32_t AddEntries(const artKeyObj &key, const Article &article, const proKeyObj &element,
                                             int32_t &number) = 0;
    // After the rows are listed, before the control is reloaded.
    virtual void ArticlesListed() {}

    [[nodiscard]] int32_t Reload() override {
        ZTObjArr articles;
        if (const int32_t rc = articles.CopyFrom(m_articles))
            return rc;
        return BuildEntries(articles, proKeyObj());
    }

    ZTObjArr m_articles; // artKeyObj
};
