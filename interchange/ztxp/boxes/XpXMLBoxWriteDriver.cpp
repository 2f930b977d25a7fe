/*
 * Puts each driver call on the XML stream as it arrives, so the order of calls is the order of the
 * document. BeginBox leaves its element open, geometries, slugs, properties, member boxes and the
 * table follow as its content, and EndBox closes it. The frame holds the stream and the slug
 * writer; the mark writer is kept beside it and handed to nested writers, which continue on the
 * same stream. Without a stream, the box and geometry calls write nothing and return 0.
 */
#include "interchange/ztxp/boxes/XpXMLBoxWriteDriver.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/xp/boxes/XpPath.h"
#include "interchange/xp/boxes/XpPathGeometry.h"
#include "interchange/xp/boxes/XpPathPoint.h"
#include "interchange/xp/records/XpMatrix.h"
#include "interchange/ztxp/frame/XpXMLElementWrite.h"
#include "interchange/ztxp/boxes/XpXMLTableWriteDriver.h"

XpXMLBoxWriteDriver::XpXMLBoxWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                         IxStorageXMLAttrWriter *markWriter)
    : m_frame(writer, slugWriter), m_markWriter(markWriter) {}

XpXMLBoxWriteDriver::~XpXMLBoxWriteDriver() {
    delete m_member;
    delete m_table;
}

int32_t XpXMLBoxWriteDriver::BeginDocument(int32_t documentFlag) {
    return m_frame.WriteBeginDocument(documentFlag);
}

int32_t XpXMLBoxWriteDriver::EndDocument(int32_t documentFlag) {
    return m_frame.WriteEndDocument(documentFlag);
}

int32_t XpXMLBoxWriteDriver::BeginBox(int64_t id, uint8_t content, uint8_t shape, double angle, double skew,
                                      int32_t page, int32_t order, const ZTWString &layer) {
    ZTXMLWriter *writer = m_frame.GetXMLWriter();
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString("ztxp:box")))
        return rc;
    XpXMLPutNumber(*writer, "id", id);
    // The byte is written signed: 255 goes out as -1, and the cast to uint8_t in XpXMLBox::OnStart
    // turns -1 back into 255. The same holds for the shape.
    XpXMLPutNumber(*writer, "content", static_cast<int8_t>(content));
    XpXMLPutNumber(*writer, "shape", static_cast<int8_t>(shape));
    XpXMLPutDouble(*writer, "angle", angle);
    XpXMLPutDouble(*writer, "skew", skew);
    XpXMLPutNumber(*writer, "page", page);
    XpXMLPutNumber(*writer, "order", order);
    ZTDiscard(writer->WriteAttribute(ZTString("layer"), layer, true),
              "a failed attribute is not reported; the element's own result stands");
    return 0;
}

int32_t XpXMLBoxWriteDriver::EndBox() {
    ZTXMLWriter *writer = m_frame.GetXMLWriter();
    return writer ? writer->EndElement(ZTString("ztxp:box")) : 0;
}

// Shared by the three geometry setters, which differ only in the element name. A geometry with one
// path of four points gives 19 elements: the geometry, its matrix, one path, four path points and
// three coordinate elements in each of those. An error returns at once and leaves the elements
// opened so far open, so the caller cannot carry on with the document.
int32_t XpXMLBoxWriteDriver::WriteGeometry(const char *element, const XpPathGeometry &geometry) {
    ZTXMLWriter *writer = m_frame.GetXMLWriter();
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString(element)))
        return rc;
    // Has to come before the matrix starts, since attributes belong to the element whose start tag
    // is still open.
    XpXMLPutNumber(*writer, "flags", geometry.GetFlags());
    const XpMatrix &matrix = geometry.GetMatrix();
    if (int32_t rc = writer->StartElement(ZTString("ztxp:matrix")))
        return rc;
    XpXMLPutNumber(*writer, "type", matrix.GetType());
    // The position in this list is the index into the matrix, so "c" is value 2.
    // XpXMLMatrix::OnStart uses the same order, and the two must stay alike.
    static const char *const kCoefficients[] = {"a", "b", "c", "d", "e", "f"};
    for (int32_t n = 0; n < 6; ++n)
        XpXMLPutDouble(*writer, kCoefficients[n], matrix.GetValue(n));
    // Closes the matrix, so that the paths become its siblings and not its children.
    if (int32_t rc = writer->EndElement())
        return rc;
    for (int32_t p = 0; p < geometry.GetPathCount(); ++p) {
        const XpPath &path = geometry.GetPath(p);
        if (int32_t rc = writer->StartElement(ZTString("ztxp:path")))
            return rc;
        XpXMLPutNumber(*writer, "flags", path.GetFlags());
        for (int32_t q = 0; q < path.GetPointCount(); ++q) {
            const XpPathPoint &point = path.GetPoint(q);
            if (int32_t rc = writer->StartElement(ZTString("ztxp:pathpoint")))
                return rc;
            // A point's flags are stored under "tags", unlike those of the path and the geometry,
            // which use "flags".
            XpXMLPutNumber(*writer, "tags", point.GetFlags());
            if (int32_t rc = XpXMLWritePointElement(writer, "ztxp:leftdirpoint", point.GetLeftDirection(), 1))
                return rc;
            if (int32_t rc = XpXMLWritePointElement(writer, "ztxp:anchorpoint", point.GetAnchor(), 1))
                return rc;
            if (int32_t rc = XpXMLWritePointElement(writer, "ztxp:rightdirpoint", point.GetRightDirection(), 1))
                return rc;
            if (int32_t rc = writer->EndElement(ZTString("ztxp:pathpoint")))
                return rc;
        }
        if (int32_t rc = writer->EndElement(ZTString("ztxp:path")))
            return rc;
    }
    return writer->EndElement(ZTString(element));
}

int32_t XpXMLBoxWriteDriver::SetPathGeometry(const XpPathGeometry &geometry) {
    return WriteGeometry("ztxp:pathgeometry", geometry);
}

int32_t XpXMLBoxWriteDriver::SetRunaroundGeometry(const XpPathGeometry &geometry) {
    return WriteGeometry("ztxp:runaround", geometry);
}

// The element name must keep this spelling: XpXMLBox::OnChild compares against the same one and
// ignores names it does not know.
int32_t XpXMLBoxWriteDriver::SetClippingGeometry(const XpPathGeometry &geometry) {
    return WriteGeometry("ztxp:cliping", geometry);
}

// The new writer is kept in m_member, so this object owns it and the caller only borrows it until
// ReleaseBoxDriver.
int32_t XpXMLBoxWriteDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    return m_frame.MakeNested(m_member, driver, m_markWriter);
}

// Destroys the nested writer, so the pointer from GetBoxDriver must not be used afterwards; the
// member's EndBox has to come first. The slot is cleared so that the destructor does not delete it
// again.
int32_t XpXMLBoxWriteDriver::ReleaseBoxDriver() {
    delete m_member;
    m_member = nullptr;
    return 0;
}

int32_t XpXMLBoxWriteDriver::AddSlug(IxStorageData &slug) {
    return m_frame.WriteSlug(slug);
}

int32_t XpXMLBoxWriteDriver::GetTableDriver(IXpTableDriver *&driver) {
    return m_frame.MakeNested(m_table, driver, m_markWriter);
}

int32_t XpXMLBoxWriteDriver::ReleaseTableDriver() {
    delete m_table;
    m_table = nullptr;
    return 0;
}

int32_t XpXMLBoxWriteDriver::WriteRectElement(const char *element, const ZTRealRect &rect, int32_t close) {
    return XpXMLWriteRectElement(m_frame.GetXMLWriter(), element, rect, close);
}

int32_t XpXMLBoxWriteDriver::WritePointElement(const char *element, const ZTRealPoint &point, int32_t close) {
    return XpXMLWritePointElement(m_frame.GetXMLWriter(), element, point, close);
}

int32_t XpXMLBoxWriteDriver::WriteStringElement(const char *element, const char *attribute, const ZTWString &text,
                                                int32_t close) {
    return XpXMLWriteStringElement(m_frame.GetXMLWriter(), element, attribute, text, close);
}

int32_t XpXMLBoxWriteDriver::WriteStringElementA(const char *element, const char *attribute, const ZTString &text,
                                                 int32_t close) {
    return XpXMLWriteStringElementA(m_frame.GetXMLWriter(), element, attribute, text, close);
}

int32_t XpXMLBoxWriteDriver::WriteDoubleElement(const char *element, const char *attribute, double value,
                                                int32_t close) {
    return XpXMLWriteDoubleElement(m_frame.GetXMLWriter(), element, attribute, value, close);
}

int32_t XpXMLBoxWriteDriver::WriteLongElement(const char *element, const char *attribute, int32_t value,
                                              int32_t close) {
    return XpXMLWriteLongElement(m_frame.GetXMLWriter(), element, attribute, value, close);
}

// Widening to 32 bits keeps value and sign, so the long writer serves here and for bytes: a byte
// of -1 is written as -1, not as 255.
int32_t XpXMLBoxWriteDriver::WriteShortElement(const char *element, const char *attribute, int16_t value,
                                               int32_t close) {
    return XpXMLWriteLongElement(m_frame.GetXMLWriter(), element, attribute, value, close);
}

int32_t XpXMLBoxWriteDriver::WriteByteElement(const char *element, const char *attribute, int8_t value, int32_t close) {
    return XpXMLWriteLongElement(m_frame.GetXMLWriter(), element, attribute, value, close);
}
