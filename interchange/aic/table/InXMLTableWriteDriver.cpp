/*
 * Turns table driver calls into XML elements on a writer that belongs to the caller. A begin call
 * leaves its element open until the matching end call, so calls have to nest properly. Colours,
 * tints, gradients and slugs go through an internal story writer and cell stories through a second
 * one made on demand; both use the same XML writer, which keeps the output in call order. Failures
 * to start or end an element are returned, while failed attributes are dropped.
 */
#include "interchange/aic/table/InXMLTableWriteDriver.h"

#include <new>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"

// The slug converter is passed to m_values in the position of the mark converter, because SetSlug
// writes its data through WriteMarkElement.
InXMLTableWriteDriver::InXMLTableWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                             IxStorageXMLAttrWriter *markConverter)
    : m_documentName(u"IxTable"), m_writer(writer), m_slugConverter(slugConverter), m_markConverter(markConverter),
      m_values(writer, nullptr, slugConverter) {}

// Covers a cell story that was never released; the XML writer and the converters are left to the
// caller.
InXMLTableWriteDriver::~InXMLTableWriteDriver() {
    delete m_cellStory;
}

// The new driver is not kept here, so the caller has to delete it; the result is null when the
// allocation fails. The layout object maker is passed along so that cells of a nested table can
// write their anchored objects too.
IInTableDriver *InXMLTableWriteDriver::MakeInline(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                                  IxStorageXMLAttrWriter *markConverter,
                                                  InXMLLayObjWriterMaker layObjWriterMaker) {
    auto *table = new (std::nothrow) InXMLTableWriteDriver(writer, slugConverter, markConverter);
    if (table)
        table->SetLayObjWriterMaker(layObjWriterMaker);
    return table;
}

// Only six decimals are kept: 1.23456789 becomes "1.234568e+000", and reading that back gives the
// rounded number.
ZTString InXMLTableWriteDriver::RealText(double value) {
    ZTString text;
    text.Format("%e", value);
    // The C library gives at least two exponent digits; the format has three.
    const uint16_t e = text.Find("e");
    // The difference counts the e, the sign and the exponent digits. "1.200000e+01" has length 12
    // and its e at 8, which gives 4, so a zero goes in at index 10 and makes "1.200000e+001".
    // Three exponent digits give 5 and stay as they are. 0xFFFF means that there is no e, as in
    // the text for infinity.
    if (e != 0xFFFF && text.GetLength() - e == 4)
        text.InsertChar('0', static_cast<uint16_t>(e + 2));
    return text;
}

// With a flag of 0 neither the declaration nor the root element is written. EndDocument needs the
// same flag, otherwise it would end an element that was not started or leave the root open.
int32_t InXMLTableWriteDriver::BeginDocument(int32_t flag) {
    if (!flag)
        return 0;
    // XML allows the declaration only at the very beginning, so it comes before the root element.
    int32_t r = m_writer->WriteDeclaration(ZTString("1.0"));
    if (r || (r = m_writer->StartElement(ZTString("aic:document"))) != 0)
        return r;
    ZTDiscard(m_writer->WriteAttribute(ZTString("name"), InXMLStoryWriteDriver::AttributeValue(m_documentName), false),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("ver"), ZTString("3.0"), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("page"), ZTString("0"), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttribute(
                  ZTString("xmlns:aic"),
                  InXMLStoryWriteDriver::AttributeValue(InXMLStoryWriteDriver::NamespaceText(m_namespace)), false),
              "a failed attribute is not reported; the element's own result stands");
    return 0;
}

// The writer is closed only after the root element has ended without error; otherwise the first
// failure is returned and Close is not called.
int32_t InXMLTableWriteDriver::EndDocument(int32_t flag) {
    if (!flag)
        return 0;
    // A flush that fails leaves the document short on its target: that is the walk's result.
    const int32_t r = m_writer->EndElement();
    return r == 0 ? m_writer->Close() : r;
}

// The element stays open on success, so that what follows nests inside it. If the start fails, no
// attribute is written.
int32_t InXMLTableWriteDriver::BeginTable(int32_t columns, int32_t bodyRows, int32_t headerRows, int32_t footerRows) {
    const int32_t r = m_writer->StartElement(ZTString("aic:table"));
    if (r)
        return r;
    ZTDiscard(m_writer->WriteAttributeA(ZTString("cols"), ZTStringFromInt(columns), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("rows"), ZTStringFromInt(bodyRows), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("heads"), ZTStringFromInt(headerRows), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("feet"), ZTStringFromInt(footerRows), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    return 0;
}

// Leaves the element open, so the cell's own attributes and its story land inside it until the
// matching end call.
int32_t InXMLTableWriteDriver::BeginCell(int32_t left, int32_t top, int32_t width, int32_t height) {
    const int32_t r = m_writer->StartElement(ZTString("aic:td"));
    if (r)
        return r;
    ZTDiscard(m_writer->WriteAttributeA(ZTString("l"), ZTStringFromInt(left), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("t"), ZTStringFromInt(top), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("w"), ZTStringFromInt(width), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("h"), ZTStringFromInt(height), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    return 0;
}

int32_t InXMLTableWriteDriver::SetSlug(const IxStorageData &mark) {
    return m_values.WriteMarkElement("aic:slug", mark);
}

// Makes the story writer on the first call and hands out the same one until ReleaseStoryDriver. It
// stays owned by this object, so the caller must not delete it.
int32_t InXMLTableWriteDriver::GetStoryDriver(IInStoryDriver *&driver) {
    if (!m_cellStory)
        m_cellStory = new (std::nothrow) InXMLStoryWriteDriver(m_writer, m_slugConverter, m_markConverter);
    // A table or layout object inside a cell is written like one in the outer story.
    if (m_cellStory) {
        // Both makers are set on every call, so a layout object maker changed in the meantime also
        // reaches a story writer that already exists.
        m_cellStory->SetTableWriterMaker(&InXMLTableWriteDriver::MakeInline);
        m_cellStory->SetLayObjWriterMaker(m_layObjWriterMaker);
    }
    // When the allocation fails, driver becomes null together with the ALLOCERR result.
    driver = m_cellStory;
    return m_cellStory ? 0 : ZTErr::ALLOCERR;
}

// Pointers handed out by GetStoryDriver are dangling after this. A second call in a row deletes
// null, which has no effect.
int32_t InXMLTableWriteDriver::ReleaseStoryDriver() {
    delete m_cellStory;
    m_cellStory = nullptr;
    return 0;
}

// Writes no attributes and leaves the element open, so each successful call needs its
// CloseElement.
int32_t InXMLTableWriteDriver::OpenElement(const char *element) {
    return m_writer->StartElement(ZTString(element));
}

// The walker's balanced calls make the innermost element the right one.
int32_t InXMLTableWriteDriver::CloseElement() {
    return m_writer->EndElement();
}

int32_t InXMLTableWriteDriver::WriteTintElement(const char *element, const ZTWString &name, double tint) {
    return m_values.WriteStatedTintElement(element, name, tint);
}

int32_t InXMLTableWriteDriver::WriteColorElement(const char *element, const ZTWString &name, const InColorData &color) {
    return m_values.WriteColorElement(element, name, color, 0);
}

int32_t InXMLTableWriteDriver::WriteGradientElement(const char *element, const ZTWString &name,
                                                    const InGradientData &gradient) {
    return m_values.WriteGradientElement(element, name, gradient, 0);
}

// With close at 0 the element stays open for children and a later CloseElement has to end it. When
// the start fails the method returns at once, so no end is written for an element that never
// opened.
int32_t InXMLTableWriteDriver::WriteStringElement(const char *element, const char *attribute, const ZTString &value,
                                                  int32_t close) {
    const int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    ZTDiscard(m_writer->WriteAttributeA(ZTString(attribute), value, true, 0),
              "a failed attribute is not reported; the element's own result stands");
    return close ? m_writer->EndElement() : 0;
}

// The number takes the RealText form, so 12.0 is written as "1.200000e+001".
int32_t InXMLTableWriteDriver::WriteRealElement(const char *element, const char *attribute, double value,
                                                int32_t close) {
    return WriteStringElement(element, attribute, RealText(value), close);
}

int32_t InXMLTableWriteDriver::WriteIntElement(const char *element, const char *attribute, int32_t value,
                                               int32_t close) {
    return WriteStringElement(element, attribute, ZTStringFromInt(value), close);
}

int32_t InXMLTableWriteDriver::WriteShortElement(const char *element, const char *attribute, int16_t value,
                                                 int32_t close) {
    return WriteStringElement(element, attribute, ZTStringFromInt(value), close);
}

// Names are wide strings, so they take the AttributeValue and WriteAttribute route instead of the
// WriteAttributeA calls used for numbers. The element is ended here and cannot take children.
int32_t InXMLTableWriteDriver::WriteNameElement(const char *element, const ZTWString &name) {
    const int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    ZTDiscard(m_writer->WriteAttribute(ZTString("name"), InXMLStoryWriteDriver::AttributeValue(name), false),
              "a failed attribute is not reported; the element's own result stands");
    return m_writer->EndElement();
}

// Joins start.x, start.y and the four values in the order in which InXMLReadGradientGeometry takes
// them apart. Six fields are written every time, which meets that reader's minimum of four.
int32_t InXMLTableWriteDriver::WriteGradientGeometry(const char *element, const ZTRealPoint &start, double value1,
                                                     double value2, double value3, double value4) {
    const double all[6] = {start.x, start.y, value1, value2, value3, value4};
    ZTString text;
    for (int32_t i = 0; i < 6; ++i) {
        // The separator goes before each field but the first, so the text has five semicolons and
        // none at the end.
        if (i)
            text.Append(";");
        text.Append(RealText(all[i]));
    }
    return WriteStringElement(element, "val", text, 1);
}
