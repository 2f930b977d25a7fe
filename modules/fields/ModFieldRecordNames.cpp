// The display names of the variable fields of elements, articles and prices: the names their
// types give a field in the language of the variant type, or the family's sample label without
// data.
#include "app/contracts/FieldContext.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/kvtData.h"
#include "host/values/records/PlhMark.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/FieldDefFlags.h"
#include "modules/fields/FieldContextTemplate.h"
#include "modules/fields/ModField.h"

namespace mod_field_record_names {

// The family labels and the name suffix of the text resources.
enum : int32_t {
    TxtElementField = 0x4000C,
    TxtArticleField = 0x40015,
    TxtPriceField = 0x40019,
    TxtFieldName = 0x50132,
};

// Label, field number and " field name".
ZTWString SampleName(int32_t label, int32_t index) {
    // The index counts from 0 but the reader sees numbers from 1, so index 0 gives the label
    // followed by "1" and the suffix, and index 9 gives "10".
    ZTWString text = GetTextById(label);
    text += ZTWStringFromInt(index + 1);
    text += GetTextById(TxtFieldName);
    return text;
}

// Without a document: the template's own sample, else the property type's name, else the
// numbered sample of the kind.
ZTWString SampleFieldName(const ZTWString &templateSample, const GenericPropertyType *propertyType, int32_t language,
                          int32_t label, int32_t index) {
    // The order of the tests is the order of preference. The index is read only when there is
    // neither a template sample nor a property type, so callers may pass any index along with a
    // property type.
    if (!templateSample.IsEmpty())
        return templateSample;
    if (!propertyType)
        return SampleName(label, index);
    ZTWString text = propertyType->GetTranslatedName(language);
    text += GetTextById(TxtFieldName);
    return text;
}

// Null counts as not in use, so the getters can hand over the result of a failed lookup and need
// one test for a missing, undefined or disabled definition.
bool InUse(const FieldDef *definition) {
    return definition && definition->IsDefined() && definition->IsEnabled();
}

} // namespace mod_field_record_names

namespace rn = mod_field_record_names;

// Returns the language key of the variant type, or 0 when none can be found. The document takes
// precedence: one without a variant yields 0 and does not fall back to the context's template.
int32_t ModField::GetVariantLanguage(const FieldContext &context) const {
    const CatalogVariantType *variantType = nullptr;
    if (context.documentObject) {
        const CatalogVariant *variant = context.documentObject->GetKavCatalogVariant();
        variantType = variant ? variant->GetVariantType() : nullptr;
    } else if (context.docTemplate) {
        variantType = context.docTemplate->GetVariantType();
    }
    return variantType ? variantType->GetData().kvtlankeyi : 0;
}

// Field letters "K" to "T" stand for the numbered fields 0 to 9, so "M" is index 2. The letter "_"
// asks for a generic property instead, found through param.extraKey. With a document the name
// comes from the element's type, without one from the sample chain.
int32_t ModField::GetProFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    // The step through unsigned char keeps a byte above 0x7F from being sign-extended where char
    // is signed: 0xE4 stays 0x00E4 and does not become 0xFFE4, so the range tests below compare
    // the real byte.
    const char16_t field = static_cast<char16_t>(static_cast<unsigned char>(mark.plhfield));
    const GenericPropertyType *propertyType = nullptr;
    if (field == u'_') {
        const int32_t rc = FieldContextTemplate::PropertyType(context, param, propertyType);
        // Only the empty-placeholder code is logged here. Any other error goes back to the caller
        // unlogged, and both end the getter.
        if (rc == VESKNGERR_PZH_EMPTY)
            LogEmptyTag("GetProFieldName", 1);
        if (rc)
            return rc;
    } else if (field < u'K' || field > u'T') {
        LogEmptyTag("GetProFieldName", 2);
        return VESKNGERR_PZH_EMPTY;
    }
    // For "_" this subtraction gives 20, which is no field index. The uses below therefore look at
    // propertyType before they look at the index.
    const int32_t index = field - u'K';
    const int32_t language = GetVariantLanguage(context);
    if (!context.documentObject) {
        param.text = rn::SampleFieldName(GetTemplateSampleText(mark, context), propertyType, language,
                                         rn::TxtElementField, index);
        return 0;
    }
    const Element *element = RequestElement(param);
    const ElementType *type = element ? element->GetElementType() : nullptr;
    // The property type alone is not enough: the element itself must carry the property. If it
    // does not, the definition below stays null because propertyType is set, and the field ends as
    // empty.
    if (type && propertyType && element->FindProperty(param.extraKey)) {
        param.text = propertyType->GetTranslatedName(language);
        return 0;
    }
    // The tests run from left to right, so the type is known before its field count is asked, and
    // the count bounds the index before the definition is fetched.
    const FieldDef *definition =
        type && !propertyType && index < type->GetElementFieldCount() ? type->GetElementField(index) : nullptr;
    if (!rn::InUse(definition)) {
        LogEmptyTag("GetProFieldName", 3);
        return VESKNGERR_PZH_EMPTY;
    }
    FieldDefFlags::Take(*definition, param);
    param.text = type->GetElementFieldName(index, language);
    return 0;
}

// Article names know the letters "K" to "T" only; "_" is rejected here, unlike in the element and
// price getters.
int32_t ModField::GetArtFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const char16_t field = static_cast<char16_t>(static_cast<unsigned char>(mark.plhfield));
    if (field < u'K' || field > u'T') {
        LogEmptyTag("GetArtFieldName", 1);
        return VESKNGERR_PZH_EMPTY;
    }
    const int32_t index = field - u'K';
    // Either source of a template will do: the one in the context or the one belonging to the
    // document.
    const bool hasTemplate = context.docTemplate || (context.documentObject && context.documentObject->GetTemplate());
    // The missing article key decides here, not the missing document. A document whose mark
    // resolves to no article still gets the sample text when a template exists.
    if (param.articleKey == 0 && hasTemplate) {
        param.text = GetTemplateSampleText(mark, context);
        if (param.text.IsEmpty())
            param.text = rn::SampleName(rn::TxtArticleField, index);
        return 0;
    }
    DataModelFactory *factory = Factory();
    // The lookup needs a factory, an article key and a document together. Without one of them
    // article stays null, and the null runs through type and definition to the empty result below.
    const Article *article =
        factory && param.articleKey && context.documentObject
            ? ClientArticleMgr(factory).FindArticle(artKeyObj(param.articleKey, param.catalogVariantKey), 0)
            : nullptr;
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    // The count is taken from the article while the definition comes from its type, so an index
    // beyond the article's own count is treated as not in use.
    const FieldDef *definition =
        type && index < article->GetArticleFieldCount() ? type->GetArticleField(index) : nullptr;
    if (!rn::InUse(definition)) {
        LogEmptyTag("GetArtFieldName", 1);
        return VESKNGERR_PZH_EMPTY;
    }
    FieldDefFlags::Take(*definition, param);
    param.text = type->GetArticleFieldName(index, GetVariantLanguage(context));
    return 0;
}

// Prices have twenty numbered fields: "K" to "T" are 0 to 9 and the digits "0" to "9" continue
// with 10 to 19. The digit "3" is index 13, and its sample carries the number 14.
int32_t ModField::GetPrsFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const char16_t field = static_cast<char16_t>(static_cast<unsigned char>(mark.plhfield));
    const GenericPropertyType *propertyType = nullptr;
    // Stays -1 for "_", where the property type supplies the name and no numbered field is meant.
    int32_t index = -1;
    if (field == u'_') {
        const int32_t rc = FieldContextTemplate::PropertyType(context, param, propertyType);
        if (rc == VESKNGERR_PZH_EMPTY)
            LogEmptyTag("GetPrsFieldName", 1);
        if (rc)
            return rc;
    } else if (field >= u'K' && field <= u'T') {
        index = field - u'K';
    } else if (field >= u'0' && field <= u'9') {
        index = 10 + (field - u'0');
    } else {
        LogEmptyTag("GetPrsFieldName", 2);
        return VESKNGERR_PZH_EMPTY;
    }
    const int32_t language = GetVariantLanguage(context);
    if (!context.documentObject) {
        param.text =
            rn::SampleFieldName(GetTemplateSampleText(mark, context), propertyType, language, rn::TxtPriceField, index);
        return 0;
    }
    const Article *article = RequestArticle(param);
    const Price *price = article ? article->GetPrice(static_cast<int16_t>(param.priceNumber)) : nullptr;
    // The type is fetched only when the price was found. A type that is set therefore implies both
    // article and price, which is why the conditions below test type alone before they use price.
    const ArticleType *type = price ? article->GetArticleType() : nullptr;
    if (type && propertyType && price->FindProperty(ptyKeyObj(param.extraKey))) {
        param.text = propertyType->GetTranslatedName(language);
        return 0;
    }
    // The number of fields is asked of the price, the definition of the article type. A requested
    // property that the price lacks also ends here with null, since propertyType is set.
    const FieldDef *definition =
        type && !propertyType && index < price->GetFieldCount() ? type->GetPriceField(index) : nullptr;
    if (!rn::InUse(definition)) {
        LogEmptyTag("GetPrsFieldName", 3);
        return VESKNGERR_PZH_EMPTY;
    }
    FieldDefFlags::Take(*definition, param);
    param.text = type->GetPriceFieldName(index, language);
    return 0;
}
