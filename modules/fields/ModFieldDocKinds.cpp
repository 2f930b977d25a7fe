// The document ("7"), page ("E"), project ("D"), project-variant ("C") and variant-type ("F")
// fields: the Document's own data and the variable fields its project type defines, or a
// designer's sample word with only a template.
#include "app/contracts/FieldContext.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kvtData.h"
#include "datamodel/rasData.h"
#include "base/core/container/LBArray64.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/FieldDefFlags.h"
#include "modules/fields/BusinessFieldReader.h"
#include "modules/fields/FieldExecutor.h"
#include "modules/fields/ModField.h"
#include "modules/fields/PreparedFieldText.h"

#include <cstdio>
#include <string>

namespace mod_field_doc_kinds {

// Ids for GetTextById, used for the words shown when no data is there; GetDocField's sample table
// and the label argument of SampleOfFamily refer to them.
enum : int32_t {
    TxtDocumentField = 0x40023,
    TxtProjectVariant = 0x4002B,
    TxtVariantField = 0x4002C,
    TxtCatalogField = 0x4002D,
    TxtPageField = 0x4002E,
    TxtPrintingPlant = 0x40031,
    TxtEquivalent1 = 0x40032,
    TxtEquivalent2 = 0x40033,
    TxtContentVariant = 0x40034,
    TxtTemplateName = 0x40035,
    TxtPageLayoutName = 0x40036,
    TxtVariantTypeField = 0x40038,
    TxtVariantGroup = 0x4003C,
    TxtLastUser = 0x4003D,
    TxtDepartmentList = 0x4003E,
};

constexpr int16_t kHarnwold = 12;
constexpr int16_t kPemo = 13;
constexpr int16_t kAmbrisk = 17;
// The variable columns of the variant-type row follow its thirteen fixed ones.
constexpr int32_t kFirstKvtField = 13;

// Widens byte by byte without decoding, so the text must be plain 7-bit characters, ending in zero
// and not null.
ZTWString Ascii(const char *text) {
    ZTWString out;
    for (; *text; ++text)
        out.AppendChar(char16_t(*text));
    return out;
}

// Adds no separator, so any space before the number has to come from the label text.
ZTWString Numbered(int32_t label, int32_t number) {
    ZTWString text = GetTextById(label);
    text += ZTWStringFromInt(number);
    return text;
}

// "date" selects day, month and year; any other format gives the time. GetMonth counts from 0, so
// month value 4 is printed as 05.
ZTWString Formatted(const ZTDatum &when, const char *format) {
    char text[32];
    if (std::string(format) == "date")
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", when.GetDay(), when.GetMonth() + 1, when.GetYear());
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", when.GetHour(), when.GetMinute(), when.GetSecond());
    return Ascii(text);
}

void TakeFlags(const FieldDef &definition, FieldParam &param) {
    FieldDefFlags::Take(definition, param);
    param.fieldType = definition.GetData().fdftyps;
}

// Null at the first missing link of document, catalogue and type. A result that is not null
// therefore proves that the document has a catalogue, which GetKatField relies on.
const CatalogType *TypeOfDocument(const Document *document) {
    Catalog *catalog = document ? document->GetCatalog() : nullptr;
    return catalog ? catalog->GetCatalogType() : nullptr;
}

} // namespace mod_field_doc_kinds

namespace dk = mod_field_doc_kinds;

// A variable field of a record: the definition's flags and type, then the script's result or the
// stored column. A script that fails leaves the text empty and is no error of the field.
namespace mod_field_doc_kinds {

// A field without a formula gets the stored text as it is; a formula's result passes through
// ConvertScriptResult, whose code becomes the return value. The getters watch for
// VESKNGERR_PZH_EMPTY among these codes and log it under their own tag.
int32_t VariableField(ModField &fields, Document *document, char kind, const FieldDef &definition,
                      const ZTWString &stored, FieldParam &param) {
    // Has to come first, as BindScriptContext receives param and ConvertScriptResult is given its
    // field type.
    TakeFlags(definition, param);
    param.listFlag = definition.UsesMenuList();
    if (definition.GetFormula().GetCount() == 0) {
        param.text = stored;
        return 0;
    }
    BusinessFieldReader reader(fields.GetSessionFactory(), document);
    FieldExecutor executor(document, kind, reader);
    ZTWString result;
    // Binding, running and reading "result" stop at the first failure, and whatever the variable
    // holds by then is discarded.
    if (fields.BindScriptContext(param, document, executor) != 0 || executor.Execute(definition.GetFormula()) != 0 ||
        executor.GetVariable(ZTWString(u"result"), result) != 0)
        result.Empty();
    param.text = result;
    return PreparedFieldText::ConvertScriptResult(param.text, param.fieldType);
}

} // namespace mod_field_doc_kinds

// Works in two modes. With a document and its catalogue type, the capital letters read the
// document's data and "a" to "j" the fields its type defines; letters without a field give an
// empty text and 0. Without them, or for an unused "a" to "j" field, control falls through to the
// sample part, where the template's own text comes before the built-in words.
int32_t ModField::GetDocField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const char16_t field = static_cast<char16_t>(param.field);
    Document *document = context.documentObject;
    const CatalogType *type = dk::TypeOfDocument(document);
    DataModelFactory *factory = Factory();
    const int32_t pageNumber = context.pageItem.IsNull() ? 0 : IxPageUtils::GetFirstPageNumber(context.pageItem, 0);
    // Counts from 0 behind the page base: page 5 with base 0 gives 4, with base 4 it gives 0.
    // Without a page item the page number is 0, and base 0 then gives -1.
    const int32_t pageIndex = pageNumber - param.pageBase - 1;
    if (document && type) {
        DocTemplate *docTemplate = document->GetTemplate();
        int32_t first = 0, last = 0;
        document->GetPageRange(first, last);
        const int16_t customer = factory ? CentralConfig(factory).GetCustomer() : int16_t(0);
        switch (field) {
        case u'A': {
            if (!document->IsVariantFileDocument()) {
                param.text.Empty();
                return 0;
            }
            ZTWString prefix, suffix;
            int32_t number = document->GetPaginationPageValue(pageIndex, &prefix, &suffix);
            // Value 0 means that the pagination has no number. m_emptyPaginaString goes first if
            // it is set, otherwise the counted page is put in brackets: first page 10 and index 2
            // give "(12)". CountsAsEmpty in the document check recognises such brackets.
            if (number == 0) {
                if (!m_emptyPaginaString.IsEmpty()) {
                    param.text = m_emptyPaginaString;
                    return 0;
                }
                number = first + pageIndex;
                prefix = u"(";
                suffix = u")";
            }
            param.text = prefix;
            param.text += ZTWStringFromInt(number);
            param.text += suffix;
            return 0;
        }
        case u'B': {
            // An element document shows its element's name; if it has no element, or for other
            // documents, the title below is used.
            if (const Element *element = document->IsElementDocument() ? document->GetElement() : nullptr) {
                param.text = element->GetData().probezc;
                return 0;
            }
            // The variant file's document row holds the title; the file's own row holds only its
            // lock, which names whoever has it open.
            if (const CatalogDocument *own = document->GetCatalogDocument())
                param.text = own->GetData().dokbenc;
            return 0;
        }
        case u'C': {
            const CatalogVariant *variant = document->GetKavCatalogVariant();
            param.text = variant ? variant->GetData().kavbezc : ZTWString();
            return 0;
        }
        case u'D':
            param.text = dk::Formatted(m_serverDateTime, "date");
            return 0;
        case u'E':
            param.text = dk::Formatted(m_serverDateTime, "time");
            return 0;
        case u'F':
            if (factory)
                DataBaseMgr(factory).GetUserName(param.text);
            return 0;
        case u'G':
            return GetUsersAndRoles(document, docTemplate, param.text);
        case u'H': {
            // Planned element sizes need the page of a valid page item.
            param.text.Empty();
            IxLayObjInfo info;
            // The order matters: GetItemPageInfo fills info, and GetPage is read from it
            // afterwards. A miss at one of these tests leaves the text empty with result 0.
            if (!document->IsVariantFileDocument() || context.pageItem.IsNull() ||
                IxPageUtils::GetItemPageInfo(context.pageItem, 0, info, 1) != 0 || info.GetPage().IsNull())
                return 0;
            const double size = document->GetRasterAreaOnPage(info.GetPageIndex() + first - 1,
                                                              IxPageUtils::GetPageWidth(info.GetPage()),
                                                              IxPageUtils::GetPageHeight(info.GetPage()));
            // Adding 0.5 before the cut rounds to the nearest whole number: 12.4 gives 12 and 12.5
            // gives 13.
            param.text = ZTWStringFromInt(static_cast<int32_t>(size + 0.5));
            return 0;
        }
        case u'J': {
            // The export name gets page 0 unless GetDokPods is 11 and the page number is known;
            // then first page 10 and index 2 give 12.
            const int32_t page = document->GetDokPods() == 11 && pageNumber > 0 ? pageIndex + first : 0;
            param.text = ExpandExportFileName(context.document, context.pageItem, page);
            return 0;
        }
        case u'K':
        case u'L':
        case u'M': {
            // The three letters share one list of variants. If it cannot be loaded, the text is
            // left as it was.
            LBArray2 names;
            Catalog *catalog = document->GetCatalog();
            if (catalog && catalog->GetVariantList(names) == 0) {
                if (field == u'M') {
                    // The document's own variant may be absent from the list, and a negative
                    // position must not reach GetTextAt.
                    const int32_t at = names.FindKey(document->GetKavKeyValue());
                    param.text = at >= 0 ? *names.GetTextAt(at) : ZTWString();
                } else {
                    param.text = GetEquivalentVariants(document, field == u'K' ? 0 : 1, names);
                }
            }
            return 0;
        }
        case u'N':
            param.text = docTemplate ? docTemplate->GetData().vgbbezc : ZTWString();
            return 0;
        case u'O': {
            param.text.Empty();
            // The separator is written for a page without layout too, so places keep matching
            // pages: three pages with no layout on the second give "A, , C".
            for (int32_t page = first; page <= last; ++page) {
                if (page > first)
                    param.text += u", ";
                // Page records count from the first page.
                const DocumentPage *row =
                    document->GetDocumentPage(document->GetDokKey(), static_cast<int16_t>(page - first));
                // A row, a layout key other than 0 and a factory are all needed before the raster
                // page is looked up.
                const LRasterPage *layout =
                    row && row->GetData().dpgraskeyi && factory
                        ? RasterMgr(factory).GetRasterPage(rasKeyObj(row->GetData().dpgraskeyi), 0)
                        : nullptr;
                if (layout)
                    param.text += layout->GetData().rasbezc;
            }
            return 0;
        }
        case u'U':
            // Other customers get an empty text and success here, while field "W" below gives them
            // VESKNGERR_PZH_EMPTY.
            param.text = customer == dk::kHarnwold || customer == dk::kPemo || customer == dk::kAmbrisk
                             ? document->GetPageText1(pageIndex)
                             : ZTWString();
            return 0;
        case u'W':
            if (customer != dk::kAmbrisk) {
                LogEmptyTag("GetDocField", 1);
                return VESKNGERR_PZH_EMPTY;
            }
            param.text = document->GetPageText2(pageIndex);
            return 0;
        case u'X':
            param.text = document->GetPageText3(pageIndex);
            return 0;
        case u'Y': {
            dvfData file;
            param.text.Empty();
            const dvfKeyObj key = document->FindVariantFileKey(document->GetVariantKavKey());
            // The file key found through the variant's kav key is preferred; key 0 falls back to
            // the document's own file. A row that cannot be read leaves the text empty.
            if (document->GetVariantFileRow(key.dvfkeyi ? key : document->GetDvfKey(), file) == 0)
                param.text = file.dvfnlbc;
            return 0;
        }
        case u'Z':
            param.text = document->GetDepartmentText();
            return 0;
        default:
            break;
        }
        if (field >= u'a' && field <= u'j') {
            // The letters "a" to "j" map to 0 to 9. The index is tested against the field count
            // before GetDocumentField is asked.
            const int32_t index = field - u'a';
            const FieldDef *definition = document->IsVariantFileDocument() && index < type->GetDocumentFieldCount()
                                             ? type->GetDocumentField(index)
                                             : nullptr;
            if (definition && definition->IsDefined() && definition->IsEnabled()) {
                const CatalogDocument *own = document->GetCatalogDocument();
                const int32_t rc = dk::VariableField(*this, document, '7', *definition,
                                                     own ? own->GetUserFieldText(index) : ZTWString(), param);
                if (rc == VESKNGERR_PZH_EMPTY)
                    LogEmptyTag("GetDocField", 2);
                return rc;
            }
            // A field not in use shows its sample.
        } else {
            param.text.Empty();
            return 0;
        }
    }
    // A field not in use in data mode shows the sample of the Document's own template.
    DocTemplate *docTemplate =
        document && type && document->GetTemplate() ? document->GetTemplate() : context.docTemplate;
    const CatalogType *sampleType = docTemplate ? docTemplate->GetCatalogType() : nullptr;
    if (!sampleType) {
        LogEmptyTag("GetDocField", 5);
        return VESKNGERR_PZH_EMPTY;
    }
    // A text the template keeps for this field wins over the definition's name and the built-in
    // words.
    const ZTWString own = docTemplate->GetPlaceholderTemplateText(field, static_cast<char16_t>(param.kind),
                                                                  mark.GetFieldTypeKey(), docTemplate->GetKvtKey());
    if (!own.IsEmpty()) {
        param.text = own;
        return 0;
    }
    // A defined field shows its name, even if it is not enabled; otherwise "c" gives the label
    // followed by 3.
    if (field >= u'a' && field <= u'j') {
        const FieldDef *definition = sampleType->GetDocumentField(field - u'a');
        if (definition && definition->IsDefined() && !definition->GetData().fdfbezc.IsEmpty())
            param.text = definition->GetData().fdfbezc;
        else
            param.text = dk::Numbered(dk::TxtDocumentField, field - u'a' + 1);
        return 0;
    }
    // A null word means that the text id applies; an entry with a word ignores its id.
    const struct {
        char16_t letter;
        const char *word;
        int32_t text;
    } samples[] = {
        {u'A', "P", 0},
        {u'B', "T", 0},
        {u'C', nullptr, dk::TxtProjectVariant},
        {u'D', "DATE", 0},
        {u'E', "TIME", 0},
        {u'F', "USER", 0},
        {u'G', "USERS AND ROLES", 0},
        {u'H', "ELEMENT SIZES", 0},
        {u'J', "EXPORT FILE NAME", 0},
        {u'K', nullptr, dk::TxtEquivalent1},
        {u'L', nullptr, dk::TxtEquivalent2},
        {u'M', nullptr, dk::TxtContentVariant},
        {u'N', nullptr, dk::TxtTemplateName},
        {u'O', nullptr, dk::TxtPageLayoutName},
        {u'U', "MARKET LIST", 0},
        {u'W', "PAGE FOLIO", 0},
        {u'X', nullptr, dk::TxtVariantGroup},
        {u'Y', nullptr, dk::TxtLastUser},
        {u'Z', nullptr, dk::TxtDepartmentList},
    };
    // A letter without an entry, such as "I", leaves the loop unanswered and is logged as empty.
    for (const auto &sample : samples) {
        if (sample.letter != field)
            continue;
        param.text = sample.word ? dk::Ascii(sample.word) : GetTextById(sample.text);
        return 0;
    }
    LogEmptyTag("GetDocField", 4);
    return VESKNGERR_PZH_EMPTY;
}

// With a document, a gap in letter, type or definition is an error, and no sample is shown in its
// place as GetDocField does for "a" to "j". Samples come through SampleOfFamily when there is no
// document.
int32_t ModField::GetPageField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const char16_t field = static_cast<char16_t>(param.field);
    const bool inRange = field >= u'K' && field <= u'O';
    Document *document = context.documentObject;
    if (document) {
        const CatalogType *type = dk::TypeOfDocument(document);
        if (!type || !inRange) {
            LogEmptyTag("GetPageField", 4);
            return VESKNGERR_PZH_EMPTY;
        }
        const int32_t index = field - u'K';
        const FieldDef *definition = index < type->GetPageFieldCount() ? type->GetPageField(index) : nullptr;
        if (!definition || !definition->IsDefined() || !definition->IsEnabled()) {
            LogEmptyTag("GetPageField", 3);
            return VESKNGERR_PZH_EMPTY;
        }
        const int32_t page = context.pageItem.IsNull() ? 0 : IxPageUtils::GetFirstPageNumber(context.pageItem, 0);
        // Page 5 asks for record 4.
        const DocumentPage *row = document->GetDocumentPage(document->GetDokKey(), static_cast<int16_t>(page - 1));
        // Taken ahead of the row test so that a page without record still carries the definition's
        // flags and type; VariableField takes them again.
        dk::TakeFlags(*definition, param);
        if (!row) {
            // A page without its record has no text.
            param.text.Empty();
            return 0;
        }
        // The stored text is found by counting on from the column "dpgvf1c": "M" has index 2 and
        // reads the second column after it. The page field columns must therefore stay next to
        // each other in this order.
        const int32_t rc =
            dk::VariableField(*this, document, '7', *definition,
                              row->GetData().GetWText(row->GetData().FindColumn("dpgvf1c") + index), param);
        if (rc == VESKNGERR_PZH_EMPTY)
            LogEmptyTag("GetPageField", 3);
        return rc;
    }
    if (!inRange) {
        LogEmptyTag("GetPageField", 2);
        return VESKNGERR_PZH_EMPTY;
    }
    return SampleOfFamily("GetPageField", 1, 5, dk::TxtPageField, u'E', mark, context, param);
}

// Tries three sources in turn: the text kept by a loaded template, the first name AddFieldEntry
// supplies for the catalogue type, and the label with a number. count is the number of letters
// from "K" on that the caller allows.
int32_t ModField::SampleOfFamily(const char *getter, int32_t tag, int32_t count, int32_t label, char16_t kind,
                                 const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const int32_t index = static_cast<char16_t>(param.field) - u'K';
    DocTemplate *docTemplate = context.docTemplate;
    if (docTemplate && docTemplate->GetLoadFlag()) {
        // Asked before the range test, so a template text is used even for a letter beyond count.
        const ZTWString own = docTemplate->GetPlaceholderTemplateText(static_cast<char16_t>(param.field), kind,
                                                                      mark.GetFieldTypeKey(), docTemplate->GetKvtKey());
        if (!own.IsEmpty()) {
            param.text = own;
            return 0;
        }
    }
    if (index < 0 || index >= count) {
        LogEmptyTag(getter, tag);
        return VESKNGERR_PZH_EMPTY;
    }
    const CatalogType *type = docTemplate ? docTemplate->GetCatalogType() : nullptr;
    if (type) {
        LBArray64 names;
        // Both a result of 0 and at least one name are needed, since the first name is read
        // directly.
        if (AddFieldEntry(type, names, static_cast<char>(kind), static_cast<char>(param.field), 0) == 0 &&
            names.GetCount() > 0) {
            param.text = *names.GetTextAt(0);
            return 0;
        }
    }
    // "M" gives index 2 and so the label followed by 3.
    param.text = dk::Numbered(label, index + 1);
    return 0;
}

// "W" is read straight from the catalogue's data; "K" to "T" go through a definition and may run a
// script. With data, other letters give an empty text and 0, while an unused field gives
// VESKNGERR_PZH_EMPTY.
int32_t ModField::GetKatField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const char16_t field = static_cast<char16_t>(param.field);
    Document *document = context.documentObject;
    const CatalogType *type = dk::TypeOfDocument(document);
    if (document && type) {
        // Not null here, because type was reached through this catalogue.
        Catalog *catalog = document->GetCatalog();
        if (field == u'W') {
            param.text = catalog->GetData().katinac;
            return 0;
        }
        if (field < u'K' || field > u'T') {
            param.text.Empty();
            return 0;
        }
        const int32_t index = field - u'K';
        const FieldDef *definition = type->GetCatalogField(index);
        if (!definition || !definition->IsDefined() || !definition->IsEnabled()) {
            LogEmptyTag("GetKatField", 1);
            return VESKNGERR_PZH_EMPTY;
        }
        const int32_t rc =
            dk::VariableField(*this, document, 'D', *definition, catalog->GetFreeFieldText(index), param);
        if (rc == VESKNGERR_PZH_EMPTY)
            LogEmptyTag("GetKatField", 1);
        return rc;
    }
    if (!context.docTemplate || !context.docTemplate->GetLoadFlag() || !context.docTemplate->GetCatalogType()) {
        LogEmptyTag("GetKatField", 3);
        return VESKNGERR_PZH_EMPTY;
    }
    // "W" lies 12 letters after "K", so a count of 13 lets its index through; "K" to "T" need 10.
    if (field == u'W' || (field >= u'K' && field <= u'T'))
        return SampleOfFamily("GetKatField", 2, field == u'W' ? 13 : 10, dk::TxtCatalogField, u'D', mark, context,
                              param);
    param.text.Empty();
    return 0;
}

// Data mode needs both a document and a template in the context. A document without a template
// goes on to the sample part and ends there with VESKNGERR_PZH_EMPTY.
int32_t ModField::GetKavField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const char16_t field = static_cast<char16_t>(param.field);
    Document *document = context.documentObject;
    const CatalogType *type = document ? dk::TypeOfDocument(document)
                                       : (context.docTemplate ? context.docTemplate->GetCatalogType() : nullptr);
    if (!type)
        return VESKNGERR_PLH_STRUCT;
    if (document && context.docTemplate) {
        CatalogVariant *variant = document->GetKavCatalogVariant();
        if (field == u'V') {
            param.text = variant ? variant->GetPrintingPlantText() : ZTWString();
            return 0;
        }
        const int32_t index = field - u'K';
        // Guards both ends, as letters before "K" give a negative index.
        const FieldDef *definition = index >= 0 && index < 10 ? type->GetVariantField(index) : nullptr;
        if (!definition || !definition->IsDefined() || !definition->IsEnabled()) {
            LogEmptyTag("GetKavField", 1);
            return VESKNGERR_PZH_EMPTY;
        }
        // A valid definition without a variant is no error. The flags are taken here because
        // VariableField is not reached.
        if (!variant) {
            dk::TakeFlags(*definition, param);
            param.text.Empty();
            return 0;
        }
        const int32_t rc =
            dk::VariableField(*this, document, 'C', *definition, variant->GetFreeFieldText(index), param);
        if (rc == VESKNGERR_PZH_EMPTY)
            LogEmptyTag("GetKavField", 1);
        return rc;
    }
    if (!context.docTemplate || !context.docTemplate->GetLoadFlag()) {
        LogEmptyTag("GetKavField", 4);
        return VESKNGERR_PZH_EMPTY;
    }
    if (field == u'V') {
        const ZTWString own = context.docTemplate->GetPlaceholderTemplateText(
            field, static_cast<char16_t>(param.kind), mark.GetFieldTypeKey(), context.docTemplate->GetKvtKey());
        // The built-in word is put in capitals; a text from the template is used as it stands.
        if (own.IsEmpty()) {
            param.text = GetTextById(dk::TxtPrintingPlant);
            param.text.MakeUpper();
        } else {
            param.text = own;
        }
        return 0;
    }
    if (field < u'K' || field > u'T') {
        LogEmptyTag("GetKavField", 3);
        return VESKNGERR_PZH_EMPTY;
    }
    return SampleOfFamily("GetKavField", 2, 10, dk::TxtVariantField, u'C', mark, context, param);
}

// Definitions come from the template's catalogue type even with a document, while the values come
// from the row of the document's own variant type.
int32_t ModField::GetKvtField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    const char16_t field = static_cast<char16_t>(param.field);
    const CatalogType *type = context.docTemplate ? context.docTemplate->GetCatalogType() : nullptr;
    if (!type)
        return VESKNGERR_PLH_STRUCT;
    Document *document = context.documentObject;
    if (document) {
        // The variant file's own variant type, which may differ from the content variant's.
        const CatalogVariantType *variantType =
            Factory() ? ClientCatalogTypeMgr(Factory()).FindCatalogVariantType(document->GetKvtKey()) : nullptr;
        const int32_t index = field - u'K';
        const FieldDef *definition = index >= 0 && index < 10 ? type->GetVariantTypeField(index) : nullptr;
        if (!variantType || !definition || !definition->IsDefined() || !definition->IsEnabled()) {
            LogEmptyTag("GetKvtField", 1);
            return VESKNGERR_PZH_EMPTY;
        }
        // Field "M" has index 2 and reads column 15.
        const int32_t rc = dk::VariableField(*this, document, 'F', *definition,
                                             variantType->GetData().GetWText(dk::kFirstKvtField + index), param);
        if (rc == VESKNGERR_PZH_EMPTY)
            LogEmptyTag("GetKvtField", 1);
        return rc;
    }
    // docTemplate is not null here, as type was taken from it.
    if (!context.docTemplate->GetLoadFlag()) {
        LogEmptyTag("GetKvtField", 3);
        return VESKNGERR_PZH_EMPTY;
    }
    // Unlike in GetKavField, a letter outside the range gives an empty text and no error.
    if (field < u'K' || field > u'T') {
        param.text.Empty();
        return 0;
    }
    return SampleOfFamily("GetKvtField", 2, 10, dk::TxtVariantTypeField, u'F', mark, context, param);
}
