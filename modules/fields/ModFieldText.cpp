// The field text: the dispatch by field kind, the preparation of the value and its way into the
// output story, and the flash-price keys of an element.
#include "app/contracts/FieldContext.h"
#include "app/contracts/IModTable.h"
#include "app/core/ModTablePtr.h"
#include "app/core/PlhContextResolver.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/artData.h"
#include "datamodel/kvtData.h"
#include "host/values/records/PlhMark.h"
#include "ix/utils/IxTableUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/FieldNumberFormats.h"
#include "modules/fields/ModField.h"
#include "modules/fields/PreparedFieldText.h"
#include "modules/fields/FieldContextTemplate.h"
#include "modules/fields/StyledFieldValue.h"

#include <vector>

namespace mod_field_text {

// Fields of this type are the ones for which PrepareFieldText loads the template's price settings.
constexpr int16_t kPreparedPriceType = 6;
// The edition with its own price kind ("8").
constexpr int16_t kPriceKindEdition = 4;
// The field types whose texts a table column trims to its decimals.
constexpr int16_t kTrimmedTextType = 1;
constexpr int16_t kTrimmedNumberType = 3;

// Without a template the settings keep the defaults of PriceTextSettings.
PriceTextSettings PriceSettingsOf(const DocTemplate *docTemplate, const kvtKeyObj &variantType) {
    PriceTextSettings settings;
    if (!docTemplate)
        return settings;
    settings.decimal = docTemplate->GetDefinitionDpg(variantType);
    settings.thousands = docTemplate->GetDefinitionTpg(variantType);
    settings.zeroInteger = docTemplate->GetDefinitionVkg(variantType);
    settings.zeroFraction = docTemplate->GetDefinitionNkg(variantType);
    settings.partThousands = docTemplate->GetDefinitionTpv(variantType);
    settings.partZeroInteger = docTemplate->GetDefinitionVkv(variantType);
    settings.partZeroFraction = docTemplate->GetDefinitionNkn(variantType);
    return settings;
}

// The template text of the mark's code in the Document's template and variant type.
ZTWString TemplateTextOf(Document *documentObject, const PlhMark &mark) {
    // Works with the document's own template and variant type, not with a template held in a
    // context; without either the result is empty.
    DocTemplate *docTemplate = documentObject ? documentObject->GetTemplate() : nullptr;
    if (!docTemplate)
        return ZTWString();
    return ModField::TemplateOfCode(*docTemplate, mark, documentObject->GetKvtKey());
}

} // namespace mod_field_text

using namespace mod_field_text;

// The return value is 0 in every case. Whether a main article was found shows only in the keys:
// both are cleared at the start and are set together, so a price number cannot appear without its
// article.
int32_t ModField::GetFlashPriceKeys(const proKeyObj &element, int32_t &articleKey, int32_t &priceNumber) {
    articleKey = 0;
    priceNumber = 0;
    DataModelFactory *factory = Factory();
    const Element *found = factory ? ClientElementMgr(factory).FindElement(element, 0) : nullptr;
    if (!found)
        return 0;
    artKeyObj article;
    int16_t number = 0;
    ZTDiscard(found->GetMainArticle(article, number, 1), "an element without flash price leaves both keys 0");
    // The number is taken over only with a real article key; whatever the call may have left in it
    // otherwise is ignored.
    if (article.artkeyi != 0) {
        articleKey = article.artkeyi;
        priceNumber = number;
    }
    return 0;
}

// Turns a mark and its place in the layout into the request (param) and the surroundings (context)
// that the getters work with. Both are reset first, so the same objects can be used again for the
// next mark.
int32_t ModField::ResolveFieldParam(PlhContextResolver &resolver, const IxUIDRef &document, Document *documentObject,
                                    DocTemplate *docTemplate, const IxUIDRef &pageItem, const IxUIDRef &story,
                                    int32_t textPosition, const PlhMark &mark, FieldParam &param,
                                    FieldContext &context) {
    param.Reset();
    context.Reset();
    // The resolver must know the document and the text position before it is asked for objects,
    // keys and the field parameters below.
    resolver.SetDocument(document, documentObject, docTemplate);
    resolver.SetTextContext(pageItem, IxUIDRef(), story, textPosition, nullptr);
    context.document = document;
    context.pageItem = pageItem;
    context.story = story;
    context.textPosition = textPosition;
    // The resolver keeps what it found for a document it already had.
    context.documentObject = resolver.GetDocumentObject() ? resolver.GetDocumentObject() : documentObject;
    context.docTemplate = resolver.GetTemplate() ? resolver.GetTemplate() : docTemplate;
    // The element and component keys are only asked for with a document. Without one they stay as
    // Reset left them.
    if (context.documentObject) {
        resolver.GetElementKey(context._aProKeyObj);
        resolver.GetComponentKey(context._aKomKeyObj);
    }
    return resolver.GetFieldParam(mark, param);
}

// Resolves the mark and prepares its text without writing it. The finished text is in param.text,
// and context can then be passed on to WriteFieldText.
int32_t ModField::GetFTextPrep(PlhContextResolver &resolver, const IxUIDRef &document, const IxUIDRef &pageItem,
                               const IxUIDRef &story, int32_t textPosition, Document *documentObject,
                               DocTemplate *docTemplate, const PlhMark &mark, FieldParam &param,
                               FieldContext &context) {
    // Without data only the template editor's template shows samples.
    if (!documentObject && !(docTemplate && docTemplate->GetLoadFlag()))
        return VESKNGERR_PLH_STRUCT;
    if (const int32_t rc = ResolveFieldParam(resolver, document, documentObject, docTemplate, pageItem, story,
                                             textPosition, mark, param, context))
        return rc;
    return PrepareFieldText(mark, context, param);
}

// Sends the mark to the getter of its kind and leaves the raw value in param.text, with field type
// and list flag where the getter sets them. Number form, price form and list separators are
// applied afterwards in PrepareFieldText.
int32_t ModField::GetFTextNoPrep(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    // Both flags start as 1, so kinds whose getter has no setting of its own keep that value. It
    // must happen before the dispatch, or it would overwrite what a getter has set.
    param.updateFlags[0] = 1;
    param.updateFlags[1] = 1;
    const bool data = context.documentObject != nullptr;
    switch (param.kind) {
    case '#':
        // Raw text arrives already in param.text and is left alone with a document. Without one an
        // empty text is filled from the template's sample, and failing that from the fixed label.
        if (!data && param.text.IsEmpty())
            param.text = GetTemplateSampleText(mark, context);
        if (!data && param.text.IsEmpty())
            param.text = u"Raw text";
        return 0;
    case '+':
    case '0':
        // The position number has a getter of its own and needs the context element.
        if (param.field == 'A' && data)
            return context._aProKeyObj.prokeyi ? GetPosNrField(mark, context, param) : VESKNGERR_PLH_STRUCT;
        return GetProField(mark, context, param);
    case '1':
    case '3':
        return GetArtField(mark, context, param);
    case '-':
    case '2':
    case '4':
        return GetPrsField(mark, context, param);
    case '8': {
        // Only the edition with its own price kind shows these; elsewhere the empty text.
        DataModelFactory *factory = Factory();
        // Returning 0 with the text untouched makes this an ordinary empty field and not an error.
        if (!factory || !CentralConfig(factory).IsCustomer(kPriceKindEdition))
            return 0;
        const int32_t rc = GetPrsField(mark, context, param);
        // The price number is added to samples only: a sample "9.90" for price 2 becomes "9.90(2)"
        // when the suffix is switched on.
        if (rc == 0 && !data && m_priceNumberSuffix) {
            param.text += u"(";
            param.text += ZTWStringFromInt(param.priceNumber);
            param.text += u")";
        }
        return rc;
    }
    case '6':
        // The page of the document the mark names, with the mark's page offset.
        if (!data)
            return 0;
        // Needs the document object, hence the test for data before it.
        return context.documentObject->GetPaginaValue(mark.dokkeyi, param.pageOffset, IsPlaceholderTracing(),
                                                      param.text);
    // The article's attribute fields and their names.
    case 'A':
    case 'B':
        return GetDynArtField(mark, context, param);
    case 'a':
    case 'b':
    case 'g':
    case 'h':
        return GetDynArtFieldName(mark, context, param);
    case ':':
    case ',':
        return GetProFieldName(mark, context, param);
    case ';':
    case '=':
        return GetArtFieldName(mark, context, param);
    case '<':
    case '>':
        return GetPrsFieldName(mark, context, param);
    // The field kinds of documents, pages, projects, variants and variant types.
    case '7':
        return GetDocField(mark, context, param);
    case 'E':
        return GetPageField(mark, context, param);
    case 'D':
        return GetKatField(mark, context, param);
    case 'C':
        return GetKavField(mark, context, param);
    case 'F':
        return GetKvtField(mark, context, param);
    case '9':
        return GetPgrField(mark, context, param);
    case 'I':
    case 'i':
        return GetBldField(mark, context, param);
    case '@':
        return GetDokFieldName(mark, context, param);
    case 'c':
        return GetKavFieldName(mark, context, param);
    case 'd':
        return GetKatFieldName(mark, context, param);
    case 'e':
        return GetDpgFieldName(mark, context, param);
    case 'f':
        return GetKvtFieldName(mark, context, param);
    case 'L':
    case 'l':
        // The list itself is made by GetFText; here it has only its label.
        if (param.text.IsEmpty())
            param.text = u"Attribute list";
        return 0;
    case 'T':
    case 't':
        return GetTableField(mark, context, param);
    default:
        break;
    }
    // Reached by kinds that no case names; they count as an empty placeholder.
    LogEmptyTag("GetFTextNoPrep", 3);
    return VESKNGERR_PZH_EMPTY;
}

// The placeholder text of a table comes from the table module, which must be available. The log
// entries carry the name of GetFTextNoPrep, so look for them there. The cell test is skipped when
// the story is null or the position is negative.
int32_t ModField::GetTableField(const PlhMark &mark, const FieldContext &context, FieldParam &param) {
    // A table does not go into a table.
    if (!context.story.IsNull() && context.textPosition >= 0 &&
        IxTableUtils::GetCellText(context.story, context.textPosition, nullptr, nullptr, nullptr) == 1) {
        LogEmptyTag("GetFTextNoPrep", 1);
        return VESKNGERR_PZH_EMPTY;
    }
    ModTablePtr tables;
    if (!tables) {
        LogEmptyTag("GetFTextNoPrep", 2);
        return VESKNGERR_PZH_EMPTY;
    }
    int32_t putAgain = 0;
    const int32_t rc = tables->GetPlaceholderText(context.document, mark, param.text, putAgain);
    // Stored before rc is returned, so the caller gets it with an error as well; it is 0 unless
    // the table module sets it.
    param.tableResult = putAgain;
    return rc;
}

// The steps depend on their order: the getter supplies value, type and list flag, the column trim
// works on the raw number, then lists and prices get their form, and the template's number
// separators come last. An error from the getter or the trim stops the rest.
int32_t ModField::PrepareFieldText(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    if (const int32_t rc = GetFTextNoPrep(mark, context, param))
        return rc;
    DocTemplate *docTemplate = FieldContextTemplate::Of(context);
    // Numbers in a table's column share their decimals; a list only gets its separator.
    if (!param.listFlag && (param.fieldType == kTrimmedTextType || param.fieldType == kTrimmedNumberType) &&
        m_trimDecimals && (param.elementKey != 0 || param.articleKey != 0)) {
        // Runs only for a value that belongs to an element or an article. The conditions agree
        // with trimmed below, so a number takes one of the two roads and not both.
        if (const int32_t rc =
                TrimColumnPrecision(context, mark, param, FieldContextTemplate::VariantType(context, docTemplate)))
            return rc;
    }
    // Collects all that the preparation depends on, so PreparedFieldText needs neither the module
    // nor the context.
    FieldPreparation how;
    how.fieldType = param.fieldType;
    how.list = param.listFlag != 0;
    how.kind = static_cast<char16_t>(param.kind);
    how.field = static_cast<char16_t>(param.field);
    how.hasDocument = context.documentObject != nullptr;
    how.zeroPrice = m_zeroPrice != 0;
    how.useTemplateForEmpty = m_useTemplateForEmpty != 0;
    // Tells the preparation whether the template could supply a text for an empty value. This is
    // the same source that GetEmptyText asks.
    how.noTemplateText = HasNoTemplateText(context.documentObject, mark);
    how.dbSeparator = m_dbItemSeparator;
    how.itemSeparator = m_itemSeparator;
    if (param.fieldType == kPreparedPriceType)
        how.price = PriceSettingsOf(docTemplate, FieldContextTemplate::VariantType(context, docTemplate));
    param.text = PreparedFieldText::PrepareListOrPrice(param.text, how);
    // Numbers take the template's numeric separators; trimming to the column's precision is
    // the other road for a record's number when TrimDecimals is on.
    const bool trimmed = m_trimDecimals && (param.articleKey || param.elementKey);
    if (!how.list && param.fieldType == kTrimmedNumberType && !trimmed && docTemplate)
        ZTDiscard(
            ::FormatDecimalNumber(*docTemplate, FieldContextTemplate::VariantType(context, docTemplate), param.text),
            "the number form always succeeds");
    return 0;
}

// Writes the prepared text into the output story. param.text is not changed, so the caller can
// still see from it whether the field was empty.
int32_t ModField::WriteFieldText(const PlhMark &mark, FieldContext &context, FieldParam &param, IxStory &output) {
    ZTWString text = param.text;
    if (text.IsEmpty()) {
        // The substitute for an empty field goes out as it is; the replacement table applies to
        // real values only.
        text = GetEmptyText(context.documentObject, mark);
    } else {
        std::vector<FieldReplacement> table;
        // The entries are passed on in their stored order.
        for (int32_t i = 0; i < m_replacements.GetCount(); ++i)
            table.emplace_back(m_replacements[i].from, m_replacements[i].to);
        text = PreparedFieldText::ApplyReplacements(text, table);
    }
    return StyledFieldValue::ReadInto(text, output);
}

// Resolves, prepares and writes one mark, then adjusts its capital. param.text holds the prepared
// text afterwards, except for lists, which take their own road at the top.
int32_t ModField::GetFText(PlhContextResolver &resolver, const IxUIDRef &document, Document *documentObject,
                           DocTemplate *docTemplate, const IxUIDRef &pageItem, const IxUIDRef &furtherReference,
                           const IxUIDRef &story, int32_t textPosition, int32_t endPosition, const PlhMark &mark,
                           FieldParam &param, IxStory &output) {
    // Needs a document, because the list is made from data. Without one the mark goes through the
    // normal steps, where kind "L" has just its label.
    if (documentObject && (mark.plhtype == 'L' || mark.plhtype == 'l'))
        return GetAttributeList(resolver, document, documentObject, docTemplate, pageItem, furtherReference, story,
                                textPosition, endPosition, mark, param, output);
    FieldContext context;
    if (const int32_t rc = GetFTextPrep(resolver, document, pageItem, story, textPosition, documentObject, docTemplate,
                                        mark, param, context))
        return rc;
    if (const int32_t rc = WriteFieldText(mark, context, param, output))
        return rc;
    // Must follow the writing, since it works on the text in the output story. A failure here does
    // not make the field fail.
    ZTDiscard(CapitalizeFieldText(resolver, pageItem, mark, output, story, textPosition),
              "a field keeps its text when its capital cannot be set");
    return 0;
}

ZTWString ModField::GetEmptyText(Document *documentObject, const PlhMark &mark) const {
    // The module's fixed text is the default. The template's text replaces it only if the option
    // is on, a document is there and the text is not empty.
    ZTWString text = m_emptyString;
    if (m_useTemplateForEmpty && documentObject) {
        const ZTWString own = TemplateTextOf(documentObject, mark);
        if (!own.IsEmpty())
            text = own;
    }
    return text;
}

// A missing document counts as having no template text.
bool ModField::HasNoTemplateText(Document *documentObject, const PlhMark &mark) const {
    return !documentObject || TemplateTextOf(documentObject, mark).IsEmpty();
}

// Both outputs are cleared first, so they are empty without a template, and that is no error.
int32_t ModField::GetPrefixPostfix(Document *documentObject, DocTemplate *docTemplate, const PlhMark &mark,
                                   ZTWString &prefix, ZTWString &postfix) const {
    prefix = ZTWString();
    postfix = ZTWString();
    if (!docTemplate)
        return 0;
    // The document's variant type takes precedence, because the same template can define the mark
    // differently for each variant type; without a document the template's own is used.
    const kvtKeyObj variantType = documentObject ? documentObject->GetKvtKey() : docTemplate->GetKvtKey();
    ZTDiscard(TemplateOfCode(*docTemplate, mark, variantType, &prefix, &postfix),
              "only the prefix and postfix are wanted");
    return 0;
}
