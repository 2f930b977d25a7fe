// The price-group ("9") and image ("I", "i") fields: a field of the article's prices that share
// one amount, and a property value of an image.
#include "app/contracts/FieldContext.h"
#include "app/contracts/IModPict.h"
#include "app/core/ModPictPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/kvtData.h"
#include "host/values/records/PlhMark.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/ArtPriceGrpArr.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/ImagePropertyType.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/BusinessFieldReader.h"
#include "modules/fields/FieldContextTemplate.h"
#include "modules/fields/FieldExecutor.h"
#include "modules/fields/ModField.h"
#include "modules/fields/PreparedFieldText.h"
#include "modules/pictures/ZTPictCon2.h"

namespace mod_field_price_group {

// Only a definition of this type has its digits formatted as a price in GetPgrField.
constexpr int16_t kPriceFieldType = 6;

// The variable price field of a letter: "K" to "T" are 0 to 9, "0" to "9" are 10 to 19.
int32_t PriceFieldIndex(char16_t field) {
    // For example 'M' gives 2 and '3' gives 13. Any other letter gives -1, which GetPgrField turns
    // away before a definition is read.
    if (field >= u'K' && field <= u'T')
        return field - u'K';
    if (field >= u'0' && field <= u'9')
        return field - u'0' + 10;
    return -1;
}

// The definition of the index: the parent type's when it has one with a field type, else the
// type's own.
const FieldDef *PriceFieldDefinition(const ArticleType &type, int32_t index) {
    // An inherited definition without a field type does not hide the type's own one.
    if (const ArticleType *parent = type.GetParentType()) {
        const FieldDef *inherited = parent->GetPriceField(index);
        if (inherited && inherited->IsDefined())
            return inherited;
    }
    return type.GetPriceField(index);
}

} // namespace mod_field_price_group

namespace pg = mod_field_price_group;

// Finds the group of prices by its index in param, then takes one of two ways: a field that is the
// same for the whole group is passed to GetPrsField with one price number, while a variable field
// is read from each price of the group and joined into a list.
int32_t ModField::GetPgrField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    DataModelFactory *factory = Factory();
    Document *document = context.documentObject;
    Article *article =
        factory && document && param.articleKey
            ? ClientArticleMgr(factory).FindArticle(artKeyObj(param.articleKey, param.catalogVariantKey), 0)
            : nullptr;
    if (!article) {
        LogEmptyTag("GetPgrField", 1);
        return VESKNGERR_PZH_EMPTY;
    }
    // Filled only when the element is found, and then limits the groups to the price numbers that
    // element collects for the article. Without an element the null pointer sets no such limit.
    ZTKeyArr allowed;
    const Element *element =
        param.elementKey
            ? ClientElementMgr(factory).FindElement(proKeyObj(param.elementKey, param.catalogVariantKey), 0)
            : nullptr;
    if (element)
        if (const int32_t rc = element->CollectPriceNumbers(param.articleKey, allowed))
            return rc;
    ArtPriceGrpArr groups;
    if (const int32_t rc = article->GetPriceGroups(groups, element ? &allowed : nullptr))
        return rc;
    // The group is an index from 0: with 3 groups, 0 to 2 are accepted and 3 answers the empty
    // code.
    if (param.priceGroup < 0 || param.priceGroup >= groups.GetCount()) {
        LogEmptyTag("GetPgrField", 3);
        return VESKNGERR_PZH_EMPTY;
    }
    // The group's price numbers are in ascending order: the group keeps them sorted as they come.
    const ArtPriceGrp *group = groups.GetGroup(param.priceGroup);
    const char16_t field = static_cast<char16_t>(param.field);
    // Fields 'A', 'B' and 'C' are taken from the group's first number, which is the lowest; a
    // group of 2, 5 and 9 is shown as price 2. A group of one price needs no list, so all its
    // fields go this way too.
    if (group->numbers.GetCount() == 1 || field == u'A' || field == u'B' || field == u'C') {
        // GetPrsField reads the price number from param, so it has to be set before the call; it
        // stays changed for the caller.
        param.priceNumber = group->numbers.GetAt(0);
        return GetPrsField(mark, context, param);
    }
    const int32_t index = pg::PriceFieldIndex(field);
    const ArticleType *type = article->GetArticleType();
    // The index is held against the article type's own used count, also when the definition then
    // comes from the parent type.
    const FieldDef *definition =
        type && index >= 0 && index < type->GetPriceFieldUsedCount() ? pg::PriceFieldDefinition(*type, index) : nullptr;
    if (!definition || !definition->IsDefined() || !definition->IsEnabled()) {
        LogEmptyTag("GetPgrField", 2);
        return VESKNGERR_PZH_EMPTY;
    }
    DocTemplate *docTemplate = document->GetTemplate();
    const kvtKeyObj variantType = document->GetKvtKey();
    PriceTextSettings settings;
    ZTWString separator;
    if (docTemplate) {
        settings.decimal = docTemplate->GetDefinitionDpg(variantType);
        settings.thousands = docTemplate->GetDefinitionTpg(variantType);
        settings.zeroInteger = docTemplate->GetDefinitionVkg(variantType);
        settings.zeroFraction = docTemplate->GetDefinitionNkg(variantType);
        ZTDiscard(TemplateOfCode(*docTemplate, mark, variantType, nullptr, nullptr, &separator),
                  "only the separator is wanted");
    }
    // The defaults are set after the template was read, so they also serve a template whose
    // definitions are empty.
    if (settings.decimal.IsEmpty())
        settings.decimal = GetDefaultDbItemSeparator();
    if (separator.IsEmpty())
        separator = u", ";
    // Must be cleared, since the loop only appends to it.
    param.text.Empty();
    for (int32_t i = 0; i < group->numbers.GetCount(); ++i) {
        // A number without a price adds neither a value nor a separator.
        const Price *price = article->GetPrice(static_cast<int16_t>(group->numbers.GetAt(i)));
        if (!price)
            continue;
        ZTWString value = price->GetStoredFieldText(index);
        // Only digits are formatted. A price field that holds words, or a field of another type,
        // goes into the list as it is stored.
        if (definition->GetData().fdftyps == pg::kPriceFieldType && PreparedFieldText::IsDigitText(value)) {
            // Replaced before the formatting, so the zero price gets the same separators and
            // decimals setting as a real one.
            if (m_zeroPrice)
                value = u"000";
            value = PreparedFieldText::FormatPriceDigits(value, PricePart::Whole, settings, m_decimals);
        }
        if (i > 0)
            param.text.Append(separator);
        param.text.Append(value);
    }
    return 0;
}

// Takes the text from the first source that applies: for an image its type's script or the stored
// value, and without image and document the template's sample text or the property type's name.
// The tags 1 to 7 in the log tell which test gave up.
int32_t ModField::GetBldField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    int32_t result = 0;
    // Another field letter is logged but does not end the call; the code is kept in result while
    // the text is still looked up.
    if (param.field != '_') {
        LogEmptyTag("GetBldField", 1);
        result = VESKNGERR_PZH_EMPTY;
    }
    DataModelFactory *factory = Factory();
    Document *document = context.documentObject;
    DocTemplate *docTemplate = document && document->GetTemplate() ? document->GetTemplate() : context.docTemplate;
    const int32_t propertyKey = mark.iextkey;
    ImagePropertyType *type = nullptr;
    // Fills type through the captured reference and answers whether it can be used. Called only in
    // the branches that need it, so sample text is found without reading the types.
    const auto loadType = [&]() {
        type = nullptr;
        if (!factory)
            return false;
        ImageTypeMgr types(factory);
        // The types are read once per session, on first use.
        if (types.GetPropertyType(propertyKey, type) != 0 &&
            (types.LoadImageTypes() != 0 || types.GetPropertyType(propertyKey, type) != 0))
            return false;
        return type != nullptr;
    };
    // From here on each path returns, so the code after this block deals only with a placeholder
    // that has no image.
    if (param.imageKey) {
        ModPictPtr pictures;
        if (!pictures || !pictures->GetPictCon()) {
            LogEmptyTag("GetBldField", 2);
            return VESKNGERR_PZH_EMPTY;
        }
        if (!loadType()) {
            LogEmptyTag("GetBldField", 3);
            return VESKNGERR_PZH_EMPTY;
        }
        if (!type->GivesPlaceholderText()) {
            LogEmptyTag("GetBldField", 5);
            return VESKNGERR_PZH_EMPTY;
        }
        const bftData &row = type->GetData();
        // Bits 4 and 5 of the flags: 0x10 sets only the first, 0x30 sets both.
        param.updateFlags[0] = (row.bftflgi >> 4) & 1;
        param.updateFlags[1] = (row.bftflgi >> 5) & 1;
        param.fieldType = row.bfttyps;
        // A type with a script never shows the stored value, not even when the script fails.
        if (!row.bftppdc.IsEmpty()) {
            // The property type compiled its script when it was loaded; one that did not compile
            // runs nothing and gives the empty text.
            BusinessFieldReader reader(factory, document);
            // The executor is declared after the reader it is given, so it is destroyed first and
            // the reader outlives it.
            FieldExecutor executor(document, 'i', reader);
            ZTWString value;
            // The order matters: the context is bound, the script runs, and only then can its
            // variable "result" be read. The first failure skips the rest, and the empty text
            // still goes through the conversion.
            if (BindScriptContext(param, document, executor) != 0 || executor.Execute(type->GetValues()) != 0 ||
                executor.GetVariable(ZTWString(u"result"), value) != 0)
                value.Empty();
            param.text = value;
            // Uses the field type taken from the property type above, which therefore has to be
            // set before the script branch.
            return PreparedFieldText::ConvertScriptResult(param.text, param.fieldType);
        }
        // Bit 9, value 0x200. Set only for a stored value, as the script branch has returned by
        // now.
        param.listFlag = (row.bftflgi >> 9) & 1;
        // The value the image holds for the variant type shown.
        ZTWString value;
        if (pictures->GetPictCon()->GetTypeAttribute(param.imageKey, propertyKey,
                                                     FieldContextTemplate::VariantType(context, docTemplate).kvtkeyi,
                                                     value) != 0) {
            LogEmptyTag("GetBldField", 4);
            return VESKNGERR_PZH_EMPTY;
        }
        param.text = value;
        return result;
    }
    // In a document a missing image never shows a sample or a name: with a template at hand the
    // field is empty, without one the structure error is returned.
    if (document) {
        if (docTemplate) {
            LogEmptyTag("GetBldField", 7);
            return VESKNGERR_PZH_EMPTY;
        }
        return VESKNGERR_PLH_STRUCT;
    }
    if (const ZTWString own = GetTemplateSampleText(mark, context); !own.IsEmpty()) {
        param.text = own;
        return result;
    }
    if (!loadType()) {
        LogEmptyTag("GetBldField", 6);
        return VESKNGERR_PZH_EMPTY;
    }
    // The last resort in a template: the property type's name in the module's language stands for
    // the value.
    param.text = type->GetName(m_language);
    return result;
}
