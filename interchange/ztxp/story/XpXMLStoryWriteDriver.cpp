/*
 * Writes story driver calls as ztxp XML. With one main writer, output goes there in call order.
 * The other constructor takes a begin and an end writer instead: routed attributes opened before
 * the first text go to the begin writer, and their ends go to the end writer once text has been
 * seen, matched by name through m_openBegins. Output that finds no writer is dropped with code 0,
 * so such calls still succeed. Writer errors are returned to the caller at once or after the
 * remaining steps are skipped.
 */
#include "interchange/ztxp/story/XpXMLStoryWriteDriver.h"

#include "base/core/container/ZTKey64Arr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "base/io/xml/ZTXmlHex.h"
#include "interchange/xp/records/XpTabSpec.h"
#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/frame/XpXMLObjectWriter.h"
#include "interchange/ztxp/story/XpStoryInlinePlayers.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageXMLAttrWriter.h"
#include "ix/storage/IxStorageData.h"

namespace {

// The row order is also the order of the letters in the written attribute.
constexpr struct {
    uint16_t bit;
    char letter;
} kXpXMLStoryFaceLetters[] = {{0x0001, 'B'}, {0x0002, 'I'}, {0x0004, 'U'}, {0x0008, 'O'}, {0x0010, 'S'},
                              {0x0020, '+'}, {0x0040, '-'}, {0x0080, 'N'}, {0x0100, 'V'}, {0x0200, '/'},
                              {0x0400, 'K'}, {0x0800, 'H'}, {0x1000, 'W'}};

int32_t PutNarrow(ZTXMLWriter &writer, const char *name, const ZTString &value) {
    return writer.WriteAttributeA(ZTString(name), value, false, 0);
}

// The record's storage type: a record read from bytes keeps type 0 until it is loaded.
int32_t XpXMLStoryMarkType(const IxStorageData &mark) {
    return mark.GetType() ? mark.GetType() : IxStorageReader(&mark.GetBuffer()).GetType();
}

} // namespace

XpXMLStoryWriteDriver::XpXMLStoryWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                             IxStorageXMLAttrWriter *markWriter)
    : m_writer(writer), m_slugWriter(slugWriter), m_markWriter(markWriter) {}

XpXMLStoryWriteDriver::XpXMLStoryWriteDriver(ZTXMLWriter *beginWriter, ZTXMLWriter *endWriter)
    : m_beginWriter(beginWriter), m_endWriter(endWriter) {}

// The two nested object writers are owned here; the XML and attribute writers passed to the
// constructors are not deleted.
XpXMLStoryWriteDriver::~XpXMLStoryWriteDriver() {
    delete m_tabObj;
    delete m_layObj;
}

int32_t XpXMLStoryWriteDriver::PutText(ZTXMLWriter &writer, const char *name, const ZTWString &value) {
    return writer.WriteAttribute(ZTString(name), value, true);
}

// Six decimals are written whatever the value: 12.5 becomes "12.500000", and 0.0000004 is rounded
// to "0.000000".
int32_t XpXMLStoryWriteDriver::PutReal(ZTXMLWriter &writer, const char *name, double value) {
    ZTString text;
    text.Format("%.6f", value);
    return PutNarrow(writer, name, text);
}

// Any non-zero value is written as "1", so 1 and 255 look the same in the XML.
int32_t XpXMLStoryWriteDriver::PutFlag(ZTXMLWriter &writer, const char *name, uint8_t value) {
    return PutNarrow(writer, name, ZTString(value ? "1" : "0"));
}

int32_t XpXMLStoryWriteDriver::PutSmall(ZTXMLWriter &writer, const char *name, int8_t value) {
    return PutNarrow(writer, name, ZTStringFromInt(value));
}

int32_t XpXMLStoryWriteDriver::PutShort(ZTXMLWriter &writer, const char *name, int16_t value) {
    return PutNarrow(writer, name, ZTStringFromInt(value));
}

int32_t XpXMLStoryWriteDriver::PutLong(ZTXMLWriter &writer, const char *name, int32_t value) {
    return PutNarrow(writer, name, ZTStringFromLong(value));
}

// Builds the face text from the set bits: 0x0003 gives "BI", 0x0021 gives "B+". With no known bit
// set the result is "P", so both 0 and 0x2000 give "P" and the attribute is never empty.
ZTString XpXMLStoryWriteDriver::FaceLetters(int16_t face) {
    ZTString letters;
    for (const auto &row : kXpXMLStoryFaceLetters)
        if (static_cast<uint16_t>(face) & row.bit)
            letters.AppendChar(row.letter);
    return letters.GetLength() ? letters : ZTString("P");
}

// Chooses the writer for an attribute element and opens the element there. When no writer takes
// it, writer comes back null with code 0, so a caller must test both the code and the pointer
// before it adds attributes.
int32_t XpXMLStoryWriteDriver::StartAttrElement(const char *name, bool routed, ZTXMLWriter *&writer) {
    writer = m_writer;
    // A routed begin before any text is recorded under its full name, which lets WriteEndAttr send
    // the matching end to the end writer. It is recorded before the element is written, so a
    // failed Add writes nothing.
    if (routed && m_beginWriter && !m_textSeen) {
        if (m_openBegins.Add(ZTString(name)) != 0)
            return ZTErr::ALLOCERR;
        writer = m_beginWriter;
    }
    return writer ? writer->StartElement(ZTString(name)) : 0;
}

// Writes the separate element that ends an attribute range. The local name comes without its
// prefix, while the recorded begins carry it, so "cstyle" is looked up as "ztxp:cstyle".
int32_t XpXMLStoryWriteDriver::WriteEndAttr(const char *local, bool routed) {
    ZTXMLWriter *writer = m_writer;
    if (routed && m_endWriter && m_textSeen) {
        ZTString full("ztxp:");
        full += local;
        const int32_t at = m_openBegins.Find(full);
        if (at >= 0) {
            // The entry is used up here, so a later end of the same name cannot match this begin a
            // second time.
            m_openBegins.RemoveAt(at);
            writer = m_endWriter;
        }
    }
    // Without a main writer, an end before any text or without a recorded begin writes nothing.
    if (!writer)
        return 0;
    if (int32_t rc = writer->StartElement(ZTString("ztxp:endattr")))
        return rc;
    if (int32_t rc = PutNarrow(*writer, "val", ZTString(local)))
        return rc;
    return writer->EndElement();
}

// With documentFlag 0 neither the declaration nor the frame is written, and the calls that follow
// produce bare story content. Otherwise the document and story elements stay open until
// EndDocument, which must get a matching flag or the elements do not balance.
int32_t XpXMLStoryWriteDriver::BeginDocument(int32_t documentFlag) {
    if (!documentFlag || !m_writer)
        return 0;
    if (int32_t rc = m_writer->WriteDeclaration(ZTString("1.0")))
        return rc;
    if (int32_t rc = m_writer->StartElement(ZTString("ztxp:document")))
        return rc;
    // Attributes have to be written before the next StartElement, because a start tag can take no
    // more once its content begins.
    if (int32_t rc = PutNarrow(*m_writer, "ver", ZTString("1.0")))
        return rc;
    if (int32_t rc = PutNarrow(*m_writer, "xmlns:ztxp", ZTString("*")))
        return rc;
    if (int32_t rc = m_writer->StartElement(ZTString("ztxp:story")))
        return rc;
    // White space is part of the story text, and this attribute asks XML tools to keep it.
    return PutNarrow(*m_writer, "xml:space", ZTString("preserve"));
}

int32_t XpXMLStoryWriteDriver::EndDocument(int32_t documentFlag) {
    if (!documentFlag || !m_writer)
        return 0;
    // The first end closes the story, the second the document. Close runs even when an end failed,
    // and the earlier error takes precedence over the code from Close.
    int32_t rc = m_writer->EndElement();
    if (rc == 0)
        rc = m_writer->EndElement();
    const int32_t closed = m_writer->Close();
    return rc ? rc : closed;
}

// Leaves the definition element open, so the attribute calls that follow are written as its
// children until EndParaStyleDef closes it.
int32_t XpXMLStoryWriteDriver::BeginParaStyleDef(const ZTWString &name, const ZTWString &baseStyle,
                                                 const ZTWString &nextStyle, const ZTWString &charStyle, int16_t key,
                                                 int16_t modifiers) {
    if (!m_writer)
        return 0;
    int32_t rc = m_writer->StartElement(ZTString("ztxp:pstyledef"));
    if (!rc)
        rc = PutText(*m_writer, "name", name);
    if (!rc)
        rc = PutText(*m_writer, "basestyle", baseStyle);
    if (!rc)
        rc = PutText(*m_writer, "nextstyle", nextStyle);
    if (!rc)
        rc = PutText(*m_writer, "cstyle", charStyle);
    if (!rc)
        rc = PutShort(*m_writer, "key", key);
    if (!rc)
        rc = PutShort(*m_writer, "modifiers", modifiers);
    return rc;
}

// The element stays open for child attributes, as with a paragraph style definition, and needs
// EndCharStyleDef to close it.
int32_t XpXMLStoryWriteDriver::BeginCharStyleDef(const ZTWString &name, const ZTWString &baseStyle, int16_t key,
                                                 int16_t modifiers) {
    if (!m_writer)
        return 0;
    int32_t rc = m_writer->StartElement(ZTString("ztxp:cstyledef"));
    if (!rc)
        rc = PutText(*m_writer, "name", name);
    if (!rc)
        rc = PutText(*m_writer, "basestyle", baseStyle);
    if (!rc)
        rc = PutShort(*m_writer, "key", key);
    if (!rc)
        rc = PutShort(*m_writer, "modifiers", modifiers);
    return rc;
}

// The name is not needed, because EndElement closes the innermost open element. Whatever was
// opened inside the definition must therefore be closed before this call.
int32_t XpXMLStoryWriteDriver::EndParaStyleDef(const ZTWString &) {
    return m_writer ? m_writer->EndElement() : 0;
}

int32_t XpXMLStoryWriteDriver::EndCharStyleDef(const ZTWString &) {
    return m_writer ? m_writer->EndElement() : 0;
}

// Control characters travel as "ACE" instructions, the carriage return (a paragraph end) as
// itself. U+0000 is left out: no reader takes it back.
int32_t XpXMLStoryWriteDriver::WriteText(const ZTWString &text) {
    // This is set before the writer check, because the routing of begins and ends depends on it
    // even when there is no main writer. Empty text does not count as text.
    if (!m_textSeen && !text.IsEmpty())
        m_textSeen = 1;
    if (!m_writer)
        return 0;
    ZTWString pending;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        // Ordinary characters are gathered into runs: "a", U+0009, "b" comes out as the text "a",
        // an instruction with 9, and the text "b".
        if (unit >= 32 || unit == 13) {
            pending.AppendChar(unit);
            continue;
        }
        // The gathered run has to go out before the instruction, or the control character would
        // move ahead of the text it follows.
        if (!pending.IsEmpty()) {
            if (int32_t rc = m_writer->WriteText(ZTXmlEscapeWString(pending), false))
                return rc;
            pending.Empty();
        }
        if (unit == 0)
            continue;
        if (int32_t rc = m_writer->WriteProcessingInstruction(ZTString("ACE"), ZTStringFromInt(unit), 0))
            return rc;
    }
    if (pending.IsEmpty())
        return 0;
    return m_writer->WriteText(ZTXmlEscapeWString(pending), false);
}

// The paragraph style is not routed, so it goes to the main writer even before the first text and
// is dropped when there is none.
int32_t XpXMLStoryWriteDriver::SetParaStyle(const ZTWString &name) {
    ZTXMLWriter *writer = nullptr;
    if (int32_t rc = StartAttrElement("ztxp:pstyle", false, writer))
        return rc;
    if (!writer)
        return 0;
    if (int32_t rc = PutText(*writer, "name", name))
        return rc;
    return writer->EndElement();
}

// The element is closed at once and only marks where the style starts; the range ends with the
// separate element written by EndCharStyle. This lets character ranges overlap without breaking
// the nesting of the XML.
int32_t XpXMLStoryWriteDriver::BeginCharStyle(const ZTWString &name) {
    ZTXMLWriter *writer = nullptr;
    if (int32_t rc = StartAttrElement("ztxp:cstyle", true, writer))
        return rc;
    if (!writer)
        return 0;
    if (int32_t rc = PutText(*writer, "name", name))
        return rc;
    return writer->EndElement();
}

// The name must equal the part after the prefix in BeginCharStyle, since the recorded begin is
// found by it.
int32_t XpXMLStoryWriteDriver::EndCharStyle() {
    return WriteEndAttr("cstyle", true);
}

int32_t XpXMLStoryWriteDriver::BeginCharFace(int16_t face) {
    ZTXMLWriter *writer = nullptr;
    if (int32_t rc = StartAttrElement("ztxp:cface", true, writer))
        return rc;
    if (!writer)
        return 0;
    if (int32_t rc = PutNarrow(*writer, "face", FaceLetters(face)))
        return rc;
    return writer->EndElement();
}

// Writes the tab stops as children of one element, to the main writer only. A list without stops
// still writes the empty outer element, so the call leaves a trace in the XML.
int32_t XpXMLStoryWriteDriver::BeginParaTabs(const XpTabSpec &tabs) {
    if (!m_writer)
        return 0;
    if (int32_t rc = m_writer->StartElement(ZTString("ztxp:ptabr")))
        return rc;
    for (int32_t i = 0; i < tabs.GetTabCount(); ++i) {
        const XpTabAttrib &tab = tabs.GetTab(i);
        int32_t alignOn = 0;
        uint16_t first = 0;
        uint16_t second = 0;
        tab.GetAlignOnChar(alignOn);
        tab.GetLeader(first, second);
        int32_t rc = m_writer->StartElement(ZTString("ztxp:tbstp"));
        if (!rc)
            rc = PutShort(*m_writer, "tbalign", tab.GetAlignment());
        // An align code of 0 leaves the attribute out, and the reader starts from 0 when it is
        // missing.
        if (!rc && alignOn != 0) {
            ZTWString on;
            // Codes 1 and 2 are special values, and as characters they would not be allowed in XML
            // 1.0, so they travel as "\1" and "\2", which the reader turns back. Other codes are
            // written as the character itself: 46 gives ".".
            if (alignOn == 1 || alignOn == 2) {
                on.AppendChar(u'\\');
                on.AppendChar(alignOn == 1 ? u'1' : u'2');
            } else {
                on.AppendChar(static_cast<char16_t>(alignOn));
            }
            rc = PutText(*m_writer, "tbatoc", on);
        }
        // A zero half is skipped, because U+0000 cannot appear in XML. With first 0 and second 46
        // the text is ".", which the reader puts back into second.
        if (!rc && (first != 0 || second != 0)) {
            ZTWString leader;
            if (first)
                leader.AppendChar(static_cast<char16_t>(first));
            if (second)
                leader.AppendChar(static_cast<char16_t>(second));
            rc = PutText(*m_writer, "tbldr", leader);
        }
        if (!rc)
            rc = PutReal(*m_writer, "tbpos", tab.GetPosition());
        if (!rc)
            rc = m_writer->EndElement();
        if (rc)
            return rc;
    }
    return m_writer->EndElement();
}

// Writes one child element for each 64-bit id, in list order and as decimal text; an empty list
// still writes the outer element.
int32_t XpXMLStoryWriteDriver::WriteFrameIdList(const ZTKey64Arr &ids) {
    if (!m_writer)
        return 0;
    if (int32_t rc = m_writer->StartElement(ZTString("ztxp:frameidlist")))
        return rc;
    for (int32_t i = 0; i < ids.GetCount(); ++i) {
        int32_t rc = m_writer->StartElement(ZTString("ztxp:frameid"));
        if (!rc)
            rc = PutNarrow(*m_writer, "val", ZTStringFromInt64(ids.GetAt(i)));
        if (!rc)
            rc = m_writer->EndElement();
        if (rc)
            return rc;
    }
    return m_writer->EndElement();
}

// A binary object has no form in the format.
int32_t XpXMLStoryWriteDriver::InlineBinaryObject(ZTBlob &) {
    return 0;
}

// Writes the mark's type on the outer element, then its content as a child: translated when the
// mark writer handles the type, otherwise as the record's bytes in hex. The fallback keeps the
// data of marks that no translator knows.
int32_t XpXMLStoryWriteDriver::WriteMark(const char *element, IxStorageData &mark) {
    if (!m_writer)
        return 0;
    // The type is worked out once through the helper, so the attribute and the choice of
    // translator agree even for a record that is not loaded yet.
    const int32_t type = XpXMLStoryMarkType(mark);
    ZTBuffer bytes(mark.GetBuffer());
    if (int32_t rc = m_writer->StartElement(ZTString(element)))
        return rc;
    if (int32_t rc = PutLong(*m_writer, "type", type))
        return rc;
    if (m_markWriter && m_markWriter->IsHandled(type)) {
        if (int32_t rc = XpXMLObjectWriter::WriteTranslated(*m_writer, *m_markWriter, bytes, type))
            return rc;
    } else {
        if (int32_t rc = m_writer->StartElement(ZTString("ztxp:genericmark")))
            return rc;
        if (int32_t rc = m_writer->WriteAttribute(ZTString("data"), ZTXmlHexEncode(bytes), false))
            return rc;
        if (int32_t rc = m_writer->EndElement())
            return rc;
    }
    return m_writer->EndElement();
}

int32_t XpXMLStoryWriteDriver::BeginMark(IxStorageData &mark) {
    return WriteMark("ztxp:beginmark", mark);
}

int32_t XpXMLStoryWriteDriver::EndMark(IxStorageData &mark) {
    return WriteMark("ztxp:endmark", mark);
}

// Serves an end known only by its type: the element has the same name as the one from EndMark but
// no content.
int32_t XpXMLStoryWriteDriver::EndMarkOfType(int32_t type) {
    if (!m_writer)
        return 0;
    if (int32_t rc = m_writer->StartElement(ZTString("ztxp:endmark")))
        return rc;
    if (int32_t rc = PutLong(*m_writer, "type", type))
        return rc;
    return m_writer->EndElement();
}

// Shared by both ends of a hidden range, which differ only in the element name. Null data or a
// length of 0 or less leaves the data attribute out, while the opcode is written either way.
int32_t XpXMLStoryWriteDriver::WriteHidden(const char *element, int32_t opcode, const uint8_t *data, int32_t length) {
    ZTXMLWriter *writer = nullptr;
    if (int32_t rc = StartAttrElement(element, true, writer))
        return rc;
    if (!writer)
        return 0;
    if (int32_t rc = PutLong(*writer, "opcode", opcode))
        return rc;
    if (data && length > 0) {
        ZTBuffer bytes;
        if (bytes.SetData(data, length) != 0)
            return ZTErr::ALLOCERR;
        if (int32_t rc = writer->WriteAttribute(ZTString("data"), ZTXmlHexEncode(bytes), false))
            return rc;
    }
    return writer->EndElement();
}

int32_t XpXMLStoryWriteDriver::BeginHidden(int32_t opcode, const uint8_t *data, int32_t length) {
    return WriteHidden("ztxp:beginhidden", opcode, data, length);
}

int32_t XpXMLStoryWriteDriver::EndHidden(int32_t opcode, const uint8_t *data, int32_t length) {
    return WriteHidden("ztxp:endhidden", opcode, data, length);
}

// Without a main writer the caller gets a null driver with code 0, so null here means no output is
// wanted rather than a failure. The nested writer is made on the first request and handed out
// again until it is released. It stays owned by this object, so the caller must not delete it.
int32_t XpXMLStoryWriteDriver::GetTabObjDriver(IXpTabObjDriver *&driver) {
    driver = nullptr;
    if (!m_writer)
        return 0;
    if (!m_tabObj)
        m_tabObj = XpNewTabObjXMLWriter(m_writer, m_slugWriter, m_markWriter);
    if (!m_tabObj)
        return ZTErr::ALLOCERR;
    driver = m_tabObj;
    return 0;
}

// Pointers handed out earlier are invalid after this call, and the next request makes a new
// writer. A release without a prior request does nothing.
int32_t XpXMLStoryWriteDriver::ReleaseTabObjDriver() {
    delete m_tabObj;
    m_tabObj = nullptr;
    return 0;
}

// Follows the same rules as GetTabObjDriver but keeps its writer in a member of its own, so
// releasing one kind leaves the other in place.
int32_t XpXMLStoryWriteDriver::GetLayObjDriver(IXpLayObjDriver *&driver) {
    driver = nullptr;
    if (!m_writer)
        return 0;
    if (!m_layObj)
        m_layObj = XpNewLayObjXMLWriter(m_writer, m_slugWriter, m_markWriter);
    if (!m_layObj)
        return ZTErr::ALLOCERR;
    driver = m_layObj;
    return 0;
}

int32_t XpXMLStoryWriteDriver::ReleaseLayObjDriver() {
    delete m_layObj;
    // Without this reset the destructor would delete the same object again, and the next request
    // would hand out a dead pointer.
    m_layObj = nullptr;
    return 0;
}
