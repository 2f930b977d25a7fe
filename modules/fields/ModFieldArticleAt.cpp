// The article behind the placeholder at a text position of a database document, for the
// application's message receiver: by the kind of the resolved request the article alone, or
// the article with its price number.
#include <cstring>

#include "app/contracts/FieldContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhContextResolver.h"
#include "base/core/string/SubErrHand.h"
#include "host/values/records/PlhMark.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "modules/fields/ModField.h"

namespace mod_field_article_at {

// The edition whose price kind "8" names an article and a price.
constexpr int16_t kPriceKindEdition = 4;

} // namespace mod_field_article_at

bool ModField::GetArticleAtPosition(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                    int32_t textPosition, ArticleAtPosition &out) {
    out = ArticleAtPosition();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *documentObject = routines.getDocDbContext ? routines.getDocDbContext(Factory(), document) : nullptr;
    DocTemplate *docTemplate = documentObject ? documentObject->GetTemplate() : nullptr;
    if (!docTemplate)
        return false;
    PlhMark mark;
    int32_t start = 0, end = 0;
    if (!IxMarkTextUtils::GetMarkAt(story, textPosition, start, end, mark))
        return false;
    PlhContextResolver resolver(Factory(), this, SubErrHand::GetInstance(), IsPlaceholderTracing());
    resolver.SetDocument(document, documentObject, docTemplate);
    resolver.SetTextContext(pageItem, IxUIDRef(), story, textPosition, nullptr);
    FieldParam param;
    FieldContext context;
    if (ResolveFieldParam(resolver, document, documentObject, docTemplate, pageItem, story, textPosition, mark, param,
                          context) != 0)
        return false;
    out.extraKey = param.extraKey;
    const char kind = param.kind;
    const bool withPrice = kind && std::strchr("-24<>", kind) != nullptr;
    const bool articleOnly = kind && std::strchr("139;=LlABabgh", kind) != nullptr;
    const bool priceKind = kind == '8' && CentralConfig(Factory()).IsCustomer(mod_field_article_at::kPriceKindEdition);
    if (!withPrice && !articleOnly && !priceKind)
        return false;
    out.articleKey = param.articleKey;
    out.variantKey = param.catalogVariantKey;
    if (withPrice || priceKind)
        out.priceNumber = param.priceNumber;
    out.found = true;
    return true;
}
