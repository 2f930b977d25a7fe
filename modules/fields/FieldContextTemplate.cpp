#include "modules/fields/FieldContextTemplate.h"

#include "app/contracts/FieldContext.h"
#include "datamodel/kvtData.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"

DocTemplate *FieldContextTemplate::Of(const FieldContext &context) {
    if (context.documentObject && context.documentObject->GetTemplate())
        return context.documentObject->GetTemplate();
    return context.docTemplate;
}

kvtKeyObj FieldContextTemplate::VariantType(const FieldContext &context, const DocTemplate *docTemplate) {
    if (context.documentObject)
        return context.documentObject->GetKvtKey();
    return docTemplate ? docTemplate->GetKvtKey() : kvtKeyObj();
}
