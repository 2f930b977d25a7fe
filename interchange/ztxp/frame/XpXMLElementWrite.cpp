#include "interchange/ztxp/frame/XpXMLElementWrite.h"

#include "base/io/xml/ZTXMLWriter.h"

void XpXMLPutNumber(ZTXMLWriter &writer, const char *attribute, int64_t value) {
    ZTString text;
    text.Format("%lld", static_cast<long long>(value));
    (void)writer.WriteAttributeA(ZTString(attribute), text, false, 0);
}

void XpXMLPutDouble(ZTXMLWriter &writer, const char *attribute, double value) {
    ZTString text;
    text.Format("%.5f", value);
    (void)writer.WriteAttributeA(ZTString(attribute), text, false, 0);
}

namespace XpXMLElementWriteLocal {

int32_t Finish(ZTXMLWriter &writer, int32_t close) {
    return close ? writer.EndElement() : 0;
}

} // namespace XpXMLElementWriteLocal

int32_t XpXMLWriteRectElement(ZTXMLWriter *writer, const char *element, const ZTRealRect &rect, int32_t close) {
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString(element)))
        return rc;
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
    (void)writer->WriteAttribute(ZTString(attribute), text, true);
    return XpXMLElementWriteLocal::Finish(*writer, close);
}

int32_t XpXMLWriteStringElementA(ZTXMLWriter *writer, const char *element, const char *attribute, const ZTString &text,
                                 int32_t close) {
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString(element)))
        return rc;
    (void)writer->WriteAttributeA(ZTString(attribute), text, true, 0);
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
    XpXMLPutNumber(*writer, attribute, value);
    return XpXMLElementWriteLocal::Finish(*writer, close);
}
