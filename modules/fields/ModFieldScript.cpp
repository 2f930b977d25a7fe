// The attribute fields of articles, their values and their names, and the context every field
// script runs in: the request's keys made consistent with the element and the article, and the
// number separators of the template.
#include "app/contracts/FieldContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kvtData.h"
#include "host/values/records/PlhMark.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/BusinessFieldReader.h"
#include "modules/fields/FieldExecutor.h"
#include "modules/fields/LowestPriceNumber.h"
#include "modules/fields/ModField.h"
#include "modules/fields/FieldContextTemplate.h"
#include "modules/fields/PreparedFieldText.h"

#include <vector>

namespace mod_field_script {

// Suffixes for the sample names of attribute fields; GetDynArtFieldName takes the second for the
// alternative names of kinds "g" and "h".
enum : int32_t {
    TxtFieldName = 0x50132,
    TxtAltFieldName = 0x50147,
};

// The article type's flag word of an attribute type that offers its value list.
constexpr int32_t kListFlag = 0x200;
// Must match the table of sub-field values in GetDynArtField, which has five entries. A larger
// number here without more entries there would leave null pointers that are then dereferenced.
constexpr int32_t kSubFields = 5;

// Index 0 to 4 of the letters "K" to "O", -1 for another letter.
int32_t SubFieldIndex(char field) {
    // "M" gives 2. "A" gives -10 and "P" gives 5, both outside the range, so both become -1.
    const int32_t index = field - 'K';
    return index >= 0 && index < kSubFields ? index : -1;
}

// The sub-field definition of the index when the attribute type uses that many.
const FieldDef *SubFieldOf(const AttributeType &type, int32_t index) {
    // Accepts -1 from SubFieldIndex, so callers need not test the letter first. The count is the
    // type's own: with two definitions, "M" (index 2) yields null although it is a valid letter.
    if (index < 0 || index >= type.GetFieldDefCount())
        return nullptr;
    const FieldDef *definition = type.GetFieldDef(index);
    return definition && definition->IsDefined() ? definition : nullptr;
}

// Replaces the value 1 that GetFTextNoPrep puts into both flags with the settings of the attribute
// type.
void TakeUpdateFlags(const AttributeType &type, FieldParam &param) {
    param.updateFlags[0] = type.IsFlag4Set();
    param.updateFlags[1] = type.IsFlag5Set();
}

// Empty when the context leads to no template; the callers then build a sample from the attribute
// type's name.
ZTWString TemplateSampleText(const FieldContext &context, const PlhMark &mark) {
    const DocTemplate *docTemplate = FieldContextTemplate::Of(context);
    if (!docTemplate)
        return ZTWString();
    return ModField::TemplateOfCode(*docTemplate, mark, FieldContextTemplate::VariantType(context, docTemplate));
}

} // namespace mod_field_script

// Unity builds join the module's files: the helpers keep their namespace.
namespace mfs = mod_field_script;

// Fills the executor with a consistent set of keys and the separators. The request itself is const
// and stays as it was: corrected keys live in local copies and reach the script alone. Callers
// must test the return code before they execute the script.
int32_t ModField::BindScriptContext(const FieldParam &param, Document *documentObject, FieldExecutor &executor) {
    DocTemplate *docTemplate = documentObject ? documentObject->GetTemplate() : nullptr;
    const kvtKeyObj variantType = documentObject ? documentObject->GetKvtKey() : kvtKeyObj();
    // The decimal separator must not be empty, so a missing template or an empty definition falls
    // back to the default. The thousands separator has no such fallback, and empty then means no
    // grouping character is passed on.
    ZTWString decimal = docTemplate ? docTemplate->GetDefinitionDpn(variantType) : ZTWString();
    if (decimal.IsEmpty())
        decimal = GetDefaultDbItemSeparator();
    const ZTWString thousands = docTemplate ? docTemplate->GetDefinitionTpn(variantType) : ZTWString();

    int32_t elementKey = param.elementKey;
    int32_t articleKey = param.articleKey;
    int32_t priceNumber = param.priceNumber;
    int32_t rc = 0;
    DataModelFactory *factory = Factory();
    // A request with a definition attribute keeps its article and price keys unchecked. Only when
    // it names an element and no article are they taken from the element's main article.
    if (param.definitionAttribute != 0) {
        // GetFlashPriceKeys writes both outputs and clears them first, so a price number from the
        // request is replaced too, by 0 if the element has no main article.
        if (articleKey == 0 && elementKey != 0)
            rc = GetFlashPriceKeys(proKeyObj(elementKey, param.catalogVariantKey), articleKey, priceNumber);
    } else if (articleKey != 0) {
        // Element and article may come from different places in the request. The article wins: if
        // the element cannot be found or does not hold this article, its key is set to 0 so that
        // the script does not mix the data of two unrelated records.
        if (elementKey != 0) {
            const Element *element =
                factory ? ClientElementMgr(factory).FindElement(proKeyObj(elementKey, param.catalogVariantKey), 0)
                        : nullptr;
            if (!element || !element->HasArticle(artKeyObj(articleKey, param.catalogVariantKey)))
                elementKey = 0;
        }
        // Price number 0 means that the request chose none. The article's prices are then
        // collected and LowestPriceNumber picks one; a number given in the request is left alone.
        if (priceNumber == 0) {
            const Article *article =
                factory ? ClientArticleMgr(factory).FindArticle(artKeyObj(articleKey, param.catalogVariantKey), 0)
                        : nullptr;
            if (article) {
                ZTKeyArr numbers;
                ZTDiscard(article->GetPriceNumbers(numbers), "an article without prices keeps price 0");
                std::vector<PriceAmount> prices;
                for (int32_t i = 0; i < numbers.GetCount(); ++i) {
                    const auto number = static_cast<int16_t>(numbers.GetAt(i));
                    // A number without a price object is skipped, so the list passed on holds
                    // existing prices only and may be empty.
                    if (const Price *price = article->GetPrice(number))
                        prices.push_back({number, static_cast<double>(price->GetPriceValue())});
                }
                priceNumber = LowestPriceNumber(prices);
            }
        }
    }
    // The context is set even if rc reports an error, so the executor holds the keys as far as
    // they were resolved.
    executor.SetContext(param.catalogVariantKey, elementKey, articleKey, static_cast<int16_t>(priceNumber),
                        param.extraKey);
    executor.decimalSeparator = decimal;
    executor.groupSeparator = thousands;
    return rc;
}

namespace mod_field_script {

// What both attribute getters need first: the template and its catalogue type, and whether the
// request is shown from data or as a sample.
struct AttributeStart {
    const CatalogType *catalogType = nullptr;
    bool data = false;
};

// After a return of 0 the catalogue type is set, and the two getters use it without another test.
// A document without a template fails here, since the type comes from the template.
int32_t StartAttributeGetter(const FieldContext &context, AttributeStart &start) {
    const DocTemplate *docTemplate = FieldContextTemplate::Of(context);
    if (!context.documentObject && !docTemplate)
        return VESKNGERR_PLH_STRUCT;
    // A catalogue type can only come from a template, so passing the next test also proves
    // docTemplate non-null for the GetLoadFlag call further down.
    start.catalogType = docTemplate ? docTemplate->GetCatalogType() : nullptr;
    if (!start.catalogType)
        return VESKNGERR_PLH_STRUCT;
    // A template of the read set shows data, one loaded for editing its samples.
    start.data = context.documentObject != nullptr || !docTemplate->GetLoadFlag();
    return 0;
}

} // namespace mod_field_script

// The letter selects the part of the attribute: "C" its name, "A" its main value, "K" to "O" the
// sub-fields 0 to 4. Without data the answer is built from names. With data a stored value is
// read, and a formula, if there is one, replaces it.
int32_t ModField::GetDynArtField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    mfs::AttributeStart start;
    if (const int32_t rc = mfs::StartAttributeGetter(context, start))
        return rc;
    const char field = param.field;
    const int32_t index = mfs::SubFieldIndex(field);
    // May be null. Each branch tests it at its own point, because a sample from the template can
    // be shown without an attribute type.
    const AttributeType *type = start.catalogType->GetAttributeType(ftyKeyObj(param.extraKey));
    if (!start.data) {
        const ZTWString sample = mfs::TemplateSampleText(context, mark);
        if (!sample.IsEmpty()) {
            param.text = sample;
            return 0;
        }
        if (!type) {
            LogEmptyTag("GetDynArtField", 2);
            return VESKNGERR_PZH_EMPTY;
        }
        // Samples use the module's language; real data further down uses the language of the
        // document's variant type.
        ZTWString text = type->GetName(m_language, 0);
        if (field == 'C') {
            text += GetTextById(mfs::TxtFieldName);
        } else if (index >= 0) {
            if (index >= type->GetFieldDefCount()) {
                LogEmptyTag("GetDynArtField", 1);
                return VESKNGERR_PZH_EMPTY;
            }
            // The sample of a sub-field joins both names: an attribute "Size" with the sub-field
            // "Width" shows as "Size_Width".
            text += u"_";
            text += type->GetFieldName(index, m_language, 0);
        }
        param.text = text;
        return 0;
    }

    DataModelFactory *factory = Factory();
    Article *article = RequestArticle(param);
    if (!article) {
        LogEmptyTag("GetDynArtField", 5);
        return VESKNGERR_PZH_EMPTY;
    }
    // Comes before the tests for a missing or disabled attribute, so the caller has the type's
    // update flags even when the field turns out empty.
    if (type)
        mfs::TakeUpdateFlags(*type, param);
    const Attribute *attribute = type ? article->GetAttribute(param.extraKey) : nullptr;
    if (!type || !attribute || !type->IsEnabled()) {
        LogEmptyTag("GetDynArtField", 4);
        return VESKNGERR_PZH_EMPTY;
    }
    if (field == 'C') {
        param.text = type->GetName(GetVariantLanguage(context), 0);
        return 0;
    }
    const ArticleType *articleType = article->GetArticleType();
    // Remains 0 if the letter names no value or the sub-field is not defined. That, like a
    // definition whose own type is 0, is reported as empty below.
    int16_t fieldType = 0;
    ZTWString value;
    const LBArray2 *script = nullptr;
    int32_t list = 0;
    if (field == 'A') {
        fieldType = type->GetData().ftytyps;
        value = attribute->GetData().aflfldc;
        script = &type->GetFormula();
        // The main value counts as a list under three conditions: the attribute type has a menu
        // key, the article has a type, and this article type has the list flag set for the
        // attribute.
        list = type->GetData().ftymnukeys != 0 && articleType &&
                       (articleType->GetAttributeFlags(param.extraKey) & mfs::kListFlag) != 0
                   ? 1
                   : 0;
    } else if (const FieldDef *definition = mfs::SubFieldOf(*type, index)) {
        fieldType = definition->GetData().fdftyps;
        // The order of the entries follows the letters: index 0, the letter "K", is aflvf1c and
        // index 4, the letter "O", is aflvf5c. SubFieldOf has already ruled out -1 and unused
        // indexes.
        const ZTWString *const subValues[mfs::kSubFields] = {
            &attribute->GetData().aflvf1c, &attribute->GetData().aflvf2c, &attribute->GetData().aflvf3c,
            &attribute->GetData().aflvf4c, &attribute->GetData().aflvf5c};
        value = *subValues[index];
        script = &definition->GetFormula();
        list = definition->UsesMenuList();
    }
    if (fieldType == 0) {
        LogEmptyTag("GetDynArtField", 3);
        return VESKNGERR_PZH_EMPTY;
    }
    // Set before the script runs, because the conversion of the result works on param.fieldType.
    param.fieldType = fieldType;
    int32_t rc = 0;
    // A formula replaces the stored value altogether. If binding or execution fails, result stays
    // empty and the field does not fall back to the value stored in the attribute.
    if (script && script->GetCount() > 0) {
        BusinessFieldReader reader(factory, context.documentObject);
        FieldExecutor executor(context.documentObject, 'B', reader);
        ZTWString result;
        if (BindScriptContext(param, context.documentObject, executor) == 0 && executor.Execute(*script) == 0)
            ZTDiscard(executor.GetVariable(ZTWString(u"result"), result), "a script without result shows nothing");
        value = result;
        rc = PreparedFieldText::ConvertScriptResult(value, param.fieldType);
        // A script result is one finished text, so it must not be treated as a list when the field
        // is prepared.
        list = 0;
    }
    param.listFlag = list;
    param.text = value;
    return rc;
}

// Same start and same letters as GetDynArtField, but the result is a name. With data, "A" names
// the attribute and "K" to "O" its sub-fields. The letter "C" has no name of its own and ends as
// empty in both modes.
int32_t ModField::GetDynArtFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    mfs::AttributeStart start;
    if (const int32_t rc = mfs::StartAttributeGetter(context, start))
        return rc;
    const char field = param.field;
    const int32_t index = mfs::SubFieldIndex(field);
    // Kinds "g" and "h" ask for the alternative name. The number is passed to the name lookups
    // with data and picks the suffix text in the samples.
    const int32_t alternative = param.kind == 'g' || param.kind == 'h' ? 1 : 0;
    const AttributeType *type = start.catalogType->GetAttributeType(ftyKeyObj(param.extraKey));
    if (!start.data) {
        if (field == 'C') {
            LogEmptyTag("GetDynArtFieldName", 1);
            return VESKNGERR_PZH_EMPTY;
        }
        const ZTWString sample = mfs::TemplateSampleText(context, mark);
        if (!sample.IsEmpty()) {
            param.text = sample;
            return 0;
        }
        if (!type) {
            LogEmptyTag("GetDynArtFieldName", 3);
            return VESKNGERR_PZH_EMPTY;
        }
        ZTWString text = type->GetName(m_language, 0);
        // The suffix follows the attribute name directly, so for a sub-field it stands before the
        // underscore and the sub-field's name.
        text += GetTextById(alternative ? mfs::TxtAltFieldName : mfs::TxtFieldName);
        if (index >= 0) {
            if (index >= type->GetFieldDefCount()) {
                LogEmptyTag("GetDynArtFieldName", 2);
                return VESKNGERR_PZH_EMPTY;
            }
            text += u"_";
            text += type->GetFieldName(index, m_language, 0);
        }
        param.text = text;
        return 0;
    }

    Article *article = RequestArticle(param);
    if (!article) {
        LogEmptyTag("GetDynArtFieldName", 7);
        return VESKNGERR_PZH_EMPTY;
    }
    if (type)
        mfs::TakeUpdateFlags(*type, param);
    // The attribute is fetched merely to see that the article has it; its value plays no part in
    // the name.
    if (!type || !article->GetAttribute(param.extraKey) || !type->IsEnabled()) {
        LogEmptyTag("GetDynArtFieldName", 6);
        return VESKNGERR_PZH_EMPTY;
    }
    const int32_t language = GetVariantLanguage(context);
    if (field == 'A') {
        param.text = type->GetName(language, alternative);
        return 0;
    }
    if (index < 0) {
        LogEmptyTag("GetDynArtFieldName", 5);
        return VESKNGERR_PZH_EMPTY;
    }
    // With data the definition must really be defined, while the sample above only compares the
    // index with the count.
    if (!mfs::SubFieldOf(*type, index)) {
        LogEmptyTag("GetDynArtFieldName", 4);
        return VESKNGERR_PZH_EMPTY;
    }
    param.text = type->GetFieldName(index, language, alternative);
    return 0;
}
