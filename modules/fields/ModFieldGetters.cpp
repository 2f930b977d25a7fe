// The element, article and price getters: the value of a resolved field request read from the
// business objects of the session, a definition's script run over them, or the family's sample
// without a Document.
#include "app/contracts/FieldContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/BusinessFieldReader.h"
#include "modules/fields/FieldExecutor.h"
#include "modules/fields/FieldGetterTexts.h"
#include "modules/fields/ModField.h"
#include "modules/fields/PreparedFieldText.h"

namespace mod_field_getters {

constexpr int16_t kPriceType = 6;

void TakeFlags(const FieldDef &definition, FieldParam &param) {
    param.updateFlags[0] = (definition.GetData().fdfflgi >> 4) & 1;
    param.updateFlags[1] = (definition.GetData().fdfflgi >> 5) & 1;
}

bool HasScript(const FieldDef &definition) {
    return definition.GetFormula().GetCount() > 0;
}

// The script's "result" over the request's keys.
int32_t RunScript(DataModelFactory *factory, Document *document, char kind, const FieldDef &definition,
                  const FieldParam &param, ZTWString &result) {
    BusinessFieldReader reader(factory);
    FieldExecutor executor(document, kind, reader);
    executor.SetContext(param.catalogVariantKey, param.elementKey, param.articleKey,
                        static_cast<int16_t>(param.priceNumber), 0);
    if (const int32_t rc = executor.Execute(definition.GetFormula()))
        return rc;
    return executor.GetVariable(ZTWString(u"result"), result);
}

// A user field's text: its definition's flags and type, then the stored text or, for a field with
// a script, the script's result; VESKNGERR_PZH_EMPTY when the script fails.
int32_t UserFieldText(DataModelFactory *factory, Document *document, char kind, const FieldDef &definition,
                      const ZTWString &stored, FieldParam &param) {
    TakeFlags(definition, param);
    param.fieldType = definition.GetData().fdftyps;
    param.listFlag = definition.UsesMenuList();
    if (!HasScript(definition)) {
        param.text = stored;
        return 0;
    }
    ZTWString result;
    if (RunScript(factory, document, kind, definition, param, result))
        return VESKNGERR_PZH_EMPTY;
    param.text = result;
    return PreparedFieldText::ConvertScriptResult(param.text, param.fieldType);
}

int32_t TakeSample(const FieldSample &sample, FieldParam &param) {
    param.text = sample.text;
    param.fieldType = sample.fieldType;
    return sample.rc;
}

} // namespace mod_field_getters

using namespace mod_field_getters;

int32_t ModField::GetProField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    (void)mark;
    const char16_t field = static_cast<char16_t>(param.field);
    if (!context.documentObject) {
        const FieldSample sample = FieldGetterTexts::ElementSample(static_cast<char16_t>(param.kind), field);
        if (sample.rc)
            LogEmptyTag("GetProField", sample.tag);
        return TakeSample(sample, param);
    }
    DataModelFactory *factory = Factory();
    Element *element =
        factory && param.elementKey
            ? ClientElementMgr(factory).FindElement(proKeyObj(param.elementKey, param.catalogVariantKey), 0)
            : nullptr;
    const ElementType *type = element ? element->GetElementType() : nullptr;
    if (!element || (!type && element->GetPty() != 1 && element->GetPty() != 2)) {
        LogEmptyTag("GetProField", 6);
        return VESKNGERR_PZH_EMPTY;
    }
    if (field == u'C') {
        param.text = element->GetData().probezc;
        param.updateFlags[0] = 0;
        param.updateFlags[1] = 0;
        FieldDef definition(nullptr);
        if (type && type->FindOtherFieldDef(ZTWString(u"probezc"), definition)) {
            TakeFlags(definition, param);
            if (HasScript(definition)) {
                ZTWString result;
                if (RunScript(factory, context.documentObject, '0', definition, param, result)) {
                    LogEmptyTag("GetProField", 5);
                    return VESKNGERR_PZH_EMPTY;
                }
                param.text = result;
            }
        }
        return 0;
    }
    const int32_t index = field - u'K';
    const FieldDef *definition = type && index >= 0 && index < 10 ? type->GetElementField(index) : nullptr;
    if (!definition || !definition->IsDefined() || !definition->IsEnabled()) {
        // References, planned size and properties are not served here yet.
        LogEmptyTag("GetProField", 5);
        return VESKNGERR_PZH_EMPTY;
    }
    const int32_t rc = UserFieldText(factory, context.documentObject, '0', *definition, element->GetFreeFieldText(index, 1), param);
    if (rc == VESKNGERR_PZH_EMPTY)
        LogEmptyTag("GetProField", 5);
    return rc;
}

int32_t ModField::GetArtField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    (void)mark;
    const char16_t field = static_cast<char16_t>(param.field);
    if (!context.documentObject) {
        const FieldSample sample = FieldGetterTexts::ArticleSample(field, m_articleOrderStartsWith);
        if (sample.rc)
            LogEmptyTag("GetArtField", sample.tag);
        return TakeSample(sample, param);
    }
    DataModelFactory *factory = Factory();
    Article *article =
        factory && param.articleKey
            ? ClientArticleMgr(factory).FindArticle(artKeyObj(param.articleKey, param.catalogVariantKey), 0)
            : nullptr;
    if (!article || !context.documentObject->GetTemplate()) {
        LogEmptyTag("GetArtField", 4);
        return VESKNGERR_PZH_EMPTY;
    }
    const ArticleType *type = article->GetArticleType();
    Element *element =
        param.elementKey
            ? ClientElementMgr(factory).FindElement(proKeyObj(param.elementKey, param.catalogVariantKey), 0)
            : nullptr;
    const ArticleAssignment *assignment = element ? element->FindArticleAssignment(param.articleKey) : nullptr;
    if (field == u'A' || field == u'B' || field == u'C') {
        const char16_t *column = field == u'A' ? u"artanrc" : field == u'B' ? u"artbnrc" : u"artbezc";
        ZTWString text = field == u'A'   ? article->GetData().artanrc
                         : field == u'B' ? article->GetData().artbnrc
                                         : article->GetData().artbezc;
        param.updateFlags[0] = 0;
        param.updateFlags[1] = 0;
        FieldDef definition(nullptr);
        if (type && type->FindOtherFieldDef(ZTWString(column), definition)) {
            TakeFlags(definition, param);
            if (HasScript(definition)) {
                if (RunScript(factory, context.documentObject, '3', definition, param, text)) {
                    LogEmptyTag("GetArtField", 3);
                    return VESKNGERR_PZH_EMPTY;
                }
            }
        }
        if (field == u'B') {
            ZTWString prefix, postfix, variantPrefix, variantPostfix;
            if (assignment) {
                prefix = assignment->GetData().aezbprc;
                postfix = assignment->GetData().aezbpoc;
            }
            if (const CatalogVariant *variant = context.documentObject->GetKavCatalogVariant()) {
                variantPrefix = variant->GetData().kavbprc;
                variantPostfix = variant->GetData().kavbpoc;
            }
            text = FieldGetterTexts::OrderNumber(text, prefix, postfix, variantPrefix, variantPostfix,
                                                 m_concatOrderPrePostfix != 0);
        }
        param.text = text;
        return 0;
    }
    if (field == u'D') {
        if (!assignment) {
            LogEmptyTag("GetArtField", 3);
            return VESKNGERR_PZH_EMPTY;
        }
        param.text = FieldGetterTexts::ArticleOrder(assignment->GetData().aeznums, m_articleOrderStartsWith);
        return 0;
    }
    const int32_t index = field - u'K';
    const FieldDef *definition = type && index >= 0 && index < 10 ? type->GetArticleField(index) : nullptr;
    if (!definition || !definition->IsDefined() || !definition->IsEnabled()) {
        // The price-list letters are not served here yet.
        LogEmptyTag("GetArtField", 3);
        return VESKNGERR_PZH_EMPTY;
    }
    const int32_t rc = UserFieldText(factory, context.documentObject, '3', *definition, article->GetFieldText(index, 1), param);
    if (rc == VESKNGERR_PZH_EMPTY)
        LogEmptyTag("GetArtField", 3);
    return rc;
}

int32_t ModField::GetPrsField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    (void)mark;
    const char16_t field = static_cast<char16_t>(param.field);
    if (!context.documentObject) {
        ZTWString fractionZero;
        if (context.docTemplate)
            fractionZero = context.docTemplate->GetDefinitionNkg(context.docTemplate->GetKvtKey());
        const FieldSample sample = FieldGetterTexts::PriceSample(field, fractionZero);
        if (sample.rc)
            LogEmptyTag("GetPrsField", sample.tag);
        return TakeSample(sample, param);
    }
    DataModelFactory *factory = Factory();
    Article *article =
        factory && param.articleKey
            ? ClientArticleMgr(factory).FindArticle(artKeyObj(param.articleKey, param.catalogVariantKey), 0)
            : nullptr;
    const Price *price = article ? article->GetPrice(static_cast<int16_t>(param.priceNumber)) : nullptr;
    if (!price || !context.documentObject->GetTemplate()) {
        LogEmptyTag("GetPrsField", 6);
        return VESKNGERR_PZH_EMPTY;
    }
    if (param.elementKey) {
        if (const Element *element =
                ClientElementMgr(factory).FindElement(proKeyObj(param.elementKey, param.catalogVariantKey), 0)) {
            ZTKeyArr allowed;
            if (element->CollectPriceNumbers(param.articleKey, allowed) == 0 && allowed.GetCount() > 0 &&
                allowed.Find(param.priceNumber) < 0) {
                LogEmptyTag("GetPrsField", 3);
                return VESKNGERR_PZH_EMPTY;
            }
        }
    }
    const ArticleType *type = article->GetArticleType();
    if (field >= u'A' && field <= u'E') {
        param.text = m_zeroPrice ? ZTWString(u"000") : price->GetData().prsprsc;
        param.fieldType = kPriceType;
        param.updateFlags[0] = 0;
        param.updateFlags[1] = 0;
        FieldDef definition(nullptr);
        if (type && type->FindOtherFieldDef(ZTWString(u"prsprsc"), definition)) {
            TakeFlags(definition, param);
            if (HasScript(definition)) {
                ZTWString result;
                if (RunScript(factory, context.documentObject, '4', definition, param, result)) {
                    LogEmptyTag("GetPrsField", 5);
                    return VESKNGERR_PZH_EMPTY;
                }
                param.text = result;
                return PreparedFieldText::ConvertScriptResult(param.text, param.fieldType);
            }
        }
        return 0;
    }
    const PriceFieldLetter letter = FieldGetterTexts::PriceLetter(field);
    const FieldDef *definition =
        type && letter.index >= 0 && letter.index < 20 ? type->GetPriceField(letter.index) : nullptr;
    if (!definition || !definition->IsDefined() || !definition->IsEnabled() ||
        (letter.part != PricePart::Whole && definition->GetData().fdftyps != kPriceType)) {
        // Property fields are not served here yet.
        LogEmptyTag("GetPrsField", 5);
        return VESKNGERR_PZH_EMPTY;
    }
    TakeFlags(*definition, param);
    param.fieldType = definition->GetData().fdftyps;
    param.listFlag = definition->UsesMenuList();
    if (!HasScript(*definition)) {
        param.text = price->GetStoredFieldText(letter.index);
        return 0;
    }
    ZTWString result;
    if (RunScript(factory, context.documentObject, '4', *definition, param, result)) {
        LogEmptyTag("GetPrsField", 5);
        return VESKNGERR_PZH_EMPTY;
    }
    param.text = result;
    return PreparedFieldText::ConvertScriptResult(param.text, param.fieldType);
}
