// The field text, the resolution of a request and the flash-price keys: the smallest forms until
// the getters and the context resolver are in.
#include "app/contracts/FieldContext.h"
#include "managers/config/FieldParam.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/ModField.h"

int32_t ModField::GetFlashPriceKeys(const proKeyObj &element, int32_t &articleKey, int32_t &priceNumber) {
    (void)element;
    articleKey = 0;
    priceNumber = 0;
    return 0;
}

int32_t ModField::ResolveFieldParam(PlhContextResolver &resolver, const IxUIDRef &document, Document *documentObject,
                                    DocTemplate *docTemplate, const IxUIDRef &pageItem, const IxUIDRef &story,
                                    int32_t textPosition, const PlhMark &mark, FieldParam &param,
                                    FieldContext &context) {
    (void)resolver;
    (void)mark;
    param.Reset();
    context.Reset();
    context.document = document;
    context.pageItem = pageItem;
    context.story = story;
    context.textPosition = textPosition;
    context.docTemplate = docTemplate;
    context.documentObject = documentObject;
    return VESKNGERR_PLH_STRUCT;
}

int32_t ModField::GetFText(PlhContextResolver &resolver, const IxUIDRef &document, Document *documentObject,
                           DocTemplate *docTemplate, const IxUIDRef &pageItem, const IxUIDRef &furtherReference,
                           const IxUIDRef &story, int32_t textPosition, int32_t endPosition, const PlhMark &mark,
                           FieldParam &param, IxStory &output) {
    (void)furtherReference;
    (void)endPosition;
    (void)output;
    FieldContext context;
    return ResolveFieldParam(resolver, document, documentObject, docTemplate, pageItem, story, textPosition, mark,
                             param, context);
}
