#include "managers/objects/ArticleAssignment.h"
#include "base/core/misc/ZTDiscard.h"

#include "datamodel/artData.h"
#include "managers/objects/Article.h"
#include "managers/objects/BusinessObject.h"
#include "managers/proxies/ClientArticleMgr.h"

ArticleAssignment::ArticleAssignment(ZTUnknown *context, const aezData &row) : m_context(context) {
    m_row = row;
    m_prices.SetSorted(1);
}

ZTUnknown *ArticleAssignment::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

int32_t ArticleAssignment::GetPriceNumberCount() const {
    if (m_prices.GetCount() > 0)
        return m_prices.GetCount();
    ClientArticleMgr articles(m_context);
    const Article *article = articles.FindArticle(artKeyObj(m_row.aezartkeyi, m_row.aezkavkeyi), 0);
    if (!article)
        return 0;
    ZTKeyArr numbers;
    ZTDiscard(article->GetPriceNumbers(numbers), "an article without price numbers counts none");
    return numbers.GetCount();
}

int32_t ArticleAssignment::GetPriceNumbers(ZTKeyArr &numbers) const {
    if (m_prices.GetCount() > 0)
        return numbers.AssignKeys(m_prices);
    ClientArticleMgr articles(m_context);
    const Article *article = articles.FindArticle(artKeyObj(m_row.aezartkeyi, m_row.aezkavkeyi), 0);
    if (!article) {
        numbers.FreeBlock();
        return 0;
    }
    return article->GetPriceNumbers(numbers);
}
