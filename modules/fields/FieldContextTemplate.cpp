/*
 * Picks the template, variant type and property type for a field request, letting the context's
 * Document take precedence over the context's own template.
 */
#include "modules/fields/FieldContextTemplate.h"

#include "app/contracts/FieldContext.h"
#include "datamodel/kvtData.h"
#include "datamodel/ptyData.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/sql/VeskNGErrors.h"

DocTemplate *FieldContextTemplate::Of(const FieldContext &context) {
    if (context.documentObject && context.documentObject->GetTemplate())
        return context.documentObject->GetTemplate();
    return context.docTemplate;
}

// The Document decides here even if it has no template of its own, in which case Of falls back to
// the context's template. With neither a Document nor a template the key is a default one.
kvtKeyObj FieldContextTemplate::VariantType(const FieldContext &context, const DocTemplate *docTemplate) {
    if (context.documentObject)
        return context.documentObject->GetKvtKey();
    return docTemplate ? docTemplate->GetKvtKey() : kvtKeyObj();
}

int32_t FieldContextTemplate::PropertyType(const FieldContext &context, const FieldParam &param,
                                           const GenericPropertyType *&type) {
    type = nullptr;
    const DocTemplate *docTemplate = Of(context);
    const CatalogType *catalogType = docTemplate ? docTemplate->GetCatalogType() : nullptr;
    if (!catalogType)
        return VESKNGERR_PLH_STRUCT;
    type = catalogType->FindPropertyType(ptyKeyObj(param.extraKey));
    // Bit 0 of the flags marks a type that is not in use. The pointer is reset so that a non-zero
    // return leaves type null.
    if (!type || (type->GetData().ptyflgi & 1) != 0) {
        type = nullptr;
        return VESKNGERR_PZH_EMPTY;
    }
    return 0;
}
