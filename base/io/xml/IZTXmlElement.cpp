#include "base/io/xml/IZTXmlElement.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlEleParserHandler.h"
#include "base/io/xml/ZTXmlParserHandler.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "platform/sys/Memory.h"

namespace {

constexpr int32_t kQuotedUnits = 40;

int32_t Fail(const ZTWString &text, int32_t code) {
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTWideToString(text, ZTCodePageMerged), code);
    return code;
}

// Long content is quoted by its beginning only.
ZTWString Quote(const ZTWString &text) {
    if (text.GetLength() <= kQuotedUnits)
        return text;
    ZTWString cut = text.Mid(0, kQuotedUnits);
    cut.Append(u"...");
    return cut;
}

// The value check of one table row; false when the value fails it.
bool ValueFits(ZTXmlAttributes &attributes, int32_t index, int16_t type) {
    switch (type) {
    case ZTXmlAttrTypeLong: {
        int32_t value;
        return ZTXmlAttrGetLong(attributes, index, value) == 0;
    }
    case ZTXmlAttrTypeDouble: {
        double value;
        return ZTXmlAttrGetDouble(attributes, index, value) == 0;
    }
    case ZTXmlAttrTypeDate:
    case ZTXmlAttrTypeDateTime: {
        ZTDatum value;
        return ZTXmlAttrGetDate(attributes, index, value) == 0;
    }
    case ZTXmlAttrTypeNumber: {
        ZTNumber value;
        return ZTXmlAttrGetNumber(attributes, index, value) == 0;
    }
    default:
        return true;
    }
}

} // namespace

IZTXmlElement::IZTXmlElement(ZTWString name, ZTXmlEleParserHandler *handler, int32_t acceptsText)
    : m_name(name), m_handler(handler), m_acceptsText(acceptsText) {
    if (handler) {
        m_parent = handler->m_current;
        handler->m_current = this;
    }
}

IZTXmlElement::~IZTXmlElement() = default;

void *IZTXmlElement::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void IZTXmlElement::operator delete(void *block) noexcept {
    psys::Free(block);
}

void IZTXmlElement::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

const ZTXmlAttrDesc *IZTXmlElement::GetAttrTable() {
    return nullptr;
}

int32_t IZTXmlElement::OnStart(ZTXmlAttributes &attributes) {
    const ZTXmlAttrDesc *table = GetAttrTable();
    return table ? CheckAttributes(attributes, table) : 0;
}

int32_t IZTXmlElement::OnEnd() {
    return 0;
}

int32_t IZTXmlElement::OnChild(ZTWString name, ZTXmlAttributes &) {
    ZTWString text = GetPath();
    text.Append(u": ");
    text.Append(name);
    return Fail(text, ZTErr::XML_TAGUNKNOWN);
}

int32_t IZTXmlElement::OnProcessingInstruction(ZTWString target, ZTWString data) {
    ZTWString text = GetPath();
    text.Append(u": <?");
    text.Append(target);
    text.AppendChar(u' ');
    text.Append(Quote(data));
    text.Append(u"?>");
    return Fail(text, ZTErr::XML_PROCINSTUNEXP);
}

int32_t IZTXmlElement::OnText(ZTWString text) {
    if (m_acceptsText)
        return 0;
    ZTWString detail = GetPath();
    detail.Append(u": ");
    detail.Append(Quote(text));
    return Fail(detail, ZTErr::XML_CONTENTUNEXP);
}

ZTWString IZTXmlElement::GetPath() const {
    if (!m_parent)
        return m_name;
    ZTWString path = m_parent->GetPath();
    path.AppendChar(u'/');
    path.Append(m_name);
    return path;
}

int32_t IZTXmlElement::CheckAttributes(ZTXmlAttributes &attributes, const ZTXmlAttrDesc *table) {
    ZTKeyArr matched;
    matched.SetSorted(1);
    int32_t r = 0;
    ZTWString errorText;
    for (const ZTXmlAttrDesc *row = table; !r && (row->wideName || row->name); ++row) {
        const int32_t index =
            row->wideName ? attributes.IndexOf(ZTWString(row->wideName)) : attributes.IndexOf(row->name);
        if (index >= 0) {
            if (!ValueFits(attributes, index, row->type)) {
                r = ZTErr::XML_SYNTAX;
                errorText = attributes.GetName(index);
                errorText.Append(u"=\"");
                errorText.Append(attributes.GetValue(index));
                errorText.AppendChar(u'"');
                break;
            }
            r = matched.Add(index);
        } else if (row->required) {
            r = ZTErr::XML_PARAMMISSING;
            errorText = row->wideName ? ZTWString(row->wideName) : ZTStringToWide(row->name, ZTCodePageWestern);
        }
    }
    if (!r && matched.GetCount() != attributes.GetLength()) {
        r = ZTErr::XML_PARAMUNKNOWN;
        int32_t i = 0;
        while (i < matched.GetCount() && matched.GetAt(i) == i)
            ++i;
        errorText = attributes.GetName(i);
    }
    if (r && !errorText.IsEmpty())
        Fail(errorText, r);
    return r;
}
