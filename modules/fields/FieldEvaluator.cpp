/*
 * Produces the display text of one column of an element, article, price, attribute, document or
 * catalogue variant row. The ByKey methods find the object through a client manager and pass it to
 * the matching Get...Field method, which picks a formula script, a looked-up name or the stored
 * text. Scripts run through RunScript only when m_scripts is set, and amounts pass through the
 * delimiters of the document's template. An object that is not found gives an empty text, not an
 * error. The free functions at the end wrap the evaluator for callers that work with function
 * pointers, building a new one for each call.
 */
#include "modules/fields/FieldEvaluator.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/container/LBArray2.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/PositionNumbers.h"
#include "managers/objects/Price.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DataModelAccess.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/BusinessFieldReader.h"
#include "modules/fields/FieldExecutor.h"
#include "modules/fields/PreparedFieldText.h"

namespace field_evaluator {

// Texts of this field type are whole hundredths: AmountOf turns 1250 into 12,50 when the decimal
// delimiter is a comma.
constexpr int16_t kAmountType = 6;
constexpr int16_t kPageElement = 2;
constexpr int16_t kGroupElement = 1;

// Columns of the element row.
constexpr int32_t kProType = 3;
constexpr int32_t kProRaster = 5;
constexpr int32_t kProArticle = 6;
constexpr int32_t kProName = 11;
constexpr int32_t kProInfo = 13;
constexpr int32_t kProPositionNumber = 18;
constexpr int32_t kProOrder = 20;
// A user field's definition index is its column minus the first user column, here 27 to 36 for
// indexes 0 to 9. The other First and Last pairs of the element, article, price and attribute rows
// work the same way, so each range must stay contiguous and in the order of the definitions.
constexpr int32_t kProFirstUserField = 27;
constexpr int32_t kProLastUserField = 36;
constexpr int32_t kProCheckNumber = 39;
constexpr int32_t kProVariantFlag = 54;
constexpr int32_t kProReferences = 55;
// Columns of the article, price and attribute rows.
constexpr int32_t kArtType = 4;
constexpr int32_t kArtDepartment = 5;
constexpr int32_t kArtName = 7;
constexpr int32_t kArtNumber = 9;
constexpr int32_t kArtOrderNumber = 10;
constexpr int32_t kArtFirstUserField = 13;
constexpr int32_t kArtLastUserField = 22;
constexpr int32_t kPrsPrice = 4;
constexpr int32_t kPrsFirstUserField = 5;
constexpr int32_t kPrsLastUserField = 24;
constexpr int32_t kAflType = 2;
constexpr int32_t kAflValue = 3;
constexpr int32_t kAflFirstUserField = 7;
constexpr int32_t kAflLastUserField = 11;
constexpr int32_t kDokFirstField = 14;
constexpr int32_t kDokLastField = 23;
constexpr int32_t kKavFirstField = 10;
constexpr int32_t kKavLastField = 19;

// The element columns' own texts of the messages.
enum : int32_t {
    TxtPageElement = 0x50012,
    TxtGroupElement = 0x505B4,
    TxtForAllBrands = 0x505B5,
    TxtForBrand = 0x505B6,
    TxtYes = 0x505B7,
    TxtNo = 0x505B8,
};

bool IsDigits(const ZTWString &text) {
    return PreparedFieldText::IsDigitText(text);
}

ZTWString Or(const ZTWString &text, const ZTWString &fallback) {
    return text.IsEmpty() ? fallback : text;
}

// The class id is checked before the cast, so a null object or one of another class gives null,
// and the evaluator then works without a document.
Document *DocumentOf(ZTObject *object) {
    return object && object->GetClassId() == Document::kClassId ? static_cast<Document *>(object) : nullptr;
}

} // namespace field_evaluator

namespace fe = field_evaluator;

FieldEvaluator::FieldEvaluator(Document *document, int32_t language, int32_t scripts)
    : m_document(document), m_language(language), m_scripts(scripts) {}

FieldEvaluator::FieldEvaluator(Document *document, int32_t scripts) : FieldEvaluator(document, 0, scripts) {}

// Prefers the document's own factory, so that lookups reach the same data model as the document.
// Without a document, or with a factory of another class, the general one is used. The lookups
// test the result for null before they build a manager on it.
DataModelFactory *FieldEvaluator::Factory() const {
    ZTUnknown *own = m_document ? m_document->GetFactory() : nullptr;
    if (own && own->GetClassId() == DataModelFactory::kClassId)
        return static_cast<DataModelFactory *>(own);
    return GetDataModelFactory();
}

// Both outputs are set on every path. Without a template there is no thousands delimiter and the
// decimal one is the default; with a template, an empty decimal entry also falls back to the
// default, while an empty thousands entry stays empty and turns grouping off.
void FieldEvaluator::PriceDelimiters(ZTWString &thousands, ZTWString &decimal) const {
    thousands.Empty();
    decimal = m_defaultDelimiter;
    DocTemplate *docTemplate = m_document ? m_document->GetTemplate() : nullptr;
    if (!docTemplate)
        return;
    thousands = docTemplate->GetDefinitionTpg(m_document->GetKvtKey());
    decimal = fe::Or(docTemplate->GetDefinitionDpg(m_document->GetKvtKey()), m_defaultDelimiter);
}

// Works like PriceDelimiters but reads the template's other pair of entries. RunScript hands these
// to the executor, whereas finished amounts are formatted with the price pair.
void FieldEvaluator::NumberDelimiters(ZTWString &thousands, ZTWString &decimal) const {
    thousands.Empty();
    decimal = m_defaultDelimiter;
    DocTemplate *docTemplate = m_document ? m_document->GetTemplate() : nullptr;
    if (!docTemplate)
        return;
    thousands = docTemplate->GetDefinitionTpn(m_document->GetKvtKey());
    decimal = fe::Or(docTemplate->GetDefinitionDpn(m_document->GetKvtKey()), m_defaultDelimiter);
}

// Takes the text as a whole number of hundredths, so the last two digits always become the
// fraction. A text that is not all digits, such as one that already holds a delimiter, is returned
// unchanged.
ZTWString FieldEvaluator::FormatAmount(const ZTWString &text, const ZTWString &thousands, const ZTWString &decimal) {
    if (!fe::IsDigits(text))
        return text;
    ZTWString digits = text;
    // Padding to two digits makes the split position valid for short input: 5 becomes 05 and is
    // written as 0,05 with a comma.
    while (digits.GetLength() < 2)
        digits.Insert(ZTWString(u"0"), 0);
    const int32_t split = digits.GetLength() - 2;
    ZTWString integer = split > 0 ? digits.Mid(0, split) : ZTWString(u"0");
    // Leading zeros of the integer part carry no value.
    while (integer.GetLength() > 1 && integer.GetAt(0) == u'0')
        integer.Delete(0, 1);
    ZTWString out;
    if (!thousands.IsEmpty() && integer.GetLength() > 3) {
        // The head is the length of the incomplete first group. For 1234567 the integer part is
        // 12345 and the head is 2, so a delimiter goes in front of index 2 and, with point and
        // comma, the text is 12.345,67. With head 0 the test on i keeps a delimiter from leading
        // the number.
        const int32_t head = integer.GetLength() % 3;
        for (int32_t i = 0; i < integer.GetLength(); ++i) {
            if (i > 0 && (i - head) % 3 == 0)
                out.Append(thousands);
            out.AppendChar(integer.GetAt(i));
        }
    } else {
        out = integer;
    }
    out.Append(decimal);
    out.Append(digits.Mid(split));
    return out;
}

// Leaves a text of any other field type as it is, so callers can pass their text through without
// checking the type first.
ZTWString FieldEvaluator::AmountOf(const ZTWString &text, int32_t fieldType) const {
    if (fieldType != fe::kAmountType)
        return text;
    ZTWString thousands, decimal;
    PriceDelimiters(thousands, decimal);
    return FormatAmount(text, thousands, decimal);
}

// Both conditions must hold: the evaluator was built with scripts on, and the formula has at least
// one entry. Otherwise the callers fall back to the stored text.
bool FieldEvaluator::RunsScript(const LBArray2 &formula) const {
    return m_scripts != 0 && formula.GetCount() > 0;
}

// Runs a formula in a fresh executor and returns what the script left in its variable "result".
// The pointers that are not null select the context, and kind must fit them: '0' goes with an
// element, '3' with an article, '4' with a price and 'B' with an attribute.
ZTWString FieldEvaluator::RunScript(const LBArray2 &formula, char kind, const proKeyObj &element,
                                    const artKeyObj *article, const prsKeyObj *price,
                                    const ftyKeyObj *attributeType) const {
    BusinessFieldReader reader(Factory(), m_document);
    FieldExecutor executor(m_document, kind, reader);
    // The order of the tests matters. Attribute and price calls also pass an article key, so
    // testing the article first would run their scripts in the article context.
    if (attributeType && article)
        executor.SetAttributeContext(element, *article, *attributeType);
    else if (price)
        executor.SetPriceContext(element, *price);
    else if (article)
        executor.SetArticleContext(element, *article);
    else
        executor.SetElementContext(element);
    ZTWString thousands;
    NumberDelimiters(thousands, executor.decimalSeparator);
    executor.groupSeparator = thousands;
    ZTWString result;
    // A script that fails and one that never sets the variable both end as an empty text; the
    // error code is not passed on.
    if (executor.Execute(formula) != 0 || executor.GetVariable(ZTWString(u"result"), result) != 0)
        return ZTWString();
    return result;
}

// Serves only columns 14 to 23 and needs a document, because the catalogue document is looked up
// through it. Any other column gives an empty text.
ZTWString FieldEvaluator::GetDocumentField(const dokKeyObj &key, int32_t column) {
    if (!m_document || column < fe::kDokFirstField || column > fe::kDokLastField)
        return ZTWString();
    const CatalogDocument *document = m_document->FindCatalogDocument(key);
    return document ? document->GetData().GetWText(column) : ZTWString();
}

// Limited to columns 10 to 19. Unlike GetDocumentField it can work without a document, since the
// general factory can supply the variant.
ZTWString FieldEvaluator::GetCatalogVariantField(const kavKeyObj &key, int32_t column) {
    if (column < fe::kKavFirstField || column > fe::kKavLastField)
        return ZTWString();
    DataModelFactory *factory = Factory();
    const CatalogVariant *variant = factory ? ClientCatalogMgr(factory).FindCatalogVariant(key) : nullptr;
    return variant ? variant->GetData().GetWText(column) : ZTWString();
}

// The attribute key also holds the article and variant keys, so the article is found first and the
// attribute is then taken from it by its type key.
ZTWString FieldEvaluator::GetAttributeFieldByKey(int32_t elementKey, const aflKeyObj &key, int32_t column) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return ZTWString();
    const artKeyObj articleKey(key.aflartkeyi, key.aflkavkeyi);
    Article *article = ClientArticleMgr(factory).FindArticle(articleKey, 0);
    Attribute *attribute = article ? article->GetAttribute(key.aflftykeyi) : nullptr;
    if (!attribute)
        return ZTWString();
    return GetAttributeField(elementKey, *article, articleKey, *attribute, key, column);
}

// Scripts get the element key combined with the article's variant key. Columns other than the
// type, the value and the user fields return the stored text without formatting.
ZTWString FieldEvaluator::GetAttributeField(int32_t elementKey, Article &article, const artKeyObj &articleKey,
                                            Attribute &attribute, const aflKeyObj &attributeKey, int32_t column) {
    (void)article;
    const AttributeType *type = attribute.GetAttributeType();
    const proKeyObj element(elementKey, articleKey.artkavkeyi);
    const ftyKeyObj typeKey(attributeKey.aflftykeyi);
    const int16_t typeOfType = type ? type->GetData().ftytyps : 0;
    if (column == fe::kAflType)
        return type ? type->GetName(m_language, 0) : ZTWString();
    if (column == fe::kAflValue) {
        ZTWString text = type && RunsScript(type->GetFormula())
                             ? RunScript(type->GetFormula(), 'B', element, &articleKey, nullptr, &typeKey)
                             : attribute.GetValueText(1);
        return AmountOf(text, typeOfType);
    }
    if (column >= fe::kAflFirstUserField && column <= fe::kAflLastUserField) {
        const int32_t n = column - fe::kAflFirstUserField;
        // An attribute without a type, or a column beyond the type's definitions, gives an empty
        // text even if the row stores something. A null definition within the count falls back to
        // the stored text.
        if (!type || n >= type->GetFieldDefCount())
            return ZTWString();
        const FieldDef *definition = type->GetFieldDef(n);
        ZTWString text = definition && RunsScript(definition->GetFormula())
                             ? RunScript(definition->GetFormula(), 'B', element, &articleKey, nullptr, &typeKey)
                             : attribute.GetData().GetWText(column);
        // The attribute type's own type decides, not the definition's.
        return AmountOf(text, typeOfType);
    }
    return attribute.GetData().GetWText(column);
}

// The price is found through its article: the key's article and variant parts locate the article,
// and its number then selects the price.
ZTWString FieldEvaluator::GetPriceFieldByKey(int32_t elementKey, const prsKeyObj &key, int32_t column) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return ZTWString();
    const artKeyObj articleKey(key.prsartkeyi, key.prskavkeyi);
    Article *article = ClientArticleMgr(factory).FindArticle(articleKey, 0);
    const Price *price = article ? article->GetPrice(key.prsnums) : nullptr;
    if (!price)
        return ZTWString();
    return GetPriceField(elementKey, *article, articleKey, *price, key, column);
}

// The price column is always formatted as an amount, unless a script result cannot be turned into
// hundredths, in which case that result is returned as it is. A user field is formatted only if
// its definition has the amount type.
ZTWString FieldEvaluator::GetPriceField(int32_t elementKey, Article &article, const artKeyObj &articleKey,
                                        const Price &price, const prsKeyObj &priceKey, int32_t column) {
    const ArticleType *type = article.GetArticleType();
    const proKeyObj element(elementKey, articleKey.artkavkeyi);
    ZTWString thousands, decimal;
    PriceDelimiters(thousands, decimal);
    if (column == fe::kPrsPrice) {
        FieldDef definition(nullptr);
        // The order of the conditions is needed: FindOtherFieldDef fills the definition that
        // RunsScript reads, and it may only be called on an existing type.
        if (type && type->FindOtherFieldDef(ZTWString(u"prsprsc"), definition) && RunsScript(definition.GetFormula())) {
            const ZTWString result = RunScript(definition.GetFormula(), '4', element, &articleKey, &priceKey, nullptr);
            // A decimal result is an amount (12.5 is 12,50), digits alone are hundredths.
            ZTWString hundredths;
            if (PreparedFieldText::ScriptPriceToHundredths(result, hundredths) == 0)
                return FormatAmount(hundredths, thousands, decimal);
            return result;
        }
        ZTWString digits;
        const ZTWString &stored = price.GetData().prsprsc;
        // Dropping the delimiters turns the stored price into hundredths: 1.234,50 becomes 123450,
        // which FormatAmount writes again with the template's delimiters.
        for (int32_t i = 0; i < stored.GetLength(); ++i)
            if (stored.GetAt(i) != u',' && stored.GetAt(i) != u'.')
                digits.AppendChar(stored.GetAt(i));
        return FormatAmount(digits, thousands, decimal);
    }
    if (column >= fe::kPrsFirstUserField && column <= fe::kPrsLastUserField) {
        const int32_t n = column - fe::kPrsFirstUserField;
        // Only definitions within the type's used count are asked for; a price column beyond it
        // yields an empty text.
        const FieldDef *definition = type && n < type->GetPriceFieldUsedCount() ? type->GetPriceField(n) : nullptr;
        if (!definition)
            return ZTWString();
        // The user field in its display form; an amount stays as stored for AmountOf.
        ZTWString text;
        if (RunsScript(definition->GetFormula()))
            text = RunScript(definition->GetFormula(), '4', element, &articleKey, &priceKey, nullptr);
        else if (definition->GetData().fdftyps == fe::kAmountType)
            text = price.GetStoredFieldText(n);
        else
            price.GetFieldText(n, text, 0);
        return AmountOf(text, definition->GetData().fdftyps);
    }
    return price.GetData().GetWText(column);
}

ZTWString FieldEvaluator::GetArticleFieldByKey(int32_t elementKey, const artKeyObj &key, int32_t column) {
    DataModelFactory *factory = Factory();
    Article *article = factory ? ClientArticleMgr(factory).FindArticle(key, 0) : nullptr;
    return article ? GetArticleField(elementKey, *article, key, column) : ZTWString();
}

// The name, number and order number can each be replaced by a script found under the column's
// name. Type and department come from lookups, user fields from their definitions, and all other
// columns are returned as stored.
ZTWString FieldEvaluator::GetArticleField(int32_t elementKey, Article &article, const artKeyObj &articleKey,
                                          int32_t column) {
    const ArticleType *type = article.GetArticleType();
    const proKeyObj element(elementKey, articleKey.artkavkeyi);
    // Runs the script defined for a fixed column, or returns the stored text if there is none.
    // Only a script result can be formatted as an amount, and only if the caller allows it and the
    // definition has the amount type; the stored text is never formatted.
    const auto scripted = [&](const char16_t *name, bool amount) {
        FieldDef definition(nullptr);
        if (type && type->FindOtherFieldDef(ZTWString(name), definition) && RunsScript(definition.GetFormula())) {
            const ZTWString result = RunScript(definition.GetFormula(), '3', element, &articleKey, nullptr, nullptr);
            return amount ? AmountOf(result, definition.GetData().fdftyps) : result;
        }
        return article.GetData().GetWText(column);
    };
    switch (column) {
    case fe::kArtType:
        return type ? type->GetTranslatedName(m_language) : ZTWString();
    case fe::kArtDepartment:
        return article.GetDepartmentName();
    case fe::kArtName:
        return scripted(u"artbezc", false);
    case fe::kArtNumber:
        return scripted(u"artanrc", true);
    case fe::kArtOrderNumber:
        return scripted(u"artbnrc", true);
    default:
        break;
    }
    if (column >= fe::kArtFirstUserField && column <= fe::kArtLastUserField) {
        const int32_t n = column - fe::kArtFirstUserField;
        const FieldDef *definition = type && n < type->GetArticleFieldUsedCount() ? type->GetArticleField(n) : nullptr;
        if (!definition)
            return ZTWString();
        // The user field in its display form; an amount stays as stored for AmountOf.
        ZTWString text;
        if (RunsScript(definition->GetFormula()))
            text = RunScript(definition->GetFormula(), '3', element, &articleKey, nullptr, nullptr);
        else if (definition->GetData().fdftyps == fe::kAmountType)
            text = article.GetData().GetWText(column);
        else
            text = article.GetFieldText(n, 0);
        return AmountOf(text, definition->GetData().fdftyps);
    }
    return article.GetData().GetWText(column);
}

ZTWString FieldEvaluator::GetElementFieldByKey(const proKeyObj &key, int32_t column) {
    DataModelFactory *factory = Factory();
    Element *element = factory ? ClientElementMgr(factory).FindElement(key, 0) : nullptr;
    return element ? GetElementField(*element, key, column) : ZTWString();
}

// Page elements get special treatment in many columns: they have no type name, position number or
// order, and their name is a fixed message text. Group elements show no article and have a suffix
// in brackets after their type name.
ZTWString FieldEvaluator::GetElementField(Element &element, const proKeyObj &elementKey, int32_t column) {
    const proData &row = element.GetData();
    const bool page = row.protyps == fe::kPageElement;
    const bool group = row.protyps == fe::kGroupElement;
    const ElementType *type = element.GetElementType();
    switch (column) {
    case fe::kProType: {
        if (page || !type)
            return ZTWString();
        ZTWString name = type->GetTranslatedName(m_language);
        if (group) {
            name.Append(u" (");
            name.Append(GetTextById(fe::TxtGroupElement));
            name.Append(u")");
        }
        return name;
    }
    // A raster key of 0 means that no raster is set, so the lookup is skipped. A raster that
    // cannot be found gives the same empty text.
    case fe::kProRaster: {
        if (row.prorafkeyi == 0)
            return ZTWString();
        DataModelFactory *factory = Factory();
        const RasterElement *raster =
            factory ? RasterMgr(factory).GetRasterElement(rafKeyObj(row.prorafkeyi), 0) : nullptr;
        return raster ? raster->GetData().rafbezc : ZTWString();
    }
    case fe::kProArticle:
        return group ? ZTWString() : element.GetArticleName();
    case fe::kProName: {
        if (page)
            return GetTextById(fe::TxtPageElement);
        FieldDef definition(nullptr);
        if (type && type->FindOtherFieldDef(ZTWString(u"probezc"), definition) && RunsScript(definition.GetFormula()))
            return RunScript(definition.GetFormula(), '0', elementKey, nullptr, nullptr, nullptr);
        return row.probezc;
    }
    case fe::kProInfo:
        if (page && m_document && m_document->IsVariantFileDocument())
            return m_document->GetInfoText();
        return row.proinfc;
    case fe::kProPositionNumber: {
        // Pages are mapped to class 2, so they share the empty result with elements whose own
        // class is 2. Without a factory the upper-case setting defaults to 1.
        const int32_t numberingClass = page ? 2 : row.proptys;
        if (numberingClass == 2)
            return ZTWString();
        DataModelFactory *factory = Factory();
        const int32_t uppercase = factory ? CentralConfig(factory).GetAlphaUppercase() : 1;
        return FormatPositionNumber(row.propnrs, numberingClass, uppercase, 0);
    }
    case fe::kProOrder:
        return page ? ZTWString() : ZTWStringFromLong(row.pronums);
    case fe::kProCheckNumber:
        return ZTWString();
    case fe::kProVariantFlag:
        return GetTextById(row.provafs ? fe::TxtYes : fe::TxtNo);
    // Pages and elements with value 0 show a dash. Values 2 and 4 give the text for all brands,
    // and 1 and 3 the brand text followed by the row's provf3c. Other values give an empty text.
    case fe::kProReferences: {
        if (page || row.prorefs == 0)
            return ZTWString(u"-");
        if (row.prorefs == 4 || row.prorefs == 2)
            return GetTextById(fe::TxtForAllBrands);
        if (row.prorefs == 3 || row.prorefs == 1) {
            ZTWString text = GetTextById(fe::TxtForBrand);
            text.Append(row.provf3c);
            return text;
        }
        return ZTWString();
    }
    default:
        break;
    }
    if (column >= fe::kProFirstUserField && column <= fe::kProLastUserField) {
        const int32_t n = column - fe::kProFirstUserField;
        const FieldDef *definition = nullptr;
        // Elements other than pages use the type's definitions up to its field count. A page has
        // at most the first user field, column 27, and only if the central configuration reports
        // customer 4; its other user columns are empty.
        if (!page && type && n < type->GetElementFieldCount())
            definition = type->GetElementField(n);
        else if (page && n == 0 && type) {
            DataModelFactory *factory = Factory();
            if (factory && CentralConfig(factory).IsCustomer(4))
                definition = type->GetElementField(0);
        }
        if (!definition)
            return ZTWString();
        ZTWString text = RunsScript(definition->GetFormula())
                             ? RunScript(definition->GetFormula(), '0', elementKey, nullptr, nullptr, nullptr)
                             : element.GetFreeFieldText(n, 1);
        return AmountOf(text, definition->GetData().fdftyps);
    }
    return row.GetWText(column);
}

// The source must be a Document pointer or null, because a cast from void pointer cannot check the
// class as DocumentOf does. The mode switches scripts on when it is not 0, and the language is
// fixed at 0. The return is 0 even if the element is not found; the text is then empty.
int32_t EvaluateElementFieldText(ZTWString &text, void *source, ZTObject *context, int32_t mode,
                                 const proKeyObj &element, int32_t field) {
    (void)context;
    FieldEvaluator evaluator(static_cast<Document *>(source), mode);
    text = evaluator.GetElementFieldByKey(element, field);
    return 0;
}

namespace field_evaluator {

// Runs with scripts on. A null element is passed on as element key 0, so the article's columns can
// still be read, but scripts then get an element context with key 0.
int32_t EvaluateArticle(ZTWString &text, ZTObject *context, void *arguments, const Element *element, int32_t language,
                        const artKeyObj &key, int32_t field) {
    (void)arguments;
    FieldEvaluator evaluator(DocumentOf(context), language, 1);
    text = evaluator.GetArticleFieldByKey(element ? element->GetData().prokeyi : 0, key, field);
    return 0;
}

int32_t EvaluatePrice(ZTWString &text, ZTObject *context, int32_t language, int32_t element, const prsKeyObj &key,
                      int32_t field) {
    FieldEvaluator evaluator(DocumentOf(context), language, 1);
    text = evaluator.GetPriceFieldByKey(element, key, field);
    return 0;
}

// Differs from EvaluateArticle in that the caller's mode decides whether scripts run: with mode 0
// the columns come from the stored data.
int32_t EvaluateArticleInMode(ZTWString &text, ZTObject *context, const Element *element, int32_t language,
                              int32_t mode, const artKeyObj &key, int32_t field) {
    FieldEvaluator evaluator(DocumentOf(context), language, mode);
    text = evaluator.GetArticleFieldByKey(element ? element->GetData().prokeyi : 0, key, field);
    return 0;
}

int32_t EvaluatePriceInMode(ZTWString &text, ZTObject *context, int32_t language, int32_t element, int32_t mode,
                            const prsKeyObj &key, int32_t field) {
    FieldEvaluator evaluator(DocumentOf(context), language, mode);
    text = evaluator.GetPriceFieldByKey(element, key, field);
    return 0;
}

// The element key is taken from the object's hash value, so the caller must pass an object whose
// HashValue is that key. A null language pointer means language 0, and option is the script
// switch.
int32_t EvaluateAttribute(ZTWString &text, ZTObject *context, const int32_t *language, int32_t option,
                          const ZTObject &object, const aflKeyObj &key, int32_t field) {
    FieldEvaluator evaluator(DocumentOf(context), language ? *language : 0, option);
    text = evaluator.GetAttributeFieldByKey(object.HashValue(), key, field);
    return 0;
}

} // namespace field_evaluator

// The functions are assigned by position, so their order must follow the members of
// FieldEvaluation.
FieldEvaluation FieldEvaluatorRoutines() {
    return FieldEvaluation{fe::EvaluateArticle, fe::EvaluatePrice, fe::EvaluateAttribute, fe::EvaluateArticleInMode,
                           fe::EvaluatePriceInMode};
}
