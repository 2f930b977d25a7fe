// The article manager's interface: the articles in memory with their prices. Only the
// operations that callers use so far are declared; the manager adds the others in its order.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class Article;
class ZTObjArr;
class artKeyObj;

class IArticleMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4766;

    // Keys of the cached articles (every variant) the selector accepts.
    virtual int32_t SelectArticleKeys(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) = 0;
    // The cached article, borrowed; one marked deleted only with includeDeleted.
    virtual Article *FindArticle(const artKeyObj &key, int32_t includeDeleted) = 0;
};
