#pragma once
// What the price and attribute lists share when they build: the articles taken once each, in
// their order, each with the element that shows it.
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
