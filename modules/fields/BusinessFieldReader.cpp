/*
 * Answers field-script variables from the session's business objects, either as one value for the
 * current context or as a list or count over several records. ReadValue picks a reader by the kind
 * character, and the reader finds its object and maps the letter to a fixed column, a numbered
 * user field or a price summary. CountRecords and CollectFieldValues gather sorted keys first,
 * with CollectArticleKeys building on CollectElementKeys when the executor covers elements. The
 * shared state is two borrowed pointers, the factory and the document, and each may be null.
 * Callers need both the return code and the found flag, since a read can return 0 and still find
 * nothing.
 */
#include "modules/fields/BusinessFieldReader.h"
#include "managers/objects/CatalogDocument.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/artData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "datamodel/rfpData.h"
#include "managers/objects/Article.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/Element.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/FieldNameTable.h"

#include <algorithm>

namespace business_field_reader {

// Object kinds of the property types of elements and of prices.
constexpr int32_t kElementProperties = 170;
constexpr int32_t kPriceProperties = 211;

// Indexed by the result of UserIndex, so the order is the mapping: "K" reads the first entry and
// "T" the tenth. Reordering or shortening the table changes which column a script letter reads.
constexpr ZTWString kvtData::*kVariantTypeFields[] = {
    &kvtData::kvtvf1c, &kvtData::kvtvf2c, &kvtData::kvtvf3c, &kvtData::kvtvf4c, &kvtData::kvtvf5c,
    &kvtData::kvtvf6c, &kvtData::kvtvf7c, &kvtData::kvtvf8c, &kvtData::kvtvf9c, &kvtData::kvtvf10c};

// The kind letter of the raster-field position rows of the field-name table.
constexpr char kRasterFieldKind = '\x01';

// Holds just five entries while UserIndex can return up to 9, which is why ReadRasterField checks
// the index against 5 before using it.
constexpr ZTWString rfpData::*kRasterFields[] = {&rfpData::rfpvf1c, &rfpData::rfpvf2c, &rfpData::rfpvf3c,
                                                 &rfpData::rfpvf4c, &rfpData::rfpvf5c};

// Gives the readers a one-line success return: it fills both outputs and yields the 0 that means
// no error. An empty value passed here still counts as found.
int32_t Found(const ZTWString &value, ZTWString &out, bool &found) {
    out = value;
    found = true;
    return 0;
}

// The user field a letter from "K" names, or -1.
int32_t UserIndex(char letter, int32_t count) {
    // The count is the number of fields in use, so "M" gives 2 and is accepted with a count of 3
    // but rejected with a count of 2. Letters below "K" come out negative and those past "T" reach
    // 10 or more, so both end as -1.
    const int32_t n = letter - 'K';
    return n >= 0 && n < 10 && n < count ? n : -1;
}

// Widens 8-bit text to 16-bit characters one byte at a time, with no code page conversion. A null
// text pointer gives an empty result.
ZTWString Narrowed(const ZTString &text) {
    ZTWString wide;
    // The step through unsigned char stops sign extension: byte 0xE4 becomes 0x00E4, where a
    // signed char would turn it into 0xFFE4.
    for (const char *c = text.GetText(); c && *c; ++c)
        wide.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(*c)));
    return wide;
}

// The property type of the kind whose name is exactly the tail; 0 when there is none.
int32_t FindPropertyType(const CatalogType &type, int32_t kind, const ZTWString &tail, int32_t &key) {
    // Cleared first so that an error or a missing name leaves 0. A return of 0 alone doesn't mean
    // a match, so callers must test the key as well.
    key = 0;
    LBArray2 list;
    if (const int32_t rc = type.GetPropertyTypeList(kind, list))
        return rc;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const ZTWString *name = list.GetTextAt(i);
        // The comparison takes the whole name, and the first match in list order wins if a name
        // occurs twice. Entries without a text are passed over.
        if (name && *name == tail) {
            key = list.GetKeyAt(i);
            return 0;
        }
    }
    return 0;
}

// "MINPRS" keeps the first strictly lowest, "MAXPRS" the first strictly highest stored text.
ZTWString Pick(const std::vector<ZTWString> &texts, char letter) {
    // Both callers come here from a case for "Z" or "Y", so the flag separates exactly those two.
    // The list may be empty, and the callers report whatever comes back as found.
    return PickPriceText(texts, letter == 'Y');
}

} // namespace business_field_reader

using namespace business_field_reader;

// Treats a missing factory and an element key of 0 alike, as no element, so callers need one null
// test. The manager is a temporary that is gone by the time the caller uses the pointer, and no
// caller deletes the element.
Element *BusinessFieldReader::ElementOf(const FieldScriptContext &context) const {
    if (!m_factory || context.elementKey == 0)
        return nullptr;
    return ClientElementMgr(m_factory).FindElement(proKeyObj(context.elementKey, context.variantKey), 0);
}

// Works like ElementOf but for the article key, paired with the same variant key from the context.
Article *BusinessFieldReader::ArticleOf(const FieldScriptContext &context) const {
    if (!m_factory || context.articleKey == 0)
        return nullptr;
    return ClientArticleMgr(m_factory).FindArticle(artKeyObj(context.articleKey, context.variantKey), 0);
}

// Appends to the list without clearing it, which lets ReadElement gather the prices of several
// articles into one list before picking from it.
void BusinessFieldReader::PriceTexts(const Article &article, const ZTKeyArr &numbers, std::vector<ZTWString> &texts) {
    for (int32_t i = 0; i < numbers.GetCount(); ++i)
        if (const Price *price = article.GetPrice(static_cast<int16_t>(numbers.GetAt(i))))
            texts.push_back(price->GetData().prsprsc);
}

// Dispatches on the kind of the variable alone; the kind of the executing script has no influence
// on a single value.
int32_t BusinessFieldReader::ReadValue(const FieldScriptContext &context, char executorKind, char kind, char letter,
                                       const ZTWString &tail, ZTWString &out, bool &found) {
    (void)executorKind;
    // Reset before the dispatch because the readers only ever set it to true. An error, or a
    // reader that returns 0 without a value, therefore leaves it false.
    found = false;
    switch (kind) {
    case '0':
        return ReadElement(context, letter, tail, out, found);
    case '3':
        return ReadArticle(context, letter, out, found);
    case '4':
        return ReadPrice(context, letter, tail, out, found);
    case '7':
        return ReadDocument(letter, out, found);
    case 'B':
        return ReadAttribute(context, letter, tail, out, found);
    case 'C':
        return ReadVariant(context, letter, out, found);
    case 'D':
        return ReadCatalog(context, letter, out, found);
    case 'F':
        return ReadVariantType(letter, out, found);
    case kRasterFieldKind:
        return ReadRasterField(context, letter, out, found);
    default:
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    }
}

int32_t BusinessFieldReader::ReadRasterField(const FieldScriptContext &context, char letter, ZTWString &out,
                                             bool &found) const {
    // The position belongs to a pair of document and element, so neither a missing document nor a
    // missing factory can be made up for by the context.
    if (!m_document || !m_factory)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    rfpData row;
    if (const int32_t rc = DocumentMgr(m_factory).GetElementRasterFieldPosition(
            m_document->GetDokKey(), proKeyObj(context.elementKey, context.variantKey), row))
        return rc;
    // The lookup can return 0 and still leave no usable row; a key of 0 is taken as no position.
    if (row.rfpraskeyi == 0)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    if (letter == 'C')
        return Found(row.rfppnac, out, found);
    const CatalogType *catalogType = ClientCatalogTypeMgr(m_factory).FindCatalogType(m_document->GetKtyKey());
    // Without a catalogue type the count is 0, so UserIndex rejects each user letter. The "C" info
    // is answered earlier because it doesn't depend on the field definitions.
    const int32_t count = catalogType ? catalogType->GetUsedFieldCount(CatalogType::RasterPageFields) : 0;
    const int32_t n = UserIndex(letter, count);
    if (n < 0 || n >= 5)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    return Found(row.*kRasterFields[n], out, found);
}

// Tries the fixed letters first and treats what is left as a user field. "Z" and "Y" run over the
// prices of all articles of the element, so they cost far more than the other letters.
int32_t BusinessFieldReader::ReadElement(const FieldScriptContext &context, char letter, const ZTWString &tail,
                                         ZTWString &out, bool &found) const {
    const Element *element = ElementOf(context);
    if (!element)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    const proData &row = element->GetData();
    switch (letter) {
    case 'C':
        return Found(row.probezc, out, found);
    case 'A':
        // Elements for which IsKindTwo holds report "0" whatever number the row stores.
        // CollectFieldValues applies the same rule, and the two must stay in step.
        return Found(element->IsKindTwo() ? ZTWString(u"0") : ZTWStringFromInt(row.propnrs), out, found);
    case ' ':
        return Found(ZTWStringFromInt(row.prokeyi), out, found);
    case '!':
        return Found(ZTWStringFromInt(row.prospli), out, found);
    case '_': {
        const CatalogType *type = element->GetCatalogType();
        if (!type)
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        int32_t key = 0;
        if (const int32_t rc = FindPropertyType(*type, kElementProperties, tail, key))
            return rc;
        // A key of 0 means the name is unknown to the catalogue type. An unknown name and a known
        // property the element doesn't carry both end in the same error.
        const GenericProperty *property = key ? element->FindProperty(key) : nullptr;
        if (!property)
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        return Found(property->GetValue(), out, found);
    }
    case 'Z':
    case 'Y': {
        ZTObjArr keys;
        if (const int32_t rc = element->CollectArticleKeys(keys, 0))
            return rc;
        std::vector<ZTWString> texts;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto &key = static_cast<const artKeyObj &>(*keys.GetAt(i));
            // An article that doesn't load is left out, and the remaining ones still take part in
            // the pick.
            const Article *article = ClientArticleMgr(m_factory).FindArticle(key, 0);
            if (!article)
                continue;
            // Declared inside the loop so that each article starts with an empty list; sharing one
            // list would risk looking up one article's numbers on the next.
            ZTKeyArr numbers;
            if (const int32_t rc = element->CollectPriceNumbers(key.artkeyi, numbers))
                return rc;
            PriceTexts(*article, numbers, texts);
        }
        return Found(Pick(texts, letter), out, found);
    }
    default:
        break;
    }
    // The limit comes from the loaded element, so the same letter can be valid for one element and
    // undefined for another.
    const int32_t n = UserIndex(letter, element->GetFreeFieldCount());
    if (n < 0)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    return Found(element->GetFreeFieldText(n, 1), out, found);
}

int32_t BusinessFieldReader::ReadArticle(const FieldScriptContext &context, char letter, ZTWString &out,
                                         bool &found) const {
    const Article *article = ArticleOf(context);
    if (!article)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    switch (letter) {
    case 'C':
        return Found(article->GetData().artbezc, out, found);
    case 'A':
        return Found(article->GetData().artanrc, out, found);
    case 'B':
        return Found(article->GetData().artbnrc, out, found);
    case 'Z':
    case 'Y': {
        ZTKeyArr numbers;
        const Element *element = ElementOf(context);
        // With an element in the context only the prices assigned to it for this article compete;
        // without one, the price numbers of the article itself do. The same script can therefore
        // give different results in the two contexts.
        const int32_t rc =
            element ? element->CollectPriceNumbers(context.articleKey, numbers) : article->GetPriceNumbers(numbers);
        if (rc)
            return rc;
        std::vector<ZTWString> texts;
        PriceTexts(*article, numbers, texts);
        return Found(Pick(texts, letter), out, found);
    }
    default:
        break;
    }
    const int32_t n = UserIndex(letter, article->GetArticleFieldCount());
    if (n < 0)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    return Found(article->GetFieldText(n, 1), out, found);
}

int32_t BusinessFieldReader::ReadPrice(const FieldScriptContext &context, char letter, const ZTWString &tail,
                                       ZTWString &out, bool &found) const {
    const Article *article = ArticleOf(context);
    // A price is looked up only on a loaded article, so the null test on the price also covers the
    // article, which the property case below uses without a test of its own.
    const Price *price = article ? article->GetPrice(context.priceNumber) : nullptr;
    if (!price)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    const ZTWString &stored = price->GetData().prsprsc;
    switch (letter) {
    case 'A':
        return Found(stored, out, found);
    case 'B':
        // Both parts are cut from the stored text by the shared helpers, so no numeric conversion
        // takes place here.
        return Found(StoredPriceIntegerPart(stored), out, found);
    case 'C':
        return Found(StoredPriceFractionPart(stored), out, found);
    case '_': {
        const CatalogType *type = article->GetCatalogType();
        if (!type)
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        int32_t key = 0;
        if (const int32_t rc = FindPropertyType(*type, kPriceProperties, tail, key))
            return rc;
        // Same two-step search as for elements, but with the property kind for prices and a key
        // object instead of the plain number.
        const GenericProperty *property = key ? price->FindProperty(ptyKeyObj(key)) : nullptr;
        if (!property)
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        return Found(property->GetValue(), out, found);
    }
    default:
        break;
    }
    // The letters of user fields 11 to 20 (digits) have rows but no value as plain variables.
    const int32_t n = UserIndex(letter, price->GetFieldCount());
    if (n < 0)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    ZTWString text;
    price->GetFieldText(n, text, 1);
    return Found(text, out, found);
}

int32_t BusinessFieldReader::ReadDocument(char letter, ZTWString &out, bool &found) const {
    if (!m_document)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    switch (letter) {
    case 'A': {
        ZTWString prefix, suffix;
        // Prefix, number and suffix are joined without separators, so "A-", 12 and "b" read as
        // "A-12b".
        int32_t number = m_document->GetPaginationPageValue(0, &prefix, &suffix);
        // Only when all three parts are blank does the first page of the range stand in. A number
        // of 0 with prefix "X" is kept and reads as "X0".
        if (number == 0 && prefix.IsEmpty() && suffix.IsEmpty()) {
            int32_t first = 0, last = 0;
            m_document->GetPageRange(first, last);
            number = first;
        }
        ZTWString text = prefix;
        text += ZTWStringFromInt(number);
        text += suffix;
        return Found(text, out, found);
    }
    case 'B': {
        const DocumentVariant *variant = m_document->GetVariant();
        // A document without a variant reads as found and empty, not as an error, so a script
        // using the name goes on. The catalogue variant in the next case follows the same rule.
        return Found(variant ? variant->GetData().dvabezc : ZTWString(), out, found);
    }
    case 'C': {
        const CatalogVariant *variant = m_document->GetKavCatalogVariant();
        return Found(variant ? variant->GetData().kavbezc : ZTWString(), out, found);
    }
    case 'D':
    case 'E': {
        // The clock is read on every call, so two variables in one script can show different
        // seconds.
        ZTDatum now;
        now.SetNow();
        ZTString text;
        ZTDiscard(now.Format(text, letter == 'D' ? "%d.%m.%Y" : "%H:%M:%S"), "formatting a date always succeeds");
        // Format fills an 8-bit string, and Narrowed turns it into the wide text the output needs.
        return Found(Narrowed(text), out, found);
    }
    default:
        break;
    }
    // Only the user fields the document's catalogue type uses.
    const int32_t n = letter - 'a';
    const CatalogDocument *document = m_document->FindCatalogDocument(m_document->GetDokKey());
    if (n < 0 || n > 'j' - 'a' || !document || n >= document->GetUserFieldCount())
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    return Found(m_document->GetDocumentFieldText(m_document->GetDokKey(), n), out, found);
}

int32_t BusinessFieldReader::ReadAttribute(const FieldScriptContext &context, char letter, const ZTWString &tail,
                                           ZTWString &out, bool &found) const {
    if (!m_factory || context.articleKey == 0)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    const Attribute *attribute = nullptr;
    // A name given in the tail takes precedence, and the attribute type key of the context is then
    // ignored. Only an empty tail falls back to that key, which also requires the article itself
    // to load.
    if (!tail.IsEmpty()) {
        // The name reaches the article manager as a value, never as part of a statement.
        attribute =
            ClientArticleMgr(m_factory).FindArticleFieldByName(artKeyObj(context.articleKey, context.variantKey), tail);
    } else if (const Article *article = ArticleOf(context)) {
        attribute = article->GetAttribute(context.attributeTypeKey);
    }
    if (!attribute)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    if (letter == 'A')
        return Found(attribute->GetValueText(1), out, found);
    const int32_t n = UserIndex(letter, attribute->GetFieldCount());
    // Attributes offer at most the fields "K" to "O", even if the attribute reports a higher field
    // count.
    if (n < 0 || n >= 5)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    return Found(attribute->GetFieldText(n, 1), out, found);
}

int32_t BusinessFieldReader::ReadVariant(const FieldScriptContext &context, char letter, ZTWString &out,
                                         bool &found) const {
    // The variant comes from the context's key, not from the document, so this works without a
    // document. A key of 0 or a missing factory skips the lookup.
    const CatalogVariant *variant = m_factory && context.variantKey
                                        ? ClientCatalogMgr(m_factory).FindCatalogVariant(kavKeyObj(context.variantKey))
                                        : nullptr;
    // A variant that does not load reads as nothing, and nothing is kept for the name.
    if (!variant)
        return 0;
    const int32_t n = UserIndex(letter, variant->GetUsedVariantFieldCount());
    if (n < 0)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    return Found(variant->GetFreeFieldText(n), out, found);
}

int32_t BusinessFieldReader::ReadCatalog(const FieldScriptContext &context, char letter, ZTWString &out,
                                         bool &found) const {
    const CatalogVariant *variant = m_factory && context.variantKey
                                        ? ClientCatalogMgr(m_factory).FindCatalogVariant(kavKeyObj(context.variantKey))
                                        : nullptr;
    const Catalog *catalog = variant ? variant->GetCatalog() : nullptr;
    // Unlike ReadVariant, a catalogue that can't be reached counts as found with an empty text,
    // whether the variant or its catalogue is missing. The letter isn't checked in that case.
    if (!catalog)
        return Found(ZTWString(), out, found);
    const int32_t n = UserIndex(letter, catalog->GetUsedCatalogFieldCount());
    if (n < 0)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    return Found(catalog->GetFreeFieldText(n), out, found);
}

int32_t BusinessFieldReader::ReadVariantType(char letter, ZTWString &out, bool &found) const {
    if (!m_document || !m_factory)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    ClientCatalogTypeMgr types(m_factory);
    // The catalogue type serves only to count the fields in use. If it is missing, the name under
    // "C" still reads and the user letters come out empty, while a missing variant type is an
    // error.
    const CatalogType *catalogType = types.FindCatalogType(m_document->GetKtyKey());
    const CatalogVariantType *variantType = types.FindCatalogVariantType(m_document->GetKvtKey());
    if (!variantType)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    if (letter == 'C')
        return Found(variantType->GetData().kvtbezc, out, found);
    const int32_t count = catalogType ? catalogType->GetUsedFieldCount(CatalogType::VariantTypeFields) : 0;
    const int32_t n = UserIndex(letter, count);
    // Beyond the defined fields, and for any other letter, the variant type reads as empty.
    return Found(n < 0 ? ZTWString() : variantType->GetData().*kVariantTypeFields[n], out, found);
}

// Selects how far a script reaches: for these kinds the key collectors walk all elements of the
// document and ignore the element and article of the context.
bool BusinessFieldReader::IsDocumentWide(char executorKind) {
    return executorKind == '7' || executorKind == 'C' || executorKind == 'D' || executorKind == 'F';
}

int32_t BusinessFieldReader::CollectElementKeys(const FieldScriptContext &context, char executorKind,
                                                std::vector<proKeyObj> &keys) const {
    // Cleared before the first check, so an early error hands back an empty list and never the
    // caller's old content. CollectFieldValues relies on this when it accepts the error for a
    // missing element.
    keys.clear();
    if (!m_factory)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    if (!IsDocumentWide(executorKind)) {
        const Element *element = ElementOf(context);
        if (!element)
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        // The key is taken from the loaded row, not from the context, so it holds the variant the
        // row itself carries.
        keys.push_back(proKeyObj(element->GetData().prokeyi, element->GetData().prokavkeyi));
        return 0;
    }
    if (!m_document)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    ZTObjArr found;
    if (const int32_t rc = m_document->LoadElements(found))
        return rc;
    ClientElementMgr elements(m_factory);
    for (int32_t i = 0; i < found.GetCount(); ++i) {
        // Entries that aren't element keys become null here and are skipped along with elements
        // that don't load.
        const auto *key = dynamic_cast<const proKeyObj *>(found.GetAt(i));
        const Element *element = key ? elements.FindElement(*key, 0) : nullptr;
        // Page elements and elements of kind 3 carry no goods of their own.
        if (!element || element->GetData().protyps == 2 || element->GetData().protyps == 3)
            continue;
        const proKeyObj own(element->GetData().prokeyi, element->GetData().prokavkeyi);
        // Finds the insertion point that keeps the list ascending, so no sort is needed
        // afterwards. Keys 7, 3, 7 end as 3, 7. Only the element key is compared, so of two keys
        // that differ just in the variant the first one stays.
        const auto at = std::lower_bound(keys.begin(), keys.end(), own,
                                         [](const proKeyObj &a, const proKeyObj &b) { return a.prokeyi < b.prokeyi; });
        if (at == keys.end() || at->prokeyi != own.prokeyi)
            keys.insert(at, own);
    }
    return 0;
}

int32_t BusinessFieldReader::CollectArticleKeys(const FieldScriptContext &context, char executorKind,
                                                std::vector<artKeyObj> *keys, int32_t *articleCount,
                                                int32_t *priceCount) const {
    // Results build up in locals and reach the caller only through finish, so a failure halfway
    // through can't leave a partial list or count behind.
    std::vector<artKeyObj> collected;
    int32_t articles = 0, prices = 0;
    // Every return has to go through this lambda. It empties the results on error and skips the
    // outputs passed as null, which lets CountRecords ask for a single number.
    const auto finish = [&](int32_t rc) {
        if (rc != 0) {
            collected.clear();
            articles = prices = 0;
        }
        if (keys)
            *keys = collected;
        if (articleCount)
            *articleCount = articles;
        if (priceCount)
            *priceCount = prices;
        return rc;
    };
    // Inserts in key order and drops repeats by article key alone, as CollectElementKeys does for
    // elements.
    const auto add = [&collected](const artKeyObj &key) {
        const auto at = std::lower_bound(collected.begin(), collected.end(), key,
                                         [](const artKeyObj &a, const artKeyObj &b) { return a.artkeyi < b.artkeyi; });
        if (at == collected.end() || at->artkeyi != key.artkeyi)
            collected.insert(at, key);
    };
    if (!m_factory)
        return finish(ZTErr::ZTPARSER_NOT_DEFVAR);
    ClientArticleMgr articleMgr(m_factory);
    // An element script and the document-wide kinds share this path; the difference lies in how
    // many elements CollectElementKeys returns.
    if (executorKind == '0' || IsDocumentWide(executorKind)) {
        std::vector<proKeyObj> elements;
        if (const int32_t rc = CollectElementKeys(context, executorKind, elements))
            return finish(rc);
        ClientElementMgr elementMgr(m_factory);
        for (const proKeyObj &elementKey : elements) {
            const Element *element = elementMgr.FindElement(elementKey, 0);
            if (!element)
                continue;
            ZTObjArr articleKeys;
            if (const int32_t rc = element->CollectArticleKeys(articleKeys, 0))
                return finish(rc);
            for (int32_t i = 0; i < articleKeys.GetCount(); ++i) {
                const auto &key = static_cast<const artKeyObj &>(*articleKeys.GetAt(i));
                if (!articleMgr.FindArticle(key, 0))
                    continue;
                add(key);
                // Counted outside the duplicate check on purpose of the totals: if two elements
                // both use article 5, the list holds it once but the count is 2. With 3 and 1
                // assigned prices, the price total is 4.
                ++articles;
                ZTKeyArr numbers;
                if (const int32_t rc = element->CollectPriceNumbers(key.artkeyi, numbers))
                    return finish(rc);
                prices += numbers.GetCount();
            }
        }
        return finish(0);
    }
    // All other executor kinds cover the one article of the context, which must load; otherwise
    // the result is an error and not a count of 0.
    const Article *article = ArticleOf(context);
    if (!article)
        return finish(ZTErr::ZTPARSER_NOT_DEFVAR);
    add(artKeyObj(context.articleKey, context.variantKey));
    articles = 1;
    ZTKeyArr numbers;
    const Element *element = ElementOf(context);
    // Counts the same price numbers that ReadArticle would pick from: those the element assigns if
    // there is one, else those of the article.
    if (const int32_t rc =
            element ? element->CollectPriceNumbers(context.articleKey, numbers) : article->GetPriceNumbers(numbers))
        return finish(rc);
    prices = numbers.GetCount();
    return finish(0);
}

// Counts come from the collectors, so they cover the same scope as the values. For kinds other
// than element, article and price the answer is 0 without an error.
int32_t BusinessFieldReader::CountRecords(const FieldScriptContext &context, char executorKind, char kind,
                                          int32_t &count) {
    count = 0;
    if (kind == '0') {
        std::vector<proKeyObj> elements;
        if (const int32_t rc = CollectElementKeys(context, executorKind, elements))
            return rc;
        count = static_cast<int32_t>(elements.size());
        return 0;
    }
    if (kind == '3')
        return CollectArticleKeys(context, executorKind, nullptr, &count, nullptr);
    if (kind == '4')
        return CollectArticleKeys(context, executorKind, nullptr, nullptr, &count);
    // The article count includes repeated use by several elements, so it can exceed the number of
    // values CollectFieldValues returns for the same context.
    return 0;
}

// Separates two failures. A letter the kind can't have is an error before any record is loaded,
// while a user field that one record lacks only sets undefined, and the values of the other
// records are still collected.
int32_t BusinessFieldReader::CollectFieldValues(const FieldScriptContext &context, char executorKind, char kind,
                                                char letter, std::vector<ZTWString> &values, bool &undefined) {
    values.clear();
    undefined = false;
    const bool user = letter >= 'K' && letter <= 'T';
    const bool digit = letter >= '0' && letter <= '9';
    if (kind == '0') {
        // Checked up front so that the last branches in the loop can only meet "K" to "T", which
        // keeps the field index within 0 to 9.
        if (!(user || letter == ' ' || letter == '!' || letter == 'A' || letter == 'C'))
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        std::vector<proKeyObj> elements;
        if (const int32_t rc = CollectElementKeys(context, executorKind, elements))
            return rc;
        ClientElementMgr elementMgr(m_factory);
        for (const proKeyObj &key : elements) {
            const Element *element = elementMgr.FindElement(key, 0);
            if (!element)
                continue;
            const proData &row = element->GetData();
            if (letter == 'C')
                values.push_back(row.probezc);
            else if (letter == 'A')
                values.push_back(element->IsKindTwo() ? ZTWString(u"0") : ZTWStringFromInt(row.propnrs));
            else if (letter == ' ')
                values.push_back(ZTWStringFromInt(row.prokeyi));
            else if (letter == '!')
                values.push_back(ZTWStringFromInt(row.prospli));
            else if (letter - 'K' < element->GetFreeFieldCount())
                values.push_back(element->GetFreeFieldText(letter - 'K', 1));
            else
                undefined = true;
        }
        return 0;
    }
    if (kind == '3') {
        if (!(user || letter == 'A' || letter == 'B' || letter == 'C'))
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        // These keys are free of duplicates, so an article used by several elements gives one
        // value here.
        std::vector<artKeyObj> articles;
        if (const int32_t rc = CollectArticleKeys(context, executorKind, &articles, nullptr, nullptr))
            return rc;
        ClientArticleMgr articleMgr(m_factory);
        for (const artKeyObj &key : articles) {
            const Article *article = articleMgr.FindArticle(key, 0);
            if (!article)
                continue;
            const artData &row = article->GetData();
            if (letter == 'C')
                values.push_back(row.artbezc);
            else if (letter == 'A')
                values.push_back(row.artanrc);
            else if (letter == 'B')
                values.push_back(row.artbnrc);
            else if (letter - 'K' < article->GetArticleFieldCount())
                values.push_back(article->GetFieldText(letter - 'K', 1));
            else
                undefined = true;
        }
        return 0;
    }
    // Prices accept digits too, because they have a second block of user fields behind the first
    // ten.
    if (kind != '4' || !(user || digit || letter == 'A' || letter == 'B' || letter == 'C'))
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    std::vector<artKeyObj> articles;
    if (const int32_t rc = CollectArticleKeys(context, executorKind, &articles, nullptr, nullptr))
        return rc;
    std::vector<proKeyObj> elements;
    const int32_t found = CollectElementKeys(context, executorKind, elements);
    // A missing element is no obstacle here, since an article or price script can run without one.
    // Any other error still ends the call.
    if (found != 0 && found != ZTErr::ZTPARSER_NOT_DEFVAR)
        return found;
    ClientElementMgr elementMgr(m_factory);
    ClientArticleMgr articleMgr(m_factory);
    // One pass without element when the context has none.
    const size_t passes = elements.empty() ? 1 : elements.size();
    for (size_t e = 0; e < passes; ++e) {
        // A null element is valid only in the single pass without elements. In the other passes it
        // means the element didn't load, and the pass is skipped. A document without elements also
        // takes one pass, but then there are no articles to visit.
        const Element *element = elements.empty() ? nullptr : elementMgr.FindElement(elements[e], 0);
        if (!elements.empty() && !element)
            continue;
        // Articles are visited once per element, so an article assigned prices by two elements can
        // add values for both. This differs from the article kind, where each article is visited
        // once.
        for (const artKeyObj &key : articles) {
            const Article *article = articleMgr.FindArticle(key, 0);
            if (!article)
                continue;
            ZTKeyArr numbers;
            // A price script stands for exactly one price, so its number replaces the whole list.
            // The other kinds take the numbers the element assigns or, without an element, those
            // of the article.
            if (executorKind == '4') {
                if (const int32_t rc = numbers.Add(context.priceNumber))
                    return rc;
            } else if (const int32_t rc = element ? element->CollectPriceNumbers(key.artkeyi, numbers)
                                                  : article->GetPriceNumbers(numbers)) {
                return rc;
            }
            for (int32_t i = 0; i < numbers.GetCount(); ++i) {
                const Price *price = article->GetPrice(static_cast<int16_t>(numbers.GetAt(i)));
                if (!price)
                    continue;
                const ZTWString &stored = price->GetData().prsprsc;
                if (letter == 'A') {
                    values.push_back(stored);
                } else if (letter == 'B' || letter == 'C') {
                    // The last two characters are the fraction: "1250" gives "12" for "B" and "50"
                    // for "C". A text of two characters or fewer gives "0" for both, so "50" reads
                    // as "0" and "0", and Mid never gets a negative length.
                    if (stored.GetLength() <= 2)
                        values.push_back(ZTWString(u"0"));
                    else
                        values.push_back(letter == 'B' ? stored.Mid(0, stored.GetLength() - 2)
                                                       : stored.Mid(stored.GetLength() - 2, 2));
                } else {
                    // Digits continue after the letters: "K" is 0, "T" is 9, "0" is 10 and "9" is
                    // 19.
                    const int32_t n = user ? letter - 'K' : 10 + (letter - '0');
                    if (n >= price->GetFieldCount()) {
                        undefined = true;
                        // Skips only this price, so later prices with enough fields still add
                        // their values.
                        continue;
                    }
                    ZTWString text;
                    price->GetFieldText(n, text, 1);
                    values.push_back(text);
                }
            }
        }
    }
    return 0;
}
