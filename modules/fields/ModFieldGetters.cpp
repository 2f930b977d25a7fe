// The element, article and price getters: the value of a resolved field request read from the
// business objects of the session, a definition's script run over them, or the family's sample
// without a Document.
#include "app/contracts/FieldContext.h"
#include "app/ui/DocDbContext.h"
#include "datamodel/dvaData.h"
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
#include "managers/objects/GenericProperty.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/CatalogType.h"
#include "datamodel/pavData.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "datamodel/aezData.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "modules/fields/FieldDefFlags.h"
#include "modules/fields/BusinessFieldReader.h"
#include "modules/fields/FieldExecutor.h"
#include "modules/fields/FieldGetterTexts.h"
#include "modules/fields/FieldKinds.h"
#include "modules/fields/ModField.h"
#include "modules/fields/FieldContextTemplate.h"
#include "modules/fields/PreparedFieldText.h"

#include <string>
#include <vector>

namespace mod_field_getters {

// Turns a resolved placeholder request into text and puts it, with its type and flags, into
// FieldParam. The three getters share one shape: without a Document they answer with the
// template's text or a built-in sample, otherwise they look up the business object, branch on the
// field letter and fall back to the user-defined fields. The helpers below run a definition's
// script, or take the stored value, for all of them. A request with nothing to show is logged with
// a numbered tag and returns VESKNGERR_PZH_EMPTY, while codes from lookups that fail are mostly
// passed on as they are.
constexpr int16_t kPriceType = 6;

// A definition without a script has an empty formula array, so the line count alone decides
// between script and stored text.
bool HasScript(const FieldDef &definition) {
    return definition.GetFormula().GetCount() > 0;
}

// The script's "result" over the request's keys.
int32_t RunFormula(ModField &fields, Document *document, char kind, const LBArray2 &formula, const FieldParam &param,
                   ZTWString &result) {
    // The reader is declared before the executor that refers to it, so it is destroyed after it.
    BusinessFieldReader reader(fields.GetSessionFactory(), document);
    FieldExecutor executor(document, kind, reader);
    // Binding has to come before the run, because it hands the request's keys to the executor. The
    // first step that fails ends the run, and the callers then empty the result themselves.
    if (const int32_t rc = fields.BindScriptContext(param, document, executor))
        return rc;
    if (const int32_t rc = executor.Execute(formula))
        return rc;
    return executor.GetVariable(ZTWString(u"result"), result);
}

// Same run as RunFormula, with the formula taken from a field definition; property types bring
// their own formula and call RunFormula directly.
int32_t RunScript(ModField &fields, Document *document, char kind, const FieldDef &definition, const FieldParam &param,
                  ZTWString &result) {
    return RunFormula(fields, document, kind, definition.GetFormula(), param, result);
}

// The script's result as the field's text, converted for the field's type; a run that fails
// leaves the text empty and is no error of the field.
int32_t ScriptText(ModField &fields, Document *document, char kind, const FieldDef &definition, FieldParam &param) {
    ZTWString result;
    // The script's return code stops here. The result is emptied because a failed run could leave
    // something in it.
    if (RunScript(fields, document, kind, definition, param, result))
        result.Empty();
    param.text = result;
    // The conversion goes by param.fieldType, so the caller must set the type first. Its return
    // code, unlike the script's, does reach the caller.
    return PreparedFieldText::ConvertScriptResult(param.text, param.fieldType);
}

// A user field's text: its definition's flags and type, then the stored text or, for a field with
// a script, the script's result (empty when the script fails).
int32_t UserFieldText(ModField &fields, Document *document, char kind, const FieldDef &definition,
                      const ZTWString &stored, FieldParam &param) {
    // Flags and type are set before the branch, so they hold for stored and scripted fields alike,
    // and the script is bound to a request that already carries them.
    FieldDefFlags::Take(definition, param);
    param.fieldType = definition.GetData().fdftyps;
    param.listFlag = definition.UsesMenuList();
    if (!HasScript(definition)) {
        param.text = stored;
        return 0;
    }
    return ScriptText(fields, document, kind, definition, param);
}

// Text and type are copied even when the sample reports an error; the caller logs the sample's tag
// beforehand.
int32_t TakeSample(const FieldSample &sample, FieldParam &param) {
    param.text = sample.text;
    param.fieldType = sample.fieldType;
    return sample.rc;
}

// A property value with its type's flags and field type: the type's script result (kind of the
// family) converted for the type, else the value with the list flag.
int32_t TakeProperty(ModField &fields, Document *document, char kind, const GenericPropertyType &type,
                     const GenericProperty &value, FieldParam &param) {
    // Bits 4 and 5 of the type's flags become the two update flags: 0x10 gives 1 and 0, 0x20 gives
    // 0 and 1, 0x30 gives 1 and 1.
    param.updateFlags[0] = (type.GetData().ptyflgi >> 4) & 1;
    param.updateFlags[1] = (type.GetData().ptyflgi >> 5) & 1;
    param.fieldType = type.GetData().ptytyps;
    if (type.GetFormula().GetCount() == 0) {
        // The list flag is set only for a stored value; with a script it stays as the request
        // brought it.
        param.listFlag = type.HasMenuAndFlag512();
        param.text = value.GetValue();
        return 0;
    }
    ZTWString result;
    // A failing script gives an empty text, as in ScriptText, and the conversion still runs on it.
    if (RunFormula(fields, document, kind, type.GetFormula(), param, result))
        result.Empty();
    param.text = result;
    return PreparedFieldText::ConvertScriptResult(param.text, param.fieldType);
}

// Copies the keys in their order and passes them through DropLeadingZero, so the counts taken from
// the result later are those after the drop.
std::vector<int32_t> Numbers(const ZTKeyArr &keys) {
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        numbers.push_back(keys.GetAt(i));
    FieldGetterTexts::DropLeadingZero(numbers);
    return numbers;
}

} // namespace mod_field_getters

using namespace mod_field_getters;

// Purely diagnostic: it returns nothing and changes neither request nor context, so a getter can
// call it just before returning its error code.
void ModField::LogDebugDump(const FieldDumpRecord &record, const PlhMark &mark, const FieldContext &context) const {
    // Tested first so that a normal run doesn't pay for reading slugs and building lines.
    if (!IsPlaceholderTracing())
        return;
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    // Whatever the context can't supply keeps the value FieldDumpPlace starts with, so each part
    // below is filled only when its source exists.
    FieldDumpPlace place;
    place.componentKey = context._aKomKeyObj.komkeyi;
    place.componentVariantKey = context._aKomKeyObj.komkavkeyi;
    place.elementKey = context._aProKeyObj.prokeyi;
    place.elementVariantKey = context._aProKeyObj.prokavkeyi;
    if (context.documentObject) {
        place.variantFileKavKey = context.documentObject->GetVariantKavKeyValue();
        place.contentKavKey = context.documentObject->GetKavKeyValue();
    }
    // The slug is read as it is, whether or not it names the Document.
    dokKeyObj dokKey;
    dvaKeyObj dvaKey;
    dvfKeyObj dvfKey;
    // The three slug reads are independent of each other; a key is copied only when its own read
    // reports success.
    if (ReadDocKeyFromDokSlug(context.document, dokKey)) {
        place.slugDokKey = dokKey.dokkeyi;
        place.slugKavKey = dokKey.dokkavkeyi;
    }
    if (ReadDvaKeyFromDokSlug(context.document, dvaKey))
        place.slugDvaKey = dvaKey.dvakeyi;
    if (ReadDvfKeyFromDokSlug(context.document, dvfKey))
        place.slugDvfKey = dvfKey.dvfkeyi;
    for (const std::string &line : FieldGetterTexts::DebugDump(record, mark, place))
        ZTDiscard(handler->WriteLogA(ZTString(line.c_str())),
                  "the dump is a diagnostic; the code is returned either way");
}

// Looks up a placeholder's template text by field, code, field type key and variant type. Prefix,
// postfix and separator are optional outputs, and callers pass nullptr for those they don't need.
ZTWString ModField::TemplateOfCode(const DocTemplate &docTemplate, const PlhMark &mark, const kvtKeyObj &variantType,
                                   ZTWString *prefix, ZTWString *postfix, ZTWString *separator, char kind) {
    // A kind of 0 means the mark's own type; another value replaces it before the code is worked
    // out.
    const char code = ToCodeKind(kind ? kind : mark.plhtype, mark.plhfield);
    // The detour through unsigned char matters where char is signed: a byte 0xE4 becomes 0x00E4,
    // while a direct cast would extend the sign and give 0xFFE4.
    return docTemplate.GetPlaceholderTemplate(static_cast<char16_t>(static_cast<unsigned char>(mark.plhfield)),
                                              static_cast<char16_t>(static_cast<unsigned char>(code)),
                                              mark.GetFieldTypeKey(), variantType, prefix, postfix, separator);
}

// An empty result means there is no sample text, whether the template is absent, not flagged as
// loaded or without an entry; the callers then try their next source.
ZTWString ModField::GetTemplateSampleText(const PlhMark &mark, const FieldContext &context) const {
    const DocTemplate *docTemplate = context.docTemplate;
    if (!docTemplate || !docTemplate->GetLoadFlag())
        return ZTWString();
    // A mark of type '8' is looked up as type '2'; the 0 leaves every other mark with its own
    // type.
    return TemplateOfCode(*docTemplate, mark, docTemplate->GetKvtKey(), nullptr, nullptr, nullptr,
                          mark.plhtype == '8' ? '2' : 0);
}

// Only field '_' has a property type; for other fields the pointer is null and the result 0. A 0
// for '_' has to come with a type, since the getters later dereference it without a test.
int32_t ModField::FieldPropertyType(const char *getter, const FieldContext &context, const FieldParam &param,
                                    const GenericPropertyType *&propertyType) const {
    propertyType = nullptr;
    if (static_cast<char16_t>(param.field) != u'_')
        return 0;
    const int32_t rc = FieldContextTemplate::PropertyType(context, param, propertyType);
    // Only the empty result is logged here; other codes go back to the getter unlogged.
    if (rc == VESKNGERR_PZH_EMPTY)
        LogEmptyTag(getter, 1);
    return rc;
}

// Tries the template's text first, then the property type's name in the current language. False
// tells the getter to use its built-in sample, which then overwrites the text emptied here.
bool ModField::TakeTemplateSample(const PlhMark &mark, const FieldContext &context,
                                  const GenericPropertyType *propertyType, FieldParam &param) const {
    param.text = GetTemplateSampleText(mark, context);
    if (!param.text.IsEmpty())
        return true;
    if (!propertyType)
        return false;
    param.text = propertyType->GetTranslatedName(m_language);
    return true;
}

// Resolves the property type before anything else, because both the sample and the real value of
// field '_' need it.
int32_t ModField::GetProField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const char16_t field = static_cast<char16_t>(param.field);
    const GenericPropertyType *propertyType = nullptr;
    if (const int32_t rc = FieldPropertyType("GetProField", context, param, propertyType))
        return rc;
    // Both ways out of this block return, so the code below can use the Document without testing
    // it.
    if (!context.documentObject) {
        if (TakeTemplateSample(mark, context, propertyType, param))
            return 0;
        const FieldSample sample = FieldGetterTexts::ElementSample(static_cast<char16_t>(param.kind), field);
        if (sample.rc)
            LogEmptyTag("GetProField", sample.tag);
        return TakeSample(sample, param);
    }
    Element *element = RequestElement(param);
    const ElementType *type = element ? element->GetElementType() : nullptr;
    // An element without a type is accepted if it is composite or of kind two. That is why type is
    // tested again before each use below.
    if (!element || (!type && !element->IsComposite() && !element->IsKindTwo())) {
        LogEmptyTag("GetProField", 6);
        return VESKNGERR_PZH_EMPTY;
    }
    // The letters named here are finished inside their case; any other letter leaves through
    // default and is tried as a user field.
    switch (field) {
    case u'C': {
        param.text = element->GetData().probezc;
        param.updateFlags[0] = 0;
        param.updateFlags[1] = 0;
        FieldDef definition(nullptr);
        // The flags cleared above stand unless the type has a definition for this column. A
        // script's result then replaces the stored text as it is, without the conversion
        // ScriptText makes, and param.fieldType isn't touched.
        if (type && type->FindOtherFieldDef(ZTWString(u"probezc"), definition)) {
            FieldDefFlags::Take(definition, param);
            if (HasScript(definition)) {
                ZTWString result;
                if (RunScript(*this, context.documentObject, '0', definition, param, result))
                    result.Empty();
                param.text = result;
            }
        }
        return 0;
    }
    case u'D':
    case u'E': {
        ZTKeyArr firstKeys, secondKeys;
        if (const int32_t rc = element->GetLinkKeys(context.documentObject->GetPaginationKey(), firstKeys, secondKeys))
            return rc;
        const std::vector<int32_t> first = Numbers(firstKeys);
        const std::vector<int32_t> second = Numbers(secondKeys);
        const DocTemplate *docTemplate = FieldContextTemplate::Of(context);
        const kvtKeyObj variantType = context.documentObject->GetKvtKey();
        ZTWString fieldSeparator, enumeration, range, pair;
        // Without a template all four texts stay empty, and the helpers below receive them that
        // way.
        if (docTemplate) {
            // Called only for the separator; the returned template text is not used.
            docTemplate->GetPlaceholderTemplate(field, u'0', 0, variantType, nullptr, nullptr, &fieldSeparator);
            enumeration = docTemplate->GetDefinitionGra(variantType);
            range = docTemplate->GetDefinitionGrr(variantType);
            pair = docTemplate->GetDefinitionGrz(variantType);
        }
        // The separator depends on the number of references in both lists together, so it is
        // chosen after both have been through Numbers.
        const ZTWString separator =
            FieldGetterTexts::ReferenceSeparator(fieldSeparator, enumeration, first.size() + second.size());
        // Fields D and E differ only in this step: E also uses the range and pair texts to join
        // its references.
        param.text = field == u'D' ? FieldGetterTexts::SingleReferences(first, second, separator)
                                   : FieldGetterTexts::RangeReferences(first, second, separator, range, pair);
        return 0;
    }
    case u'F':
        // The raster size alone decides the planned size; the page's measures take no part.
        param.text = ZTWStringFromInt(static_cast<int32_t>(element->GetRasterArea(0, 0) + 0.5));
        // The cast truncates, so the 0.5 added before it rounds to the nearest whole number: 1.4
        // gives 1 and 1.5 gives 2.
        return 0;
    case u'_': {
        const GenericProperty *value = element->FindProperty(param.extraKey);
        if (!value) {
            LogEmptyTag("GetProField", 4);
            return VESKNGERR_PZH_EMPTY;
        }
        return TakeProperty(*this, context.documentObject, '0', *propertyType, *value, param);
    }
    default:
        break;
    }
    // Letters K to T give 0 to 9. The subtraction is done in int, so J gives -1 and U gives 10,
    // and both fail the range test.
    const int32_t index = field - u'K';
    const FieldDef *definition = type && index >= 0 && index < 10 ? type->GetElementField(index) : nullptr;
    if (!definition || !definition->IsDefined() || !definition->IsEnabled()) {
        LogEmptyTag("GetProField", 5);
        return VESKNGERR_PZH_EMPTY;
    }
    return UserFieldText(*this, context.documentObject, '0', *definition, element->GetFreeFieldText(index, 1), param);
}

// Finds the article, and the element and assignment if the request names an element, then serves
// four groups of letters: the columns A to C, the order D, the price lists '!' to '*' and the user
// fields K to T.
int32_t ModField::GetArtField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const char16_t field = static_cast<char16_t>(param.field);
    if (!context.documentObject) {
        param.text = GetTemplateSampleText(mark, context);
        if (!param.text.IsEmpty())
            return 0;
        const FieldSample sample = FieldGetterTexts::ArticleSample(field, m_articleOrderStartsWith);
        if (sample.rc)
            LogEmptyTag("GetArtField", sample.tag);
        return TakeSample(sample, param);
    }
    DataModelFactory *factory = Factory();
    Article *article = RequestArticle(param);
    // The template is required here because the price list below dereferences it without a test.
    if (!article || !context.documentObject->GetTemplate()) {
        LogEmptyTag("GetArtField", 4);
        // Article and template missing give the same return code; the record keeps the two cases
        // apart in the dump.
        FieldDumpRecord record;
        record.articleKey = param.articleKey;
        record.variantKey = param.catalogVariantKey;
        record.articleFound = article != nullptr;
        record.templateFound = context.documentObject->GetTemplate() != nullptr;
        LogDebugDump(record, mark, context);
        return VESKNGERR_PZH_EMPTY;
    }
    const ArticleType *type = article->GetArticleType();
    // The element is optional. It stays null when the request has no element key or the key isn't
    // found, and each branch below copes with that in its own way.
    Element *element =
        param.elementKey
            ? ClientElementMgr(factory).FindElement(proKeyObj(param.elementKey, param.catalogVariantKey), 0)
            : nullptr;
    const ArticleAssignment *assignment = element ? element->FindArticleAssignment(param.articleKey) : nullptr;
    if (field == u'A' || field == u'B' || field == u'C') {
        // Column name and text must be chosen by the same letter, since the name finds the
        // definition whose script may replace that text.
        const char16_t *column = field == u'A' ? u"artanrc" : field == u'B' ? u"artbnrc" : u"artbezc";
        ZTWString text = field == u'A'   ? article->GetData().artanrc
                         : field == u'B' ? article->GetData().artbnrc
                                         : article->GetData().artbezc;
        param.updateFlags[0] = 0;
        param.updateFlags[1] = 0;
        FieldDef definition(nullptr);
        if (type && type->FindOtherFieldDef(ZTWString(column), definition)) {
            FieldDefFlags::Take(definition, param);
            // The script writes straight into text, so a success replaces the column's value and a
            // failure empties it.
            if (HasScript(definition) && RunScript(*this, context.documentObject, '3', definition, param, text))
                text.Empty();
        }
        if (field == u'B') {
            ZTWString prefix, postfix, variantPrefix, variantPostfix;
            // An assignment supplies its own prefix and postfix. If the element is there but lacks
            // the assignment, both stay empty; only without an element are the Document's texts
            // asked for.
            if (assignment) {
                prefix = assignment->GetData().aezbprc;
                postfix = assignment->GetData().aezbpoc;
            } else if (!element) {
                // The document's elements holding the article agree on them, or give none.
                if (const int32_t rc = context.documentObject->GetArticleAssignmentTexts(
                        artKeyObj(param.articleKey, param.catalogVariantKey), prefix, postfix))
                    return rc;
            }
            if (const CatalogVariant *variant = context.documentObject->GetKavCatalogVariant()) {
                variantPrefix = variant->GetData().kavbprc;
                variantPostfix = variant->GetData().kavbpoc;
            }
            // Done after the script, so prefixes and postfixes also go around a scripted order
            // number.
            text = FieldGetterTexts::OrderNumber(text, prefix, postfix, variantPrefix, variantPostfix,
                                                 m_concatOrderPrePostfix != 0);
        }
        param.text = text;
        return 0;
    }
    if (field == u'D') {
        // An assignment the element's cache lacks is read from the database.
        aezData row;
        // Without an element the assignment is null too, so this path then relies on the request's
        // keys alone.
        if (assignment)
            row = assignment->GetData();
        else if (const int32_t rc = ClientAezMgr(factory).LoadByKey(
                     aezKeyObj(param.elementKey, param.catalogVariantKey, param.articleKey), row))
            return rc;
        // No row: the element does not hold the article.
        if (row.aezartkeyi != param.articleKey || row.aezprokeyi != param.elementKey) {
            LogEmptyTag("GetArtField", 3);
            return VESKNGERR_PZH_EMPTY;
        }
        param.text = FieldGetterTexts::ArticleOrder(row.aeznums, m_articleOrderStartsWith);
        return 0;
    }
    // These are ten consecutive characters, giving index 0 to 9; '#', for example, is price field
    // 2.
    if (field >= u'!' && field <= u'*') {
        // The values of one price field over the article's prices, as the element lists them.
        const int32_t index = field - u'!';
        const FieldDef *definition = type ? type->GetPriceField(index) : nullptr;
        // The null test on element has to stand before HasArticle. An article the element doesn't
        // hold counts as empty, even if it has prices of its own.
        if (!definition || !definition->IsDefined() || !definition->IsEnabled() || !element ||
            !element->HasArticle(artKeyObj(param.articleKey, param.catalogVariantKey))) {
            LogEmptyTag("GetArtField", 3);
            return VESKNGERR_PZH_EMPTY;
        }
        // One value per price of the article that the element shows, else per price it has.
        ZTKeyArr numbers;
        if (const int32_t rc = element->CollectPriceNumbers(param.articleKey, numbers))
            return rc;
        if (numbers.GetCount() == 0)
            if (const int32_t rc = article->GetPriceNumbers(numbers))
                return rc;
        std::vector<ZTWString> values;
        for (int32_t i = 0; i < numbers.GetCount(); ++i) {
            // A number without a price is skipped and leaves no separator behind. An empty value
            // of an existing price is kept: "1", "" and "3" become "1, , 3" with the default
            // separator.
            if (const Price *price = article->GetPrice(static_cast<int16_t>(numbers.GetAt(i)))) {
                ZTWString value;
                price->GetFieldText(index, value, 0);
                values.push_back(value);
            }
        }
        ZTWString separator;
        // Only the separator output is wanted; if the template gives none, the default below
        // applies.
        TemplateOfCode(*context.documentObject->GetTemplate(), mark, context.documentObject->GetKvtKey(), nullptr,
                       nullptr, &separator);
        if (separator.IsEmpty())
            separator = u", ";
        ZTWString text;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                text += separator;
            text += values[i];
        }
        FieldDefFlags::Take(*definition, param);
        param.text = text;
        return 0;
    }
    // K to T again give 0 to 9, this time for the article type's fields; without a type no
    // definition is found and the request ends as empty.
    const int32_t index = field - u'K';
    const FieldDef *definition = type && index >= 0 && index < 10 ? type->GetArticleField(index) : nullptr;
    if (!definition || !definition->IsDefined() || !definition->IsEnabled()) {
        LogEmptyTag("GetArtField", 3);
        return VESKNGERR_PZH_EMPTY;
    }
    return UserFieldText(*this, context.documentObject, '3', *definition, article->GetFieldText(index, 1), param);
}

// Needs both an article and a price number. After the element's restriction on prices it serves A
// to E from the price itself, '_' from its properties and other letters from the type's price
// fields.
int32_t ModField::GetPrsField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const char16_t field = static_cast<char16_t>(param.field);
    const GenericPropertyType *propertyType = nullptr;
    if (const int32_t rc = FieldPropertyType("GetPrsField", context, param, propertyType))
        return rc;
    if (!context.documentObject) {
        if (TakeTemplateSample(mark, context, propertyType, param))
            return 0;
        ZTWString fractionZero;
        // The price sample takes this text from the template's own variant type; without a
        // template it is empty.
        if (context.docTemplate)
            fractionZero = context.docTemplate->GetDefinitionNkg(context.docTemplate->GetKvtKey());
        const FieldSample sample = FieldGetterTexts::PriceSample(field, fractionZero);
        if (sample.rc)
            LogEmptyTag("GetPrsField", sample.tag);
        return TakeSample(sample, param);
    }
    DataModelFactory *factory = Factory();
    Article *article = RequestArticle(param);
    const Price *price = article ? article->GetPrice(static_cast<int16_t>(param.priceNumber)) : nullptr;
    if (!price || !context.documentObject->GetTemplate()) {
        LogEmptyTag("GetPrsField", 6);
        // The record is marked as a price request and says which of article, price and template
        // was found, as all three lead to the same return code.
        FieldDumpRecord record;
        record.price = true;
        record.articleKey = param.articleKey;
        record.variantKey = param.catalogVariantKey;
        record.priceNumber = param.priceNumber;
        record.articleFound = article != nullptr;
        record.priceFound = price != nullptr;
        record.templateFound = context.documentObject->GetTemplate() != nullptr;
        LogDebugDump(record, mark, context);
        return VESKNGERR_PZH_EMPTY;
    }
    // The element can narrow the article's prices: with 1 and 3 collected, price 2 is empty. With
    // no element, a failed collection or an empty list, every price of the article passes.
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
        // This getter gives A to E the same text; it doesn't tell the letters apart. The zero
        // price setting replaces the stored value.
        param.text = m_zeroPrice ? ZTWString(u"000") : price->GetData().prsprsc;
        // Set before the script branch, because ScriptText converts the result by this type.
        param.fieldType = kPriceType;
        param.updateFlags[0] = 0;
        param.updateFlags[1] = 0;
        FieldDef definition(nullptr);
        if (type && type->FindOtherFieldDef(ZTWString(u"prsprsc"), definition)) {
            FieldDefFlags::Take(definition, param);
            // A script's result takes the place of the text set above, including the "000" of the
            // zero price setting.
            if (HasScript(definition))
                return ScriptText(*this, context.documentObject, '4', definition, param);
        }
        return 0;
    }
    if (field == u'_') {
        const GenericProperty *value = price->FindProperty(ptyKeyObj(param.extraKey));
        if (!value) {
            LogEmptyTag("GetPrsField", 4);
            return VESKNGERR_PZH_EMPTY;
        }
        return TakeProperty(*this, context.documentObject, '4', *propertyType, *value, param);
    }
    // One price field can be reached by several letters, for the whole value or a part of it. The
    // index is checked against 0 to 19 before use.
    const PriceFieldLetter letter = FieldGetterTexts::PriceLetter(field);
    const FieldDef *definition =
        type && letter.index >= 0 && letter.index < 20 ? type->GetPriceField(letter.index) : nullptr;
    // A letter for a part of the value is valid only if the field is of the price type; the whole
    // value may be of any type.
    if (!definition || !definition->IsDefined() || !definition->IsEnabled() ||
        (letter.part != PricePart::Whole && definition->GetData().fdftyps != kPriceType)) {
        LogEmptyTag("GetPrsField", 5);
        return VESKNGERR_PZH_EMPTY;
    }
    // The part is only checked above, not cut out here: the complete stored text, or the script's
    // result, goes into param.text.
    return UserFieldText(*this, context.documentObject, '4', *definition, price->GetStoredFieldText(letter.index),
                         param);
}
