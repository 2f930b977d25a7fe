/*
 * Writes a table to the XML stream as the calls arrive, keeping no copy of it. A call such as
 * BeginRow opens an element, Set calls add small complete elements inside it, and the matching End
 * call closes it, so the caller's order of calls becomes the nesting of the output. Elements with
 * several attributes are written here directly; the rest go through m_frame or the Write helpers,
 * which use its XML writer. Box attributes need a nested writer, held in m_box from GetBoxDriver
 * to ReleaseBoxDriver.
 */
#include "interchange/ztxp/boxes/XpXMLTableWriteDriver.h"

#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/ztxp/boxes/XpXMLBoxWriteDriver.h"
#include "interchange/ztxp/frame/XpXMLElementWrite.h"

XpXMLTableWriteDriver::XpXMLTableWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                             IxStorageXMLAttrWriter *markWriter)
    : m_frame(writer, slugWriter), m_markWriter(markWriter) {}

// Frees a nested box writer that was not released; after ReleaseBoxDriver m_box is null and the
// delete does nothing.
XpXMLTableWriteDriver::~XpXMLTableWriteDriver() {
    delete m_box;
}

// The document calls write nothing, whatever the flag, so a table gets no wrapper element from
// them.
int32_t XpXMLTableWriteDriver::BeginDocument(int32_t) {
    return 0;
}

int32_t XpXMLTableWriteDriver::EndDocument(int32_t) {
    return 0;
}

int32_t XpXMLTableWriteDriver::BeginTable(int32_t cols, int32_t rows, const ZTRealPoint &point, uint8_t tabOrder,
                                          uint8_t suppressOutput, uint8_t maintainGeometry) {
    ZTXMLWriter *writer = m_frame.GetXMLWriter();
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString("ztxp:table")))
        return rc;
    // These attributes belong to the start tag just opened, so they must come before the first
    // child element. The element itself stays open until EndTable.
    XpXMLPutNumber(*writer, "cols", cols);
    XpXMLPutNumber(*writer, "rows", rows);
    XpXMLPutDouble(*writer, "x", point.x);
    XpXMLPutDouble(*writer, "y", point.y);
    // The bytes go out signed: 200 is written as -56. XpXMLTable casts back to uint8_t when
    // reading, which restores 200, so both sides have to change together.
    XpXMLPutNumber(*writer, "taborder", static_cast<int8_t>(tabOrder));
    XpXMLPutNumber(*writer, "suppressoutput", static_cast<int8_t>(suppressOutput));
    XpXMLPutNumber(*writer, "maintaingeometry", static_cast<int8_t>(maintainGeometry));
    return 0;
}

int32_t XpXMLTableWriteDriver::EndTable() {
    return m_frame.WriteEnd("ztxp:table");
}

int32_t XpXMLTableWriteDriver::BeginTableAttr() {
    return m_frame.WriteStart("ztxp:tableattr");
}

int32_t XpXMLTableWriteDriver::EndTableAttr() {
    return m_frame.WriteEnd("ztxp:tableattr");
}

// Close is 0, so the row stays open for its height, type and auto-fit until EndRow. BeginRow(2),
// SetRowHeight(12.5), EndRow() gives a ztxp:row with num 2 that holds one ztxp:height with val
// 12.5.
int32_t XpXMLTableWriteDriver::BeginRow(int32_t index) {
    return WriteLongElement("ztxp:row", "num", index, 0);
}

int32_t XpXMLTableWriteDriver::EndRow() {
    return m_frame.WriteEnd("ztxp:row");
}

// Close is 1: the element is complete after this call and has no matching End.
int32_t XpXMLTableWriteDriver::SetRowHeight(double height) {
    return WriteDoubleElement("ztxp:height", "val", height, 1);
}

int32_t XpXMLTableWriteDriver::SetRowType(uint8_t type) {
    return WriteByteElement("ztxp:type", "val", static_cast<int8_t>(type), 1);
}

int32_t XpXMLTableWriteDriver::SetRowAutoFit(uint8_t autoFit) {
    return WriteByteElement("ztxp:autofit", "val", static_cast<int8_t>(autoFit), 1);
}

int32_t XpXMLTableWriteDriver::BeginCol(int32_t index) {
    return WriteLongElement("ztxp:col", "num", index, 0);
}

int32_t XpXMLTableWriteDriver::EndCol() {
    return m_frame.WriteEnd("ztxp:col");
}

int32_t XpXMLTableWriteDriver::SetColWidth(double width) {
    return WriteDoubleElement("ztxp:width", "val", width, 1);
}

// Same element name as for a row; only the enclosing ztxp:col tells a reader which of the two is
// meant, so this call belongs between BeginCol and EndCol.
int32_t XpXMLTableWriteDriver::SetColAutoFit(uint8_t autoFit) {
    return WriteByteElement("ztxp:autofit", "val", static_cast<int8_t>(autoFit), 1);
}

int32_t XpXMLTableWriteDriver::BeginCell(int64_t id, int32_t left, int32_t top, int32_t width, int32_t height,
                                         int16_t type) {
    ZTXMLWriter *writer = m_frame.GetXMLWriter();
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString("ztxp:cell")))
        return rc;
    // The id is passed on as 64 bits; sending it through WriteLongElement would cut it to 32.
    XpXMLPutNumber(*writer, "id", id);
    XpXMLPutNumber(*writer, "left", left);
    XpXMLPutNumber(*writer, "top", top);
    XpXMLPutNumber(*writer, "width", width);
    XpXMLPutNumber(*writer, "height", height);
    XpXMLPutNumber(*writer, "type", type);
    return 0;
}

int32_t XpXMLTableWriteDriver::EndCell() {
    return m_frame.WriteEnd("ztxp:cell");
}

int32_t XpXMLTableWriteDriver::BeginCellAttr() {
    return m_frame.WriteStart("ztxp:cellattr");
}

int32_t XpXMLTableWriteDriver::EndCellAttr() {
    return m_frame.WriteEnd("ztxp:cellattr");
}

int32_t XpXMLTableWriteDriver::AddSlug(IxStorageData &slug) {
    return m_frame.WriteSlug(slug);
}

int32_t XpXMLTableWriteDriver::BeginGrid(int32_t index, uint8_t kind) {
    ZTXMLWriter *writer = m_frame.GetXMLWriter();
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString("ztxp:grid")))
        return rc;
    XpXMLPutNumber(*writer, "num", index);
    // The kind goes out as type: 0 for horizontal lines, 1 for vertical ones.
    XpXMLPutNumber(*writer, "type", static_cast<int8_t>(kind));
    return 0;
}

int32_t XpXMLTableWriteDriver::EndGrid() {
    return m_frame.WriteEnd("ztxp:grid");
}

int32_t XpXMLTableWriteDriver::SetGridWidth(double width) {
    // ztxp:width also serves columns, so the open ztxp:grid element gives this one its meaning.
    return WriteDoubleElement("ztxp:width", "val", width, 1);
}

int32_t XpXMLTableWriteDriver::SetGridShade(double shade) {
    return WriteDoubleElement("ztxp:shade", "val", shade, 1);
}

int32_t XpXMLTableWriteDriver::SetGridOpacity(double opacity) {
    return WriteDoubleElement("ztxp:opacity", "val", opacity, 1);
}

int32_t XpXMLTableWriteDriver::SetGridGapShade(double shade) {
    return WriteDoubleElement("ztxp:gapshade", "val", shade, 1);
}

int32_t XpXMLTableWriteDriver::SetGridGapOpacity(double opacity) {
    return WriteDoubleElement("ztxp:gapopacity", "val", opacity, 1);
}

// Style and colours are text in the attribute "name", where the numeric grid settings use "val".
int32_t XpXMLTableWriteDriver::SetGridStyle(const ZTWString &name) {
    return WriteStringElement("ztxp:style", "name", name, 1);
}

int32_t XpXMLTableWriteDriver::SetGridColor(const ZTWString &name) {
    return WriteStringElement("ztxp:color", "name", name, 1);
}

int32_t XpXMLTableWriteDriver::SetGridGapColor(const ZTWString &name) {
    return WriteStringElement("ztxp:gapcolor", "name", name, 1);
}

// The single m_box serves table and cell attributes in turn; the driver handed out is valid until
// ReleaseBoxDriver.
int32_t XpXMLTableWriteDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    return m_frame.MakeNested(m_box, driver, m_markWriter);
}

// A pointer from GetBoxDriver dangles after this. Nulling m_box keeps the destructor, or a second
// release, from deleting the writer twice.
int32_t XpXMLTableWriteDriver::ReleaseBoxDriver() {
    delete m_box;
    m_box = nullptr;
    return 0;
}

int32_t XpXMLTableWriteDriver::WriteRectElement(const char *element, const ZTRealRect &rect, int32_t close) {
    return XpXMLWriteRectElement(m_frame.GetXMLWriter(), element, rect, close);
}

int32_t XpXMLTableWriteDriver::WritePointElement(const char *element, const ZTRealPoint &point, int32_t close) {
    return XpXMLWritePointElement(m_frame.GetXMLWriter(), element, point, close);
}

int32_t XpXMLTableWriteDriver::WriteStringElement(const char *element, const char *attribute, const ZTWString &text,
                                                  int32_t close) {
    return XpXMLWriteStringElement(m_frame.GetXMLWriter(), element, attribute, text, close);
}

int32_t XpXMLTableWriteDriver::WriteStringElementA(const char *element, const char *attribute, const ZTString &text,
                                                   int32_t close) {
    return XpXMLWriteStringElementA(m_frame.GetXMLWriter(), element, attribute, text, close);
}

int32_t XpXMLTableWriteDriver::WriteDoubleElement(const char *element, const char *attribute, double value,
                                                  int32_t close) {
    return XpXMLWriteDoubleElement(m_frame.GetXMLWriter(), element, attribute, value, close);
}

int32_t XpXMLTableWriteDriver::WriteLongElement(const char *element, const char *attribute, int32_t value,
                                                int32_t close) {
    return XpXMLWriteLongElement(m_frame.GetXMLWriter(), element, attribute, value, close);
}

// An int16_t widens to int32_t without loss, so the long writer serves here too; -1 stays -1.
int32_t XpXMLTableWriteDriver::WriteShortElement(const char *element, const char *attribute, int16_t value,
                                                 int32_t close) {
    return XpXMLWriteLongElement(m_frame.GetXMLWriter(), element, attribute, value, close);
}

// Takes a signed byte, so callers with uint8_t values cast first and 200 arrives here as -56.
int32_t XpXMLTableWriteDriver::WriteByteElement(const char *element, const char *attribute, int8_t value,
                                                int32_t close) {
    return XpXMLWriteLongElement(m_frame.GetXMLWriter(), element, attribute, value, close);
}
