#include "interchange/aic/layobj/InXMLPageItemWriteDriver.h"

#include <new>

#include "base/core/object/ZTErrors.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"

InXMLPageItemWriteDriver::InXMLPageItemWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                                   IxStorageXMLAttrWriter *markConverter)
    : m_documentName("IxStory"), m_writer(writer), m_slugConverter(slugConverter), m_markConverter(markConverter),
      m_values(writer, nullptr, slugConverter) {}

InXMLPageItemWriteDriver::~InXMLPageItemWriteDriver() {
    delete m_child;
}

int32_t InXMLPageItemWriteDriver::BeginDocument(int32_t flag) {
    if (!flag || !m_writer)
        return 0;
    int32_t r = m_writer->WriteDeclaration(ZTString("1.0"));
    if (r || (r = m_writer->StartElement(ZTString("aic:document"))) != 0)
        return r;
    (void)m_writer->WriteAttributeA(ZTString("name"), m_documentName, true, 0);
    (void)m_writer->WriteAttributeA(ZTString("ver"), ZTString("3.0"), true, 0);
    (void)m_writer->WriteAttributeA(ZTString("page"), ZTString("0"), true, 0);
    (void)m_writer->WriteAttributeA(ZTString("xmlns:aic"),
                                    m_namespace.IsEmpty() ? ZTString(InXMLNamespaceA) : m_namespace, true, 0);
    return 0;
}

int32_t InXMLPageItemWriteDriver::EndDocument(int32_t flag) {
    if (!flag || !m_writer)
        return 0;
    const int32_t r = m_writer->EndElement(ZTString("aic:document"));
    if (r == 0)
        (void)m_writer->Close();
    return r;
}

int32_t InXMLPageItemWriteDriver::BeginPageItem(int32_t id, int16_t type, int32_t page, const ZTWString &layer) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:pageitem"));
    if (r)
        return r;
    (void)WriteInt("id", id);
    (void)WriteInt("type", type);
    (void)WriteInt("page", page);
    (void)m_writer->WriteAttribute(ZTString("layer"), InXMLStoryWriteDriver::AttributeValue(layer), false);
    return 0;
}

int32_t InXMLPageItemWriteDriver::EndPageItem() {
    return m_writer ? m_writer->EndElement(ZTString("aic:pageitem")) : 0;
}

int32_t InXMLPageItemWriteDriver::SetPathgeometry(const InPathGeometry &geometry) {
    return WriteGeometryElement("aic:pathgeometry", geometry);
}

int32_t InXMLPageItemWriteDriver::SetObjectstyle(const ZTWString &name) {
    return WriteTextElement("aic:objectstyle", "name", name, 1);
}

int32_t InXMLPageItemWriteDriver::BeginTextFrame(int32_t id, int32_t flom, double minflo, int32_t vjust,
                                                 double maxvjustps, int16_t iwrap) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:textframe"));
    if (r)
        return r;
    (void)WriteInt("id", id);
    (void)WriteInt("flom", flom);
    (void)WriteReal("minflo", minflo);
    (void)WriteInt("vjust", vjust);
    (void)WriteReal("maxvjustps", maxvjustps);
    (void)WriteInt("iwrap", iwrap);
    return 0;
}

int32_t InXMLPageItemWriteDriver::EndTextFrame() {
    return m_writer ? m_writer->EndElement(ZTString("aic:textframe")) : 0;
}

int32_t InXMLPageItemWriteDriver::SetCollumns(int32_t count, double gutterWidth, int32_t fixed, double fixedWidth) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:collumns"));
    if (r)
        return r;
    (void)WriteInt("count", count);
    (void)WriteReal("gutterwidth", gutterWidth);
    (void)WriteInt("fixed", fixed);
    (void)WriteReal("fixedwidth", fixedWidth);
    return m_writer->EndElement(ZTString("aic:collumns"));
}

int32_t InXMLPageItemWriteDriver::SetTextinset(double inset, const ZTRealRect &insets) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:textinset"));
    if (r)
        return r;
    (void)WriteReal("inset", inset);
    (void)WriteReal("left", insets.left);
    (void)WriteReal("top", insets.top);
    (void)WriteReal("right", insets.right);
    (void)WriteReal("bottom", insets.bottom);
    return m_writer->EndElement(ZTString("aic:textinset"));
}

int32_t InXMLPageItemWriteDriver::BeginImageItem(const ZTString &name, const ZTRealRect &bounds) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:imageitem"));
    if (r)
        return r;
    (void)m_writer->WriteAttributeA(ZTString("name"), name, true, 0);
    (void)WriteReal("left", bounds.left);
    (void)WriteReal("top", bounds.top);
    (void)WriteReal("right", bounds.right);
    (void)WriteReal("bottom", bounds.bottom);
    return 0;
}

int32_t InXMLPageItemWriteDriver::EndImageItem() {
    return m_writer ? m_writer->EndElement(ZTString("aic:imageitem")) : 0;
}

int32_t InXMLPageItemWriteDriver::SetMatrix(const InMatrix &matrix) {
    return WriteMatrixElement(matrix);
}

int32_t InXMLPageItemWriteDriver::SetImageclippath(const InPathGeometry &geometry) {
    return WriteGeometryElement("aic:imageclippath", geometry);
}

int32_t InXMLPageItemWriteDriver::SetImageclipsettings(int16_t type, double tolerance, double inset, int32_t threshold,
                                                       int32_t invert, int32_t highres, int32_t allowHoles,
                                                       int32_t restrictToFrame, int16_t alphaIndex,
                                                       int16_t embPathIndex) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:imageclipsettings"));
    if (r)
        return r;
    (void)WriteInt("type", type);
    (void)WriteReal("tolerance", tolerance);
    (void)WriteReal("inset", inset);
    (void)WriteInt("threshold", threshold);
    (void)WriteInt("invert", invert);
    (void)WriteInt("highres", highres);
    (void)WriteInt("allowhols", allowHoles);
    (void)WriteInt("restricttoframe", restrictToFrame);
    (void)WriteInt("alphaindex", alphaIndex);
    (void)WriteInt("embpathindex", embPathIndex);
    return m_writer->EndElement(ZTString("aic:imageclipsettings"));
}

int32_t InXMLPageItemWriteDriver::BeginStandOff(int16_t mode, int16_t form, const ZTRealRect &offsets) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:standoff"));
    if (r)
        return r;
    (void)WriteInt("mode", mode);
    (void)WriteInt("form", form);
    (void)WriteReal("left", offsets.left);
    (void)WriteReal("top", offsets.top);
    (void)WriteReal("right", offsets.right);
    (void)WriteReal("bottom", offsets.bottom);
    return 0;
}

int32_t InXMLPageItemWriteDriver::EndStandOff() {
    return m_writer ? m_writer->EndElement(ZTString("aic:standoff")) : 0;
}

int32_t InXMLPageItemWriteDriver::SetStandoffpath(const InPathGeometry &geometry) {
    return WriteGeometryElement("aic:standoffpath", geometry);
}

int32_t InXMLPageItemWriteDriver::BeginPageItemAttr() {
    return m_writer ? m_writer->StartElement(ZTString("aic:pageitemattr")) : 0;
}

int32_t InXMLPageItemWriteDriver::EndPageItemAttr() {
    return m_writer ? m_writer->EndElement(ZTString("aic:pageitemattr")) : 0;
}

int32_t InXMLPageItemWriteDriver::SetSlug(const IxStorageData &mark) {
    return m_writer ? m_values.WriteMarkElement("aic:slug", mark) : 0;
}

int32_t InXMLPageItemWriteDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    if (!m_child)
        m_child = new (std::nothrow) InXMLPageItemWriteDriver(m_writer, m_slugConverter, m_markConverter);
    driver = m_child;
    return m_child ? 0 : ZTErr::ALLOCERR;
}

int32_t InXMLPageItemWriteDriver::ReleasePageItemDriver() {
    delete m_child;
    m_child = nullptr;
    return 0;
}

int32_t InXMLPageItemWriteDriver::WriteReal(const char *attribute, double value) {
    return m_writer->WriteAttributeA(ZTString(attribute), InXMLTableWriteDriver::RealText(value), true, 0);
}

int32_t InXMLPageItemWriteDriver::WriteInt(const char *attribute, int32_t value) {
    return m_writer->WriteAttributeA(ZTString(attribute), ZTStringFromInt(value), true, 0);
}

int32_t InXMLPageItemWriteDriver::WriteShortElement(const char *element, const char *attribute, int16_t value,
                                                    int32_t close) {
    return WriteIntElement(element, attribute, value, close);
}

int32_t InXMLPageItemWriteDriver::WriteIntElement(const char *element, const char *attribute, int32_t value,
                                                  int32_t close) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    (void)WriteInt(attribute, value);
    return close ? m_writer->EndElement() : 0;
}

int32_t InXMLPageItemWriteDriver::WriteRealElement(const char *element, const char *attribute, double value,
                                                   int32_t close) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    (void)WriteReal(attribute, value);
    return close ? m_writer->EndElement() : 0;
}

int32_t InXMLPageItemWriteDriver::WriteTextElement(const char *element, const char *attribute, const ZTWString &value,
                                                   int32_t close) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    (void)m_writer->WriteAttribute(ZTString(attribute), InXMLStoryWriteDriver::AttributeValue(value), false);
    return close ? m_writer->EndElement() : 0;
}

int32_t InXMLPageItemWriteDriver::WriteMatrixElement(const InMatrix &matrix) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:matrix"));
    if (r)
        return r;
    (void)WriteReal("rangle", matrix.GetRotationAngle());
    (void)WriteReal("sangle", matrix.GetSkewAngle());
    (void)WriteReal("xscale", matrix.GetXScale());
    (void)WriteReal("yscale", matrix.GetYScale());
    (void)WriteReal("xtranslation", matrix.GetXTranslation());
    (void)WriteReal("ytranslation", matrix.GetYTranslation());
    return m_writer->EndElement();
}

int32_t InXMLPageItemWriteDriver::WriteGeometryElement(const char *element, const InPathGeometry &geometry) {
    if (!m_writer)
        return 0;
    int32_t r = m_writer->StartElement(ZTString(element));
    if (r || (r = WriteMatrixElement(geometry.GetTransform())) != 0)
        return r;
    for (int32_t i = 0; i < geometry.GetPathCount(); ++i) {
        const InPath &path = geometry.GetPath(i);
        if ((r = m_writer->StartElement(ZTString("aic:path"))) != 0)
            return r;
        (void)m_writer->WriteAttributeA(ZTString("open"), ZTString(path.IsOpen() ? "1" : "0"), true, 0);
        for (int32_t j = 0; j < path.GetPointCount(); ++j) {
            const InPathPoint &point = path.GetPoint(j);
            if ((r = WriteIntElement("aic:pathpoint", "type", point.GetAnchorType(), 0)) != 0 ||
                (r = WritePointElement("aic:leftdirpoint", point.GetLeftDirection())) != 0 ||
                (r = WritePointElement("aic:anchorpoint", point.GetAnchor())) != 0 ||
                (r = WritePointElement("aic:rightdirpoint", point.GetRightDirection())) != 0 ||
                (r = m_writer->EndElement()) != 0)
                return r;
        }
        if ((r = m_writer->EndElement()) != 0)
            return r;
    }
    return m_writer->EndElement(ZTString(element));
}

int32_t InXMLPageItemWriteDriver::WritePointElement(const char *element, const ZTRealPoint &point) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    (void)WriteReal("x", point.x);
    (void)WriteReal("y", point.y);
    return m_writer->EndElement();
}

int32_t InXMLPageItemWriteDriver::WriteNameIntElement(const char *element, const ZTWString &name, int32_t value) {
    const int32_t r = WriteTextElement(element, "name", name, 0);
    if (r || !m_writer)
        return r;
    (void)WriteInt("val", value);
    return m_writer->EndElement();
}

int32_t InXMLPageItemWriteDriver::WriteTintElement(const char *element, const ZTWString &name, double tint) {
    return m_writer ? m_values.WriteStatedTintElement(element, name, tint) : 0;
}

int32_t InXMLPageItemWriteDriver::WriteColorElement(const char *element, const ZTWString &name,
                                                    const InColorData &color) {
    return m_writer ? m_values.WriteColorElement(element, name, color, 0) : 0;
}

int32_t InXMLPageItemWriteDriver::WriteGradientElement(const char *element, const ZTWString &name,
                                                       const InGradientData &gradient) {
    return m_writer ? m_values.WriteGradientElement(element, name, gradient, 0) : 0;
}

int32_t InXMLPageItemWriteDriver::WriteByNameElement(const char *element, const ZTWString &name) {
    return WriteTextElement(element, "name", name, 1);
}
