/*
 * Writes story operations as aic XML, either as a whole document or as a pair of fragments. With
 * one writer, BeginDocument opens the envelope, the attribute, mark and text calls fill it, and
 * EndDocument closes it. With an opening and a closing writer, ChooseWriter sends carried
 * attributes that come before the first text to the opening fragment and notes their names in
 * m_openElements; WriteEndAttr sends the matching ends that come after text to the closing one.
 * AddText sets m_textSeen, which switches between the two. Inline tables and layout objects are
 * written by nested writers created on demand.
 */
#include "interchange/aic/story/InXMLStoryWriteDriver.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXMLAttrWriter.h"
#include "base/io/xml/ZTXmlHex.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageXMLAttrWriter.h"
#include "ix/objects/IxHexNumbers.h"

namespace {

ZTString HexReal(double value) {
    ZTString text;
    DoubleToHex(text, value);
    return text;
}

// Attribute values keep tab, line feed and carriage return as references, so that a leader or a
// name comes back with them; characters XML cannot carry become "?".
ZTWString AttributeText(const ZTWString &value) {
    ZTWString out;
    for (int32_t i = 0; i < value.GetLength(); ++i) {
        const char16_t unit = value.GetAt(i);
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        if (unit == u'\t')
            out.Append(u"&#9;");
        else if (unit == u'\n')
            out.Append(u"&#10;");
        else if (unit == u'\r')
            out.Append(u"&#13;");
        else if (unit == 0xFFFE || unit == 0xFFFF)
            out.AppendChar(u'?');
        else if (high) {
            // A valid pair is copied whole and i moves past its second half; otherwise the next
            // round would see that half alone and turn it into "?". For example D83D DE00 stays as
            // it is, while D83D followed by "a" becomes "?a".
            const char16_t next = value.GetAt(i + 1);
            if (next >= 0xDC00 && next < 0xE000) {
                out.AppendChar(unit);
                out.AppendChar(next);
                ++i;
            } else {
                out.AppendChar(u'?');
            }
        } else if (low)
            out.AppendChar(u'?');
        else {
            ZTWString one(&unit, 1);
            out.Append(ZTXmlEscapeWString(one));
        }
    }
    return out;
}

// AttributeText has already escaped the value here, whereas AddValue hands over its text as it is,
// with the flag set.
int32_t AddWide(ZTXMLWriter &writer, const char *name, const ZTWString &value) {
    return writer.WriteAttribute(ZTString(name), AttributeText(value), false);
}

int32_t AddValue(ZTXMLWriter &writer, const char *name, const ZTString &value) {
    return writer.WriteAttributeA(ZTString(name), value, true, 0);
}

} // namespace

InXMLStoryWriteDriver::InXMLStoryWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                             IxStorageXMLAttrWriter *markConverter)
    : m_documentName(u"IxStory"), m_writer(writer), m_slugConverter(slugConverter), m_markConverter(markConverter) {}

// The two-writer mode has no main writer. Whatever ChooseWriter or WriteEndAttr does not direct to
// one of the two fragments has a null target and is dropped with result 0.
InXMLStoryWriteDriver::InXMLStoryWriteDriver(ZTXMLWriter *openingWriter, ZTXMLWriter *closingWriter)
    : m_documentName(u"IxStory"), m_openingWriter(openingWriter), m_closingWriter(closingWriter) {}

// The nested writers are owned here and are deleted even if the caller never released them. The
// XML writers and the converters belong to the caller.
InXMLStoryWriteDriver::~InXMLStoryWriteDriver() {
    delete m_tableWriter;
    delete m_layObjWriter;
}

ZTWString InXMLStoryWriteDriver::AttributeValue(const ZTWString &value) {
    return AttributeText(value);
}

ZTWString InXMLStoryWriteDriver::NamespaceText(const ZTWString &text) {
    return text.IsEmpty() ? ZTWString(InXMLNamespace) : text;
}

// Shortens the "%e" form. 1.0 starts as "1.000000e+00", shrinks to "1.0e+00", then "1.0e+", then
// "1.0" and ends as "1". 12.0 ends as "1.20e+1", because one zero before the exponent is kept. The
// patterns look for "e+", so a negative exponent stays in full: 0.5 is "5.000000e-01".
ZTString InXMLStoryWriteDriver::RealText(double value) {
    ZTString text;
    text.Format("%e", value);
    for (uint16_t at; (at = text.Find("00e+")) != 0xFFFF;)
        text.Delete(at, 1);
    // Each round removes one zero after the plus sign, so an exponent of "+00" is emptied
    // completely and leaves the bare "e+" that the next step looks for.
    for (uint16_t at; (at = text.Find("+0")) != 0xFFFF;)
        text.Delete(static_cast<uint16_t>(at + 1), 1);
    auto endsWith = [&text](const char *tail) {
        const uint16_t n = static_cast<uint16_t>(std::strlen(tail));
        return text.GetLength() >= n && std::strcmp(text.GetText() + text.GetLength() - n, tail) == 0;
    };
    // This has to come before the ".0" test: only when the empty exponent is gone can ".0" be the
    // end of the text.
    if (endsWith("e+"))
        text.Delete(static_cast<uint16_t>(text.GetLength() - 2), 2);
    if (endsWith(".0"))
        text.Delete(static_cast<uint16_t>(text.GetLength() - 2), 2);
    return text;
}

// Picks the writer for an attribute element. The opening writer is used only for a carried
// attribute (carry above 0) before the first text, and the element's name is then recorded so that
// WriteEndAttr can pair an end with it. In all other cases the result is m_writer, which may be
// null: callers must take a null target with result 0 as "write nothing".
int32_t InXMLStoryWriteDriver::ChooseWriter(const char *element, int32_t carry, ZTXMLWriter *&target) {
    target = m_writer;
    if (m_openingWriter && carry > 0 && !m_textSeen) {
        const ZTString name(element);
        if (m_openElements.AddItem(&name) != 0)
            return ZTErr::ALLOCERR;
        target = m_openingWriter;
    }
    return 0;
}

// Writes an empty element with a single attribute. The real, integer and short variants only
// format their value and come through here, so they share its choice of writer and its handling of
// errors.
int32_t InXMLStoryWriteDriver::WriteValueElement(const char *element, const char *attribute, const ZTString &text,
                                                 int32_t carry) {
    ZTXMLWriter *target = nullptr;
    int32_t r = ChooseWriter(element, carry, target);
    if (r || !target)
        return r;
    r = target->StartElement(ZTString(element));
    if (r)
        return r;
    ZTDiscard(AddValue(*target, attribute, text),
              "a failed attribute is not reported; the element's own result stands");
    return target->EndElement();
}

int32_t InXMLStoryWriteDriver::WriteRealElement(const char *element, const char *attribute, double value,
                                                int32_t carry) {
    // Plain reals travel as the decimal text of RealText, with at most six decimals in the
    // mantissa. Tints, colour values and the positions of gradient and tab stops go through
    // HexReal instead.
    return WriteValueElement(element, attribute, RealText(value), carry);
}

int32_t InXMLStoryWriteDriver::WriteIntElement(const char *element, const char *attribute, int32_t value,
                                               int32_t carry) {
    return WriteValueElement(element, attribute, ZTStringFromInt(value), carry);
}

int32_t InXMLStoryWriteDriver::WriteShortElement(const char *element, const char *attribute, uint32_t value,
                                                 int32_t carry) {
    // Only the low 16 bits count, and they are read as signed: 0xFFFF is written as -1 and 40000
    // as -25536.
    return WriteValueElement(element, attribute, ZTStringFromInt(static_cast<int16_t>(value & 0xFFFF)), carry);
}

int32_t InXMLStoryWriteDriver::WriteTextElement(const char *element, const char *attribute, const ZTWString &text,
                                                int32_t carry) {
    ZTXMLWriter *target = nullptr;
    int32_t r = ChooseWriter(element, carry, target);
    if (r || !target)
        return r;
    r = target->StartElement(ZTString(element));
    if (r)
        return r;
    ZTDiscard(AddWide(*target, attribute, text), "a failed attribute is not reported; the element's own result stands");
    return target->EndElement();
}

int32_t InXMLStoryWriteDriver::WriteFontElement(const ZTWString &font, const ZTWString *face) {
    ZTXMLWriter *target = nullptr;
    int32_t r = ChooseWriter("aic:cfont", 1, target);
    if (r || !target)
        return r;
    r = target->StartElement(ZTString("aic:cfont"));
    if (r)
        return r;
    ZTDiscard(AddWide(*target, "fontname", font),
              "a failed attribute is not reported; the element's own result stands");
    // The face is optional: a null or an empty one leaves the attribute out altogether instead of
    // writing an empty value.
    if (face && !face->IsEmpty())
        ZTDiscard(AddWide(*target, "face", *face),
                  "a failed attribute is not reported; the element's own result stands");
    return target->EndElement();
}

int32_t InXMLStoryWriteDriver::WriteFaceElement(const ZTWString &face, int32_t flag, int32_t axes) {
    ZTXMLWriter *target = nullptr;
    int32_t r = ChooseWriter("aic:cface", 1, target);
    if (r || !target)
        return r;
    r = target->StartElement(ZTString("aic:cface"));
    if (r)
        return r;
    ZTDiscard(AddWide(*target, "fontname", face),
              "a failed attribute is not reported; the element's own result stands");
    // The value is the inverse of the flag: a nonzero flag writes "0" and a zero flag writes "1".
    ZTDiscard(AddValue(*target, "iaxis", ZTString(flag ? "0" : "1")),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(AddValue(*target, "naxe", ZTStringFromInt(axes)),
              "a failed attribute is not reported; the element's own result stands");
    return target->EndElement();
}

int32_t InXMLStoryWriteDriver::WriteSpecGlyphElement(int32_t id, const ZTWString &name) {
    ZTXMLWriter *target = nullptr;
    int32_t r = ChooseWriter("aic:cspecg", 1, target);
    if (r || !target)
        return r;
    r = target->StartElement(ZTString("aic:cspecg"));
    if (r)
        return r;
    ZTDiscard(AddValue(*target, "id", ZTStringFromInt(id)),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(AddWide(*target, "name", name), "a failed attribute is not reported; the element's own result stands");
    return target->EndElement();
}

// Ends an attribute by name. In the two-writer mode an end reaches the closing fragment only if it
// is carried, comes after text and matches a recorded opening. Any other end keeps the null main
// writer as its target and is skipped, so the closing fragment holds no end without a start.
int32_t InXMLStoryWriteDriver::WriteEndAttr(const char *endName, int32_t carry) {
    ZTXMLWriter *target = m_writer;
    if (m_closingWriter && carry > 0 && m_textSeen) {
        // The caller gives the name without its prefix, while ChooseWriter recorded the full
        // element name: "cfont" has to become "aic:cfont" to be found.
        ZTString name("aic:");
        name.Append(endName);
        const int32_t at = m_openElements.Find(name);
        if (at >= 0) {
            // The entry is used up by its end. An attribute opened twice has two entries and can
            // be ended twice, but a third end finds nothing.
            m_openElements.RemoveAt(at);
            target = m_closingWriter;
        }
    }
    if (!target)
        return 0;
    int32_t r = target->StartElement(ZTString("aic:endattr"));
    if (r)
        return r;
    ZTDiscard(AddValue(*target, "val", ZTString(endName)),
              "a failed attribute is not reported; the element's own result stands");
    return target->EndElement();
}

int32_t InXMLStoryWriteDriver::WriteTintElement(const char *element, const ZTWString &name, double tint,
                                                int32_t carry) {
    ZTXMLWriter *target = nullptr;
    const int32_t r = ChooseWriter(element, carry, target);
    if (r || !target)
        return r;
    // A story leaves "no tint" unsaid.
    return WriteTintValue(*target, element, name, tint, tint != -1.0);
}

// Tables and page items say every tint, "no tint" (-1.0) too.
int32_t InXMLStoryWriteDriver::WriteStatedTintElement(const char *element, const ZTWString &name, double tint) {
    return m_writer ? WriteTintValue(*m_writer, element, name, tint, true) : 0;
}

// Nests "aic:tint" inside the attribute element, which is why two elements are closed at the end.
// The withTint argument alone decides whether a tint is written; the value -1.0 has no special
// meaning here.
int32_t InXMLStoryWriteDriver::WriteTintValue(ZTXMLWriter &writer, const char *element, const ZTWString &name,
                                              double tint, bool withTint) {
    int32_t r = writer.StartElement(ZTString(element));
    if (r || (r = writer.StartElement(ZTString("aic:tint"))) != 0)
        return r;
    ZTDiscard(AddWide(writer, "name", name), "a failed attribute is not reported; the element's own result stands");
    if (withTint)
        ZTDiscard(AddValue(writer, "tint", HexReal(tint)),
                  "a failed attribute is not reported; the element's own result stands");
    if ((r = writer.EndElement()) != 0)
        return r;
    return writer.EndElement();
}

// Writes one "aic:color" element. The name is null for the colours of gradient stops, which are
// then written without a name.
int32_t InXMLStoryWriteDriver::WriteColorValue(ZTXMLWriter &writer, const ZTWString *name, const InColorData &color) {
    static const char *const spaces[] = {"rgb", "cmyk", "lab", "sep", "devn"};
    int32_t r = writer.StartElement(ZTString("aic:color"));
    if (r)
        return r;
    if (name)
        ZTDiscard(AddWide(writer, "name", *name),
                  "a failed attribute is not reported; the element's own result stands");
    const int32_t space = color.GetColorSpace();
    // Colour spaces 5 to 9 index the table after 5 is subtracted, so 6 gives "cmyk" and 9 gives
    // "devn". A number outside that range leaves the attribute out, which also keeps the index
    // within the five entries.
    if (space >= 5 && space <= 9)
        ZTDiscard(AddValue(writer, "cspace", ZTString(spaces[space - 5])),
                  "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(AddValue(writer, "type", ZTString("process")),
              "a failed attribute is not reported; the element's own result stands");
    if (color.GetValueCount() > 0) {
        ZTString vals;
        for (int32_t i = 0; i < color.GetValueCount(); ++i) {
            // The comma goes in front of every value but the first, so three values give two
            // commas and none at the end.
            if (i)
                vals.AppendChar(',');
            vals.Append(HexReal(color.GetValue(i)));
        }
        ZTDiscard(AddValue(writer, "vals", vals),
                  "a failed attribute is not reported; the element's own result stands");
    }
    return writer.EndElement();
}

// A carried colour or gradient goes into the opening fragment as a reference by name only.
int32_t InXMLStoryWriteDriver::WriteColorElement(const char *element, const ZTWString &name, const InColorData &color,
                                                 int32_t carry) {
    ZTXMLWriter *target = nullptr;
    int32_t r = ChooseWriter(element, carry, target);
    if (r || !target)
        return r;
    // The target differs from m_writer only when ChooseWriter picked the opening writer. The
    // colour values are not written in that case.
    if (target != m_writer)
        return WriteTintReference(*target, element, name);
    if ((r = target->StartElement(ZTString(element))) != 0 || (r = WriteColorValue(*target, &name, color)) != 0)
        return r;
    return target->EndElement();
}

int32_t InXMLStoryWriteDriver::WriteGradientElement(const char *element, const ZTWString &name,
                                                    const InGradientData &gradient, int32_t carry) {
    ZTXMLWriter *target = nullptr;
    int32_t r = ChooseWriter(element, carry, target);
    if (r || !target)
        return r;
    // This comes before the check of the stops because a reference carries no stops and needs only
    // the name.
    if (target != m_writer)
        return WriteTintReference(*target, element, name);
    // Every stop needs its colour: a value short of colours is refused before anything is
    // written, rather than read past the list.
    if (gradient.GetColors().GetCount() < gradient.GetLocations().GetCount())
        return ZTErr::DAT_INVAL;
    if ((r = target->StartElement(ZTString(element))) != 0 || (r = target->StartElement(ZTString("aic:gradient"))) != 0)
        return r;
    ZTDiscard(AddWide(*target, "name", name), "a failed attribute is not reported; the element's own result stands");
    // Type 1 is written as "lin" and type 2 as "rad"; for any other type the attribute is left
    // out.
    if (gradient.GetGradientType() == 1 || gradient.GetGradientType() == 2)
        ZTDiscard(AddValue(*target, "type", ZTString(gradient.GetGradientType() == 1 ? "lin" : "rad")),
                  "a failed attribute is not reported; the element's own result stands");
    const int32_t stops = gradient.GetLocations().GetCount();
    for (int32_t i = 0; i < stops && r == 0; ++i) {
        if ((r = target->StartElement(ZTString("aic:stp"))) != 0)
            break;
        ZTDiscard(AddValue(*target, "loc", HexReal(gradient.GetLocations().GetAt(i))),
                  "a failed attribute is not reported; the element's own result stands");
        if ((r = WriteColorValue(*target, nullptr, *gradient.GetColors().GetAt(i))) != 0 ||
            (r = target->EndElement()) != 0)
            break;
        // A midpoint follows its stop as a sibling and may be missing. Three stops with two
        // midpoints give stp, mid, stp, mid, stp. Midpoints beyond the number of stops are not
        // written.
        if (i < gradient.GetMidpoints().GetCount()) {
            if ((r = target->StartElement(ZTString("aic:mid"))) != 0)
                break;
            ZTDiscard(AddValue(*target, "loc", HexReal(gradient.GetMidpoints().GetAt(i))),
                      "a failed attribute is not reported; the element's own result stands");
            r = target->EndElement();
        }
    }
    // A failed stop ends the sequence; the gradient and the attribute element are still closed,
    // and the stop's failure is what the caller hears.
    const int32_t gradientClosed = target->EndElement();
    const int32_t elementClosed = target->EndElement();
    // The earliest failure wins: first the one from the stops, then that of closing the gradient,
    // then that of closing the attribute element.
    return r ? r : gradientClosed ? gradientClosed : elementClosed;
}

int32_t InXMLStoryWriteDriver::WriteTintReference(ZTXMLWriter &writer, const char *element, const ZTWString &name) {
    // The -1.0 only fills the parameter; with withTint false it is not written.
    return WriteTintValue(writer, element, name, -1.0, false);
}

// Tab stops go to the main writer only, so they are not carried into the fragments of the
// two-writer mode. An empty list writes no element at all.
int32_t InXMLStoryWriteDriver::WriteTabStops(const char *element, const InTabStopArr &tabs) {
    if (!m_writer || tabs.GetCount() == 0)
        return 0;
    int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    for (int32_t i = 0; i < tabs.GetCount() && r == 0; ++i) {
        const InTabStop &tab = *tabs.GetAt(i);
        if ((r = m_writer->StartElement(ZTString("aic:tbstp"))) != 0)
            break;
        ZTDiscard(AddValue(*m_writer, "tbalign", ZTStringFromInt(tab.alignment)),
                  "a failed attribute is not reported; the element's own result stands");
        ZTDiscard(AddValue(*m_writer, "tbatoc", ZTStringFromInt(tab.alignOnChar)),
                  "a failed attribute is not reported; the element's own result stands");
        ZTDiscard(AddValue(*m_writer, "tbidef", ZTStringFromInt(tab.tbidef)),
                  "a failed attribute is not reported; the element's own result stands");
        ZTDiscard(AddWide(*m_writer, "tbldr", tab.leader),
                  "a failed attribute is not reported; the element's own result stands");
        // The count is taken from the leader itself, not from its escaped text: a leader of one
        // tab is written as "&#9;" but counted as 1.
        ZTDiscard(AddValue(*m_writer, "tbnldr", ZTStringFromInt(tab.leader.GetLength())),
                  "a failed attribute is not reported; the element's own result stands");
        ZTDiscard(AddValue(*m_writer, "tbpos", HexReal(tab.position)),
                  "a failed attribute is not reported; the element's own result stands");
        r = m_writer->EndElement();
    }
    // The list is closed whatever happened to its stops; a failed stop is what the caller hears.
    const int32_t closed = m_writer->EndElement();
    return r ? r : closed;
}

// Opens the envelope and leaves two elements open, "aic:document" and inside it "aic:story".
// EndDocument closes both, so it must be called with a matching flag: with flag 0 neither call
// writes anything, and the content stands without an envelope.
int32_t InXMLStoryWriteDriver::BeginDocument(int32_t flag) {
    if (!flag || !m_writer)
        return 0;
    // The declaration ends with its line feed.
    int32_t r = m_writer->WriteDeclaration(ZTString("1.0"));
    if (r)
        return r;
    if ((r = m_writer->StartElement(ZTString("aic:document"))) != 0)
        return r;
    ZTDiscard(AddWide(*m_writer, "name", m_documentName),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(AddValue(*m_writer, "ver", ZTString("3.0")),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(AddValue(*m_writer, "page", ZTString("0")),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(AddWide(*m_writer, "xmlns:aic", NamespaceText(m_namespace)),
              "a failed attribute is not reported; the element's own result stands");
    // The attributes of the document element have to be written before this call, because an
    // attribute belongs to the start tag that is still open.
    if ((r = m_writer->StartElement(ZTString("aic:story"))) != 0)
        return r;
    // In XML this attribute declares white space in the content significant, and for a story it is
    // part of the text.
    ZTDiscard(AddValue(*m_writer, "xml:space", ZTString("preserve")),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(AddValue(*m_writer, "track", ZTString("0")),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(AddValue(*m_writer, "dFont", ZTString("Times New Roman")),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(AddValue(*m_writer, "optalign", ZTString("0")),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(AddValue(*m_writer, "optsize", ZTString("40280000 0")),
              "a failed attribute is not reported; the element's own result stands");
    return 0;
}

int32_t InXMLStoryWriteDriver::EndDocument(int32_t flag) {
    if (!flag || !m_writer)
        return 0;
    // The story is closed first and the document second, the reverse of the order in
    // BeginDocument. The writer is closed only when both succeed.
    int32_t r = m_writer->EndElement();
    if (r)
        return r;
    // A flush that fails leaves the document short on its target: that is the walk's result.
    r = m_writer->EndElement();
    return r == 0 ? m_writer->Close() : r;
}

// Flushes the plain text collected so far. An empty run leaves result as it was, so the result of
// an instruction written just before is kept. The run is emptied after writing, or its text would
// be written again by the next flush.
int32_t InXMLStoryWriteDriver::WriteRun(ZTWString &run, int32_t &result) {
    if (!run.IsEmpty()) {
        result = m_writer->WriteText(ZTXmlEscapeWString(run), false);
        run.Empty();
    }
    return result;
}

int32_t InXMLStoryWriteDriver::AddText(const ZTWString &text) {
    // This is set before the test of the writer because the two-writer mode writes no text but
    // still has to know that text has passed: from here on ChooseWriter stops using the opening
    // writer and WriteEndAttr may use the closing one. An empty text does not count.
    if (!m_textSeen && !text.IsEmpty())
        m_textSeen = 1;
    if (!m_writer)
        return 0;
    int32_t result = 0;
    ZTWString run;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        switch (unit) {
        // XML 1.0 does not allow these control characters, not even as references. Each becomes an
        // "ACE" instruction with its decimal number, so 0x12 is written as 18, and
        // InXMLStory::ProcessingInstruction turns it back into the character.
        case 0x03:
        case 0x07:
        case 0x08:
        case 0x12:
        case 0x13:
            // The pending text has to go out first to keep the order: "ab", 0x07, "cd" gives the
            // text "ab", the instruction 7 and the text "cd".
            WriteRun(run, result);
            result = m_writer->WriteProcessingInstruction(ZTString("ACE"), ZTStringFromInt(unit), 0);
            break;
        // An XML parser turns a literal carriage return into a line feed, which would make the two
        // breaks look alike. They are written as U+2028 and U+2029 instead, and
        // InXMLStory::Characters maps them back.
        case u'\n':
            run.AppendChar(0x2028);
            break;
        case u'\r':
            run.AppendChar(0x2029);
            break;
        default:
            // Characters XML cannot carry would make the whole text unreadable.
            if (unit == 0xFFFE || unit == 0xFFFF) {
                run.AppendChar(u'?');
            } else if (unit >= 0xD800 && unit < 0xDC00) {
                const char16_t next = text.GetAt(i + 1);
                // Only a complete surrogate pair is kept, and i then skips its second half. A high
                // half without its partner becomes "?", and so does a low half met on its own
                // further down.
                if (next >= 0xDC00 && next < 0xE000) {
                    run.AppendChar(unit);
                    run.AppendChar(next);
                    ++i;
                } else {
                    run.AppendChar(u'?');
                }
            } else if (unit >= 0xDC00 && unit < 0xE000) {
                run.AppendChar(u'?');
            } else {
                run.AppendChar(unit);
            }
        }
    }
    // Writes what follows the last instruction, or the whole text if there was none.
    WriteRun(run, result);
    return result;
}

// An empty list still writes an empty "aic:frameidlist" element. Unlike the attributes whose
// results are discarded, a failed "id" ends the loop and is reported.
int32_t InXMLStoryWriteDriver::SetFrameidlist(const ZTKeyArr &ids) {
    if (!m_writer)
        return 0;
    int32_t r = m_writer->StartElement(ZTString("aic:frameidlist"));
    if (r)
        return r;
    for (int32_t i = 0; i < ids.GetCount(); ++i) {
        if ((r = m_writer->StartElement(ZTString("aic:frameid"))) != 0)
            break;
        if ((r = AddValue(*m_writer, "id", ZTStringFromInt(ids.GetAt(i)))) != 0)
            break;
        if ((r = m_writer->EndElement()) != 0)
            break;
    }
    const int32_t closed = m_writer->EndElement();
    return r ? r : closed;
}

// Writes a mark in one of two forms. If the converter handles the type, the record is spread over
// attributes; otherwise the whole buffer goes out as hex in "data".
int32_t InXMLStoryWriteDriver::WriteMarkElement(const char *element, const IxStorageData &mark) {
    if (!m_writer)
        return 0;
    // A record read back from aic text has type 0 until it is loaded; its stored bytes begin
    // with the real type, which is what travels.
    int32_t type = mark.GetType();
    if (type == 0)
        type = IxStorageReader(&mark.GetBuffer()).GetType();
    int32_t r = m_writer->StartElement(ZTString(element));
    if (r)
        return r;
    if (m_markConverter && m_markConverter->IsHandled(type)) {
        ZTDiscard(AddValue(*m_writer, "type", ZTStringFromInt(type)),
                  "a failed attribute is not reported; the converter's result stands");
        ZTXMLAttrWriter attributes(m_writer);
        IxStorageReader source(&mark.GetBuffer());
        if ((r = m_markConverter->WriteAttributes(source, type, attributes)) != 0)
            return r;
    } else {
        const ZTWString data = ZTXmlHexEncode(mark.GetBuffer());
        // In the hex form "type" and "data" are the entire record, so a failure of either is
        // returned instead of discarded.
        if ((r = AddValue(*m_writer, "type", ZTStringFromInt(type))) != 0)
            return r;
        if ((r = AddWide(*m_writer, "data", data)) != 0)
            return r;
    }
    return m_writer->EndElement();
}

int32_t InXMLStoryWriteDriver::BeginMark(const IxStorageData &mark) {
    return WriteMarkElement("aic:beginmark", mark);
}

int32_t InXMLStoryWriteDriver::EndMark(const IxStorageData &mark) {
    return WriteMarkElement("aic:endmark", mark);
}

// Ends a mark by its type alone: there is no record, so the element has neither "data" nor
// converter attributes.
int32_t InXMLStoryWriteDriver::EndMark(int32_t type) {
    if (!m_writer)
        return 0;
    int32_t r = m_writer->StartElement(ZTString("aic:endmark"));
    if (r)
        return r;
    ZTDiscard(AddValue(*m_writer, "type", ZTStringFromInt(type)),
              "a failed attribute is not reported; the element's own result stands");
    return m_writer->EndElement();
}

// An inline table is written in place by a table writer on the same XML writer. In the two-writer
// mode the out argument is left as the caller set it (null), without a maker it is set to null:
// either way the caller skips the table.
int32_t InXMLStoryWriteDriver::GetTableDriver(IInTableDriver *&driver) {
    if (!m_writer)
        return 0;
    driver = nullptr;
    if (!m_tableWriterMaker)
        return 0;
    // The table writer is created on the first request and handed out again until
    // ReleaseTableDriver is called. If the maker returns null, the caller gets a null driver
    // together with the allocation error.
    if (!m_tableWriter)
        m_tableWriter = m_tableWriterMaker(m_writer, m_slugConverter, m_markConverter, m_layObjWriterMaker);
    driver = m_tableWriter;
    return m_tableWriter ? 0 : ZTErr::ALLOCERR;
}

int32_t InXMLStoryWriteDriver::ReleaseTableDriver() {
    // This ends the life of the driver that GetTableDriver handed out, so the caller must not use
    // it afterwards. Setting the pointer to null makes the next request create a fresh writer and
    // keeps the destructor from deleting this one again. A release without a driver does nothing.
    delete m_tableWriter;
    m_tableWriter = nullptr;
    return 0;
}

// An anchored layout object is written in place by a layout-object writer on the same XML
// writer; the out argument is treated as by GetTableDriver.
int32_t InXMLStoryWriteDriver::GetLayObjDriver(IInLayObjDriver *&driver) {
    if (!m_writer)
        return 0;
    driver = nullptr;
    if (!m_layObjWriterMaker)
        return 0;
    // As with tables, one writer is kept and reused until it is released. It is separate from the
    // table writer, so both can exist at the same time.
    if (!m_layObjWriter)
        m_layObjWriter = m_layObjWriterMaker(m_writer, m_slugConverter, m_markConverter);
    driver = m_layObjWriter;
    return m_layObjWriter ? 0 : ZTErr::ALLOCERR;
}

int32_t InXMLStoryWriteDriver::ReleaseLayObjDriver() {
    // The pointer handed out by GetLayObjDriver is invalid from here on, and a later request
    // creates a new writer.
    delete m_layObjWriter;
    m_layObjWriter = nullptr;
    return 0;
}
