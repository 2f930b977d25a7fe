/*
 * Writes small XML elements whose content is carried in attributes. The element writers follow one
 * path: return 0 without a writer, start the element, put the attributes on the start tag, then
 * let Finish decide whether it ends here. A failed start returns at once, before an attribute
 * could land on the element that encloses it. Numbers are turned into text by the two Put
 * functions, which other writers can also call while a start tag is open.
 */
#include "interchange/ztxp/frame/XpXMLElementWrite.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/xml/ZTXMLWriter.h"

void XpXMLPutNumber(ZTXMLWriter &writer, const char *attribute, int64_t value) {
    ZTString text;
    // The cast makes the argument match "%lld" on platforms where int64_t is a plain long.
    text.Format("%lld", static_cast<long long>(value));
    ZTDiscard(writer.WriteAttributeA(ZTString(attribute), text, false, 0),
              "a failed attribute is not reported; the element's own result stands");
}

void XpXMLPutDouble(ZTXMLWriter &writer, const char *attribute, double value) {
    ZTString text;
    // Five decimals are kept, so 0.1234567 is written as 0.12346 and 0.000001 as 0.00000; reading
    // the file back gives the rounded value.
    text.Format("%.5f", value);
    ZTDiscard(writer.WriteAttributeA(ZTString(attribute), text, false, 0),
              "a failed attribute is not reported; the element's own result stands");
}

namespace XpXMLElementWriteLocal {

// With close 0 the element stays open, so the caller can add attributes or children and must then
// end it itself.
int32_t Finish(ZTXMLWriter &writer, int32_t close) {
    return close ? writer.EndElement() : 0;
}

} // namespace XpXMLElementWriteLocal

int32_t XpXMLWriteRectElement(ZTXMLWriter *writer, const char *element, const ZTRealRect &rect, int32_t close) {
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString(element)))
        return rc;
    // The attribute names match those XpXMLRealRectAttr requires, so renaming one here means
    // renaming it there.
    XpXMLPutDouble(*writer, "left", rect.left);
    XpXMLPutDouble(*writer, "top", rect.top);
    XpXMLPutDouble(*writer, "right", rect.right);
    XpXMLPutDouble(*writer, "bottom", rect.bottom);
    return XpXMLElementWriteLocal::Finish(*writer, close);
}

int32_t XpXMLWritePointElement(ZTXMLWriter *writer, const char *element, const ZTRealPoint &point, int32_t close) {
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString(element)))
        return rc;
    XpXMLPutDouble(*writer, "x", point.x);
    XpXMLPutDouble(*writer, "y", point.y);
    return XpXMLElementWriteLocal::Finish(*writer, close);
}

int32_t XpXMLWriteStringElement(ZTXMLWriter *writer, const char *element, const char *attribute, const ZTWString &text,
                                int32_t close) {
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString(element)))
        return rc;
    // The text comes from the caller and may hold markup characters, so the flag is true here,
    // while the Put functions pass false for their formatted numbers.
    ZTDiscard(writer->WriteAttribute(ZTString(attribute), text, true),
              "a failed attribute is not reported; the element's own result stands");
    return XpXMLElementWriteLocal::Finish(*writer, close);
}

int32_t XpXMLWriteStringElementA(ZTXMLWriter *writer, const char *element, const char *attribute, const ZTString &text,
                                 int32_t close) {
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString(element)))
        return rc;
    ZTDiscard(writer->WriteAttributeA(ZTString(attribute), text, true, 0),
              "a failed attribute is not reported; the element's own result stands");
    return XpXMLElementWriteLocal::Finish(*writer, close);
}

int32_t XpXMLWriteDoubleElement(ZTXMLWriter *writer, const char *element, const char *attribute, double value,
                                int32_t close) {
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString(element)))
        return rc;
    XpXMLPutDouble(*writer, attribute, value);
    return XpXMLElementWriteLocal::Finish(*writer, close);
}

int32_t XpXMLWriteLongElement(ZTXMLWriter *writer, const char *element, const char *attribute, int32_t value,
                              int32_t close) {
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString(element)))
        return rc;
    // The 32-bit value widens to 64 bits with its sign, so -1 is written as "-1".
    XpXMLPutNumber(*writer, attribute, value);
    return XpXMLElementWriteLocal::Finish(*writer, close);
}
