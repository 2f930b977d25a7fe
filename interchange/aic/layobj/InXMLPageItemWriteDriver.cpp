/*
 * Writes one page item and its parts as aic elements on a shared XML writer. Begin methods leave
 * their element open so that later calls nest in it, while Set methods write a complete element.
 * The public methods rest on a few helpers that write an element with one attribute, a matrix, a
 * point or a path geometry, and slug, tint, color and gradient elements go through m_values. Child
 * items get a writer of the same class on the same XML writer. Without an XML writer the writing
 * calls return 0 and do nothing.
 */
#include "interchange/aic/layobj/InXMLPageItemWriteDriver.h"

#include <new>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"

// m_values shares the XML writer, so its elements land in order among those written here. The mark
// converter is not passed to it; it is kept for the child writers.
InXMLPageItemWriteDriver::InXMLPageItemWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                                   IxStorageXMLAttrWriter *markConverter)
    : m_documentName("IxStory"), m_writer(writer), m_slugConverter(slugConverter), m_markConverter(markConverter),
      m_values(writer, nullptr, slugConverter) {}

// A child's destructor deletes the next child, so this one delete frees all nested writers. The
// XML writer is not deleted.
InXMLPageItemWriteDriver::~InXMLPageItemWriteDriver() {
    delete m_child;
}

// Only a nonzero flag writes the declaration and the root; with 0 the item goes into a document
// that is already open. An empty m_namespace falls back to InXMLNamespaceA.
int32_t InXMLPageItemWriteDriver::BeginDocument(int32_t flag) {
    if (!flag || !m_writer)
        return 0;
    int32_t r = m_writer->WriteDeclaration(ZTString("1.0"));
    if (r || (r = m_writer->StartElement(ZTString("aic:document"))) != 0)
        return r;
    ZTDiscard(m_writer->WriteAttributeA(ZTString("name"), m_documentName, true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("ver"), ZTString("3.0"), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("page"), ZTString("0"), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("xmlns:aic"),
                                        m_namespace.IsEmpty() ? ZTString(InXMLNamespaceA) : m_namespace, true, 0),
              "a failed attribute is not reported; the element's own result stands");
    return 0;
}

// The flag must match that of BeginDocument, so that only a root opened here is ended. Close is
// not reached when ending the root fails, and that error is returned.
int32_t InXMLPageItemWriteDriver::EndDocument(int32_t flag) {
    if (!flag || !m_writer)
        return 0;
    // A flush that fails leaves the document short on its target: that is the walk's result.
    const int32_t r = m_writer->EndElement(ZTString("aic:document"));
    return r == 0 ? m_writer->Close() : r;
}

// The element stays open, and the item's parts and child items must be written before EndPageItem.
// Only a failed start is reported: if "id" cannot be written, the result is still 0. The layer is
// wide text and goes through AttributeValue, unlike the numbers.
int32_t InXMLPageItemWriteDriver::BeginPageItem(int32_t id, int16_t type, int32_t page, const ZTWString &layer) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:pageitem"));
    if (r)
        return r;
    ZTDiscard(WriteInt("id", id), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("type", type), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("page", page), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttribute(ZTString("layer"), InXMLStoryWriteDriver::AttributeValue(layer), false),
              "a failed attribute is not reported; the element's own result stands");
    return 0;
}

// Ends the element by name, as the other End methods here do. Parts begun inside the item must
// have been ended before.
int32_t InXMLPageItemWriteDriver::EndPageItem() {
    return m_writer ? m_writer->EndElement(ZTString("aic:pageitem")) : 0;
}

// The outline, the image clip path and the stand-off path share one layout and differ only in the
// name of the outer element.
int32_t InXMLPageItemWriteDriver::SetPathgeometry(const InPathGeometry &geometry) {
    return WriteGeometryElement("aic:pathgeometry", geometry);
}

// The last argument of 1 also ends the element, so this call needs no matching end.
int32_t InXMLPageItemWriteDriver::SetObjectstyle(const ZTWString &name) {
    return WriteTextElement("aic:objectstyle", "name", name, 1);
}

// The attributes are written now because the start tag cannot take more once a child element
// follows. The element is left open until EndTextFrame.
int32_t InXMLPageItemWriteDriver::BeginTextFrame(int32_t id, int32_t flom, double minflo, int32_t vjust,
                                                 double maxvjustps, int16_t iwrap) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:textframe"));
    if (r)
        return r;
    ZTDiscard(WriteInt("id", id), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("flom", flom), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("minflo", minflo), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("vjust", vjust), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("maxvjustps", maxvjustps),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("iwrap", iwrap), "a failed attribute is not reported; the element's own result stands");
    return 0;
}

int32_t InXMLPageItemWriteDriver::EndTextFrame() {
    return m_writer ? m_writer->EndElement(ZTString("aic:textframe")) : 0;
}

// Opens and ends the element in one call. The integers go out as decimal text: a count of 2 and a
// fixed of 0 give count="2" and fixed="0". Both widths are written whatever the value of fixed.
int32_t InXMLPageItemWriteDriver::SetCollumns(int32_t count, double gutterWidth, int32_t fixed, double fixedWidth) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:collumns"));
    if (r)
        return r;
    ZTDiscard(WriteInt("count", count), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("gutterwidth", gutterWidth),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("fixed", fixed), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("fixedwidth", fixedWidth),
              "a failed attribute is not reported; the element's own result stands");
    return m_writer->EndElement(ZTString("aic:collumns"));
}

// The single inset and the four sides are all written, even when they are equal; nothing is left
// out as a default.
int32_t InXMLPageItemWriteDriver::SetTextinset(double inset, const ZTRealRect &insets) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:textinset"));
    if (r)
        return r;
    ZTDiscard(WriteReal("inset", inset), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("left", insets.left), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("top", insets.top), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("right", insets.right), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("bottom", insets.bottom),
              "a failed attribute is not reported; the element's own result stands");
    return m_writer->EndElement(ZTString("aic:textinset"));
}

// The name is already a ZTString and is written as it is, without the AttributeValue step that
// wide texts take. The element stays open until EndImageItem.
int32_t InXMLPageItemWriteDriver::BeginImageItem(const ZTString &name, const ZTRealRect &bounds) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:imageitem"));
    if (r)
        return r;
    ZTDiscard(m_writer->WriteAttributeA(ZTString("name"), name, true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("left", bounds.left), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("top", bounds.top), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("right", bounds.right), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("bottom", bounds.bottom),
              "a failed attribute is not reported; the element's own result stands");
    return 0;
}

int32_t InXMLPageItemWriteDriver::EndImageItem() {
    return m_writer ? m_writer->EndElement(ZTString("aic:imageitem")) : 0;
}

// The matrix becomes a child of whatever element is open at the time of the call, so the caller's
// order decides what it belongs to.
int32_t InXMLPageItemWriteDriver::SetMatrix(const InMatrix &matrix) {
    return WriteMatrixElement(matrix);
}

int32_t InXMLPageItemWriteDriver::SetImageclippath(const InPathGeometry &geometry) {
    return WriteGeometryElement("aic:imageclippath", geometry);
}

// The values are written as given, with no range check and no reduction to 0 or 1: an invert of 2
// goes out as "2". The int16_t arguments widen to int32_t for WriteInt, which keeps their value
// and sign.
int32_t InXMLPageItemWriteDriver::SetImageclipsettings(int16_t type, double tolerance, double inset, int32_t threshold,
                                                       int32_t invert, int32_t highres, int32_t allowHoles,
                                                       int32_t restrictToFrame, int16_t alphaIndex,
                                                       int16_t embPathIndex) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:imageclipsettings"));
    if (r)
        return r;
    ZTDiscard(WriteInt("type", type), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("tolerance", tolerance), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("inset", inset), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("threshold", threshold), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("invert", invert), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("highres", highres), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("allowhols", allowHoles), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("restricttoframe", restrictToFrame),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("alphaindex", alphaIndex),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("embpathindex", embPathIndex),
              "a failed attribute is not reported; the element's own result stands");
    return m_writer->EndElement(ZTString("aic:imageclipsettings"));
}

// Stays open so that a path given to SetStandoffpath before EndStandOff lies inside it. The four
// offsets are written for every mode and form.
int32_t InXMLPageItemWriteDriver::BeginStandOff(int16_t mode, int16_t form, const ZTRealRect &offsets) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:standoff"));
    if (r)
        return r;
    ZTDiscard(WriteInt("mode", mode), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteInt("form", form), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("left", offsets.left), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("top", offsets.top), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("right", offsets.right), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("bottom", offsets.bottom),
              "a failed attribute is not reported; the element's own result stands");
    return 0;
}

int32_t InXMLPageItemWriteDriver::EndStandOff() {
    return m_writer ? m_writer->EndElement(ZTString("aic:standoff")) : 0;
}

int32_t InXMLPageItemWriteDriver::SetStandoffpath(const InPathGeometry &geometry) {
    return WriteGeometryElement("aic:standoffpath", geometry);
}

// Opens the bracket that InXMLPageItemAttr reads back; attribute elements belong between this call
// and EndPageItemAttr.
int32_t InXMLPageItemWriteDriver::BeginPageItemAttr() {
    return m_writer ? m_writer->StartElement(ZTString("aic:pageitemattr")) : 0;
}

int32_t InXMLPageItemWriteDriver::EndPageItemAttr() {
    return m_writer ? m_writer->EndElement(ZTString("aic:pageitemattr")) : 0;
}

// The check of m_writer stands before the call because m_values was built with the same pointer.
int32_t InXMLPageItemWriteDriver::SetSlug(const IxStorageData &mark) {
    return m_writer ? m_values.WriteMarkElement("aic:slug", mark) : 0;
}

// Made on the first get and then reused until released. The child shares the XML writer, so its
// BeginPageItem nests inside this item only while this item's element is still open.
int32_t InXMLPageItemWriteDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    if (!m_child)
        m_child = new (std::nothrow) InXMLPageItemWriteDriver(m_writer, m_slugConverter, m_markConverter);
    driver = m_child;
    return m_child ? 0 : ZTErr::ALLOCERR;
}

// Deletes the child and those below it; a pointer from GetPageItemDriver must not be used
// afterwards.
int32_t InXMLPageItemWriteDriver::ReleasePageItemDriver() {
    delete m_child;
    m_child = nullptr;
    return 0;
}

// Does not check m_writer: the caller must have done so and must have just started the element
// that takes the attribute. The text form comes from RealText, so a change there reaches all reals
// written through this method.
int32_t InXMLPageItemWriteDriver::WriteReal(const char *attribute, double value) {
    return m_writer->WriteAttributeA(ZTString(attribute), InXMLTableWriteDriver::RealText(value), true, 0);
}

// Has the same preconditions as WriteReal. The sign is kept, so -1 is written as "-1".
int32_t InXMLPageItemWriteDriver::WriteInt(const char *attribute, int32_t value) {
    return m_writer->WriteAttributeA(ZTString(attribute), ZTStringFromInt(value), true, 0);
}

// Widening to int32_t loses nothing, so the integer version does the work.
int32_t InXMLPageItemWriteDriver::WriteShortElement(const char *element, const char *attribute, int16_t value,
                                                    int32_t close) {
    return WriteIntElement(element, attribute, value, close);
}

// A nonzero close ends the element. With 0 it stays open after a successful start, and the caller
// owes the EndElement, as WriteGeometryElement does for "aic:pathpoint". When the start fails,
// nothing is ended.
int32_t InXMLPageItemWriteDriver::WriteIntElement(const char *element, const char *attribute, int32_t value,
                                                  int32_t close) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    ZTDiscard(WriteInt(attribute, value), "a failed attribute is not reported; the element's own result stands");
    return close ? m_writer->EndElement() : 0;
}

// Follows the same close rule as WriteIntElement, with the value written by WriteReal.
int32_t InXMLPageItemWriteDriver::WriteRealElement(const char *element, const char *attribute, double value,
                                                   int32_t close) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    ZTDiscard(WriteReal(attribute, value), "a failed attribute is not reported; the element's own result stands");
    return close ? m_writer->EndElement() : 0;
}

// The wide text passes through AttributeValue before it is written. With close 0 the start tag can
// still take more attributes, which WriteNameIntElement relies on.
int32_t InXMLPageItemWriteDriver::WriteTextElement(const char *element, const char *attribute, const ZTWString &value,
                                                   int32_t close) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    ZTDiscard(m_writer->WriteAttribute(ZTString(attribute), InXMLStoryWriteDriver::AttributeValue(value), false),
              "a failed attribute is not reported; the element's own result stands");
    return close ? m_writer->EndElement() : 0;
}

// The attribute names must stay equal to those InXMLMatrix::Start asks for: a name that differs
// would read back as 0, even for a scale.
int32_t InXMLPageItemWriteDriver::WriteMatrixElement(const InMatrix &matrix) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString("aic:matrix"));
    if (r)
        return r;
    ZTDiscard(WriteReal("rangle", matrix.GetRotationAngle()),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("sangle", matrix.GetSkewAngle()),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("xscale", matrix.GetXScale()),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("yscale", matrix.GetYScale()),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("xtranslation", matrix.GetXTranslation()),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("ytranslation", matrix.GetYTranslation()),
              "a failed attribute is not reported; the element's own result stands");
    return m_writer->EndElement();
}

// The transform comes first, then the paths in index order, each holding its points. One path with
// two points gives 11 elements: the outer one, the matrix, the path, and four for each point. A
// geometry without paths still writes its matrix. The first failure returns at once and leaves the
// elements opened so far unended.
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
        ZTDiscard(m_writer->WriteAttributeA(ZTString("open"), ZTString(path.IsOpen() ? "1" : "0"), true, 0),
                  "a failed attribute is not reported; the element's own result stands");
        for (int32_t j = 0; j < path.GetPointCount(); ++j) {
            const InPathPoint &point = path.GetPoint(j);
            // The point element is opened with close 0 so that its three child points nest in it,
            // and the last call of the chain ends it. The || chain stops at the first error and
            // keeps it in r.
            if ((r = WriteIntElement("aic:pathpoint", "type", point.GetAnchorType(), 0)) != 0 ||
                (r = WritePointElement("aic:leftdirpoint", point.GetLeftDirection())) != 0 ||
                (r = WritePointElement("aic:anchorpoint", point.GetAnchor())) != 0 ||
                (r = WritePointElement("aic:rightdirpoint", point.GetRightDirection())) != 0 ||
                (r = m_writer->EndElement()) != 0)
                return r;
        }
        // Ends "aic:path". This and the end of each point carry no name, so they are right only
        // because each inner element has been ended by then.
        if ((r = m_writer->EndElement()) != 0)
            return r;
    }
    return m_writer->EndElement(ZTString(element));
}

// Used for the two direction points and the anchor alike; only the element name tells them apart.
int32_t InXMLPageItemWriteDriver::WritePointElement(const char *element, const ZTRealPoint &point) {
    if (!m_writer)
        return 0;
    const int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    ZTDiscard(WriteReal("x", point.x), "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(WriteReal("y", point.y), "a failed attribute is not reported; the element's own result stands");
    return m_writer->EndElement();
}

// WriteTextElement is called with close 0 so that "val" can join the same start tag.
int32_t InXMLPageItemWriteDriver::WriteNameIntElement(const char *element, const ZTWString &name, int32_t value) {
    const int32_t r = WriteTextElement(element, "name", name, 0);
    // Without a writer WriteTextElement also returns 0, so a result of 0 does not prove that there
    // is one; the second test keeps the calls below from using a null pointer.
    if (r || !m_writer)
        return r;
    ZTDiscard(WriteInt("val", value), "a failed attribute is not reported; the element's own result stands");
    return m_writer->EndElement();
}

// The tint, color and gradient helpers hand the element to m_values, which writes on the same XML
// writer, and return its result.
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

// Writes a complete element that refers to something by name alone, in the same form as
// SetObjectstyle.
int32_t InXMLPageItemWriteDriver::WriteByNameElement(const char *element, const ZTWString &name) {
    return WriteTextElement(element, "name", name, 1);
}
