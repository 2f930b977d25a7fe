#include "managers/selectors/ArticleSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "managers/objects/Article.h"

int32_t ArticleSelector::Match(const ZTObject *obj) const {
    if (!obj || obj->GetClassId() != Article::kClassId)
        return 0;
    const auto *article = dynamic_cast<const Article *>(obj);
    if (!article)
        return 0;
    if (m_articleKey != 0 && m_articleKey != article->Hash())
        return 0;
    if (m_catalogTypeKey != 0 && m_catalogTypeKey != article->GetData().artktykeyi)
        return 0;
    return 1;
}

int32_t ArticleSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}
