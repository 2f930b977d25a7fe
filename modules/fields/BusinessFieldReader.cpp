#include "modules/fields/BusinessFieldReader.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "managers/objects/Article.h"
#include "managers/objects/Element.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"

Element *BusinessFieldReader::ElementOf(const FieldScriptContext &context) const {
    if (!m_factory || context.elementKey == 0)
        return nullptr;
    return ClientElementMgr(m_factory).FindElement(proKeyObj(context.elementKey, context.variantKey), 0);
}

Article *BusinessFieldReader::ArticleOf(const FieldScriptContext &context) const {
    if (!m_factory || context.articleKey == 0)
        return nullptr;
    return ClientArticleMgr(m_factory).FindArticle(artKeyObj(context.articleKey, context.variantKey), 0);
}

int32_t BusinessFieldReader::ReadValue(const FieldScriptContext &context, char executorKind, char kind, char letter,
                                       const ZTWString &tail, ZTWString &out, bool &found) {
    (void)executorKind;
    (void)tail;
    found = false;
    const int32_t variable = letter - 'K';
    if (kind == '0') {
        const Element *element = ElementOf(context);
        if (!element)
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        if (letter == 'C')
            out = element->GetData().probezc;
        else if (variable >= 0 && variable < 10)
            out = element->GetFreeFieldText(variable, 1);
        else
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        found = true;
        return 0;
    }
    Article *article = ArticleOf(context);
    if (!article)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    if (kind == '3') {
        if (letter == 'A')
            out = article->GetData().artanrc;
        else if (letter == 'B')
            out = article->GetData().artbnrc;
        else if (letter == 'C')
            out = article->GetData().artbezc;
        else if (variable >= 0 && variable < 10)
            out = article->GetFieldText(variable, 1);
        else
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        found = true;
        return 0;
    }
    const Price *price = kind == '4' ? article->GetPrice(context.priceNumber) : nullptr;
    if (!price || letter != 'A')
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    out = price->GetData().prsprsc;
    found = true;
    return 0;
}

int32_t BusinessFieldReader::CountRecords(const FieldScriptContext &context, char executorKind, char kind,
                                          int32_t &count) {
    (void)executorKind;
    count = 0;
    if (kind == '0') {
        count = ElementOf(context) ? 1 : 0;
        return 0;
    }
    if (kind == '3') {
        const Element *element = ElementOf(context);
        count = element ? element->GetArticleCount() : (ArticleOf(context) ? 1 : 0);
        return 0;
    }
    const Article *article = ArticleOf(context);
    if (!article)
        return 0;
    ZTKeyArr numbers;
    if (const int32_t rc = article->GetPriceNumbers(numbers))
        return rc;
    count = numbers.GetCount();
    return 0;
}

int32_t BusinessFieldReader::CollectFieldValues(const FieldScriptContext &context, char executorKind, char kind,
                                                char letter, std::vector<ZTWString> &values, bool &undefined) {
    (void)executorKind;
    values.clear();
    undefined = false;
    if (kind != '4' || letter != 'A')
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    const Article *article = ArticleOf(context);
    if (!article)
        return 0;
    ZTKeyArr numbers;
    if (const int32_t rc = article->GetPriceNumbers(numbers))
        return rc;
    for (int32_t i = 0; i < numbers.GetCount(); ++i)
        if (const Price *price = article->GetPrice(static_cast<int16_t>(numbers.GetAt(i))))
            values.push_back(price->GetData().prsprsc);
    return 0;
}
