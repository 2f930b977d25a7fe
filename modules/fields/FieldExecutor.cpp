/*
 * Answers the names a field script uses from one context of record keys. A setter fills m_context
 * first, because the reader gets that context with each request and the keys decide which records
 * it looks at. GetVariable fetches single values, while CallFunction counts records or folds a
 * field's values. Both try to settle a name through the name table and pass reader errors back as
 * their own return code.
 */
#include "modules/fields/FieldExecutor.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "datamodel/artData.h"
#include "datamodel/ftyData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "modules/fields/FieldAggregates.h"
#include "modules/fields/FieldNameTable.h"
#include "modules/fields/FieldRecordReader.h"

#include <string>
#include <vector>

FieldExecutor::FieldExecutor(Document *document, char kind, FieldRecordReader &reader)
    : m_document(document), m_kind(kind), m_reader(reader) {}

void FieldExecutor::SetElementContext(const proKeyObj &element) {
    m_context.elementKey = element.prokeyi;
    m_context.variantKey = element.prokavkeyi;
}

// Writes three keys and leaves the price number and attribute type as they were; SetContext is the
// setter that replaces all five.
void FieldExecutor::SetArticleContext(const proKeyObj &element, const artKeyObj &article) {
    m_context.elementKey = element.prokeyi;
    m_context.variantKey = article.artkavkeyi;
    m_context.articleKey = article.artkeyi;
}

void FieldExecutor::SetPriceContext(const proKeyObj &element, const prsKeyObj &price) {
    m_context.elementKey = element.prokeyi;
    m_context.variantKey = price.prskavkeyi;
    m_context.articleKey = price.prsartkeyi;
    m_context.priceNumber = price.prsnums;
}

void FieldExecutor::SetAttributeContext(const proKeyObj &element, const artKeyObj &article,
                                        const ftyKeyObj &attributeType) {
    SetArticleContext(element, article);
    m_context.attributeTypeKey = attributeType.ftykeyi;
}

void FieldExecutor::SetContext(int32_t variantKey, int32_t elementKey, int32_t articleKey, int16_t priceNumber,
                               int32_t attributeTypeKey) {
    m_context.variantKey = variantKey;
    m_context.elementKey = elementKey;
    m_context.articleKey = articleKey;
    m_context.priceNumber = priceNumber;
    m_context.attributeTypeKey = attributeTypeKey;
}

int32_t FieldExecutor::GetVariable(ZTWString name, ZTWString &out) {
    const int32_t declared = ZTExecutor2::GetVariable(name, out);
    // Just the "not defined" code leads on to the database lookup. A name the script declares
    // therefore hides a field of the same name, and other errors go straight back.
    if (declared != ZTErr::ZTPARSER_NOT_DEFVAR)
        return declared;
    FieldVariable variable;
    if (!FieldNameTable::Resolve(name, variable))
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    ZTWString value;
    bool found = true;
    const int32_t rc =
        m_reader.ReadValue(m_context, m_kind, variable.kind, variable.letter, variable.tail, value, found);
    // A record that is not found ends with code 0 and stores nothing, so the next use of the name
    // asks the reader again.
    if (rc != 0 || !found)
        return rc;
    if (const int32_t stored = ZTExecutor2::SetVariable(name, value))
        return stored;
    // Reading the stored variable back gives the first use the same path as later ones, which the
    // lookup at the top answers without the reader.
    return ZTExecutor2::GetVariable(name, out);
}

int32_t FieldExecutor::CallFunction(ZTWString name, const LBArray2 &args, ZTWString &out) {
    out.Empty();
    const ZTWString argument = args.GetCount() > 0 ? *args.GetTextAt(0) : ZTWString();
    if (name.EqualsText(u"count")) {
        char kind = 0, letter = 0;
        if (!FieldNameTable::FindFieldName(argument, false, kind, letter))
            return ZTErr::ZTPARSER_NOT_DEFVAR;
        int32_t count = 0;
        // Other kinds known to the name table skip the reader and count as 0.
        if (kind == '0' || kind == '3' || kind == '4') {
            if (const int32_t rc = m_reader.CountRecords(m_context, m_kind, kind, count))
                return rc;
        }
        for (const char digit : std::to_string(count))
            out.AppendChar(static_cast<char16_t>(digit));
        return 0;
    }
    FieldAggregate function = FieldAggregate::Sum;
    // Names that are neither count nor an aggregate belong to the base class, which gets the
    // arguments unchanged.
    if (!FieldAggregateByName(name, function))
        return ZTExecutor2::CallFunction(name, args, out);
    char kind = 0, letter = 0;
    if (!FieldNameTable::FindFieldName(argument, true, kind, letter))
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    std::vector<ZTWString> values;
    bool undefined = false;
    // On failure the caller gets the reader's code and an empty out, which was cleared on entry.
    if (const int32_t rc = m_reader.CollectFieldValues(m_context, m_kind, kind, letter, values, undefined))
        return rc;
    FieldAggregateCounts counts;
    out = FoldFieldValues(function, values, counts);
    const ZTWString warning = FieldAggregateWarning(name, undefined, counts);
    SubErrHand *log = SubErrHand::GetInstance();
    // Without a log instance the warning is dropped and the folded value is still returned.
    if (!warning.IsEmpty() && log)
        ZTDiscard(log->WriteLog(warning), "the log line is a note; the result stands");
    return 0;
}
