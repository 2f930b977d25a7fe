/*
 * Splits one line of a story into the parts of a TDTxtRow3 by letting the inherited writer produce
 * aic text and then deciding where that text belongs. Styles are loaded first; each line then
 * needs StartRow, BeginDocument, the story calls and EndDocument, in that order. Flush moves
 * pending output to the text Collector picks from the current state, so pending output is flushed
 * before that state changes. Paragraph attributes bypass the collector through ParagraphElement. A
 * taken placeholder opens an element at its first text, and the element stays open for the
 * separator text behind it.
 */
#include "tables/tabtext/_TabTxtReaderDrvIn.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/values/records/PlhMark.h"
#include "interchange/aic/text/AicFragments.h"
#include "ix/core/IxStorageReader.h"
#include "ix/storage/IxStorageData.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/TDTxtRow3.h"
#include "tables/tabtext/ITabTxtSource.h"
#include "tables/tabtext/IVeskIxTabPlhHandler.h"

#include <cstring>
#include <utility>

namespace tab_txt_reader_drv_in {

// Marks of other types are dropped at both ends, so no unpaired begin or end is written. A table
// mark counts only when it ends.
constexpr int32_t kPlaceholderMark = 2;
constexpr int32_t kTableMark = 4;
constexpr int32_t kStrikeMark = 5;

// A mark read back from aic text has type 0 until loaded; its bytes begin with the real type.
int32_t MarkType(const IxStorageData &mark) {
    const int32_t type = mark.GetType();
    return type != 0 ? type : IxStorageReader(&mark.GetBuffer()).GetType();
}

} // namespace tab_txt_reader_drv_in

_TabTxtReaderDrvIn::_TabTxtReaderDrvIn(ZTXMLWriter *writer, ZTXmlWStringOutput *output, IVeskIxTabPlhHandler *handler)
    : InXMLStoryWriteDriver(writer), m_xml(writer), m_output(output), m_handler(handler) {}

_TabTxtReaderDrvIn::~_TabTxtReaderDrvIn() = default;

// Must run before lines are read, because SetPstyle searches this list by name. Clearing it first
// keeps the styles of an earlier document from matching.
int32_t _TabTxtReaderDrvIn::LoadStyles(ITabTxtSource &source, const IxUIDRef &document, int32_t textOnly) {
    m_textOnly = textOnly;
    m_styles.clear();
    return source.GetParagraphStyles(document, m_styles);
}

void _TabTxtReaderDrvIn::SetStyles(TabTxtParaStyleList styles, int32_t textOnly) {
    m_textOnly = textOnly;
    m_styles = std::move(styles);
}

// Call this before BeginDocument, which leaves m_row and m_position alone but also resets the
// rulers, m_afterLineEnd and m_tableMarkEnded. EndDocument drops the row, so each line needs its
// own call.
int32_t _TabTxtReaderDrvIn::StartRow(int32_t start, TDTxtRow3 *row) {
    m_position = start;
    m_row = row;
    m_collecting = 1;
    m_placeholderTaken = 0;
    m_placeholderOpen = 0;
    m_inElement = 0;
    m_tabIndex = 0;
    m_styleName.Empty();
    m_directStops = 0;
    return 0;
}

void _TabTxtReaderDrvIn::Take(ZTWString &text) {
    // An empty text closes a start tag still waiting for its attributes.
    ZTDiscard(m_xml->WriteText(ZTWString(), false),
              "an empty text only closes a waiting start tag; the text taken next shows any failure");
    m_output->GetText(text, true);
}

// Picks the target from the state at the moment of the call: an open element wins, then the row's
// text after or before the line end. Without a row the discard string is emptied and returned, so
// callers can append without a null check.
ZTWString &_TabTxtReaderDrvIn::Collector() {
    if (m_inElement)
        return m_element.SepText;
    if (!m_row) {
        m_discard.Empty();
        return m_discard;
    }
    return m_afterLineEnd ? m_row->TrailingText : m_row->Prefix;
}

void _TabTxtReaderDrvIn::Flush() {
    ZTWString text;
    Take(text);
    if (!text.IsEmpty())
        Collector() += text;
}

// Flushes while m_inElement is still set, so the last separator text reaches this element and not
// the row. Without an open element it only flushes, which makes it harmless to call twice.
int32_t _TabTxtReaderDrvIn::EndElement() {
    Flush();
    int32_t rc = 0;
    if (m_inElement && m_row)
        rc = m_row->AddElement(m_element);
    m_inElement = 0;
    return rc;
}

// Needs m_markData from the preceding BeginMark, and must run before m_position moves past the
// placeholder's text. With a line starting at 100 and two characters in front, the element's
// Position is 102.
int32_t _TabTxtReaderDrvIn::StartElement() {
    if (!m_collecting)
        return 0;
    m_inElement = 1;
    m_element.Clear();
    m_element.Position = m_position;
    // The tabs counted so far in the line: 2 when two tabs came before. In text-only mode tabs are
    // not counted here and this stays 0.
    m_element.TabColumn = m_tabIndex;
    m_element.Mark.GetBuffer() = m_markData;
    return m_element.Mark.Read();
}

// Pairs the next tab with the stop of the same index and files it under the open element, the
// row's trailing stops or its leading stops.
void _TabTxtReaderDrvIn::AddTabStop() {
    if (!m_textOnly && m_collecting && m_row && m_tabIndex < m_ruler.GetCount()) {
        const IxTextTabulator &stop = m_ruler[m_tabIndex];
        // The lists only grow here; a stop that cannot be kept is lost, not the line.
        if (m_inElement)
            ZTDiscard(m_element.SepTabs.Add(stop), "a stop that cannot be kept is lost, not the line");
        else if (m_row->GetFieldCount() > 0)
            ZTDiscard(m_row->TrailingTabs.Add(stop), "a stop that cannot be kept is lost, not the line");
        else
            ZTDiscard(m_row->LeadingTabs.Add(stop), "a stop that cannot be kept is lost, not the line");
    }
    // Advances even when no stop was stored, so later tabs keep their own stops. The loop in
    // EndDocument also relies on this to finish.
    ++m_tabIndex;
}

// Counts the text into m_position even when it is not recorded, so positions stay story indexes.
// An empty text returns early and leaves a waiting placeholder or table mark pending.
int32_t _TabTxtReaderDrvIn::WriteText(const ZTWString &text) {
    if (text.IsEmpty())
        return 0;
    Flush();
    // The first text inside a taken placeholder closes the previous element and opens the new one.
    // A placeholder without text therefore adds no element.
    if (m_placeholderTaken) {
        m_placeholderOpen = 1;
        if (int32_t rc = EndElement())
            return rc;
        if (int32_t rc = StartElement())
            return rc;
        m_placeholderTaken = 0;
    }
    m_position += text.GetLength();
    // The first text behind the table closes the open element and ends collecting for the rest of
    // the line.
    if (m_tableMarkEnded) {
        if (int32_t rc = EndElement())
            return rc;
        m_collecting = 0;
        m_tableMarkEnded = 0;
        m_afterLineEnd = 1;
    }
    // A taken placeholder's own text, and text after the table, are not recorded.
    if (m_placeholderOpen || !m_collecting)
        return 0;
    if (int32_t rc = InXMLStoryWriteDriver::AddText(text))
        return rc;
    Flush();
    return 0;
}

int32_t _TabTxtReaderDrvIn::BeginDocument(int32_t) {
    m_tableMarkEnded = 0;
    m_collecting = 1;
    m_placeholderTaken = 0;
    m_placeholderOpen = 0;
    m_inElement = 0;
    m_afterLineEnd = 0;
    m_tabIndex = 0;
    m_styleName.Empty();
    // Each line is read on its own: no stops carry over from the line before.
    m_directStops = 0;
    m_ruler.SetSize(0);
    m_styleRuler.SetSize(0);
    return 0;
}

// Closes the last element first, for lines that have no line-end character. With m_inElement then
// 0, the leftover stops go to the row: trailing if it has fields, else leading.
int32_t _TabTxtReaderDrvIn::EndDocument(int32_t) {
    if (m_row) {
        if (int32_t rc = EndElement())
            return rc;
        // The stops no tab of the line used.
        while (m_tabIndex < m_ruler.GetCount())
            AddTabStop();
    }
    m_row = nullptr;
    m_tabIndex = 0;
    return 0;
}

// Gathers characters into runs and passes each run to WriteText whole. Take "A", a tab, "B" and a
// line end, starting at 100 in a row without fields: the run moves m_position to 103, the line end
// to 104, and LeadingTabCount becomes 1.
int32_t _TabTxtReaderDrvIn::AddText(const ZTWString &text) {
    ZTWString pending;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        // Inside a taken placeholder's text nothing ends the line.
        if (!m_placeholderTaken && !m_placeholderOpen && TabTxt::IsLineEndChar(c)) {
            if (int32_t rc = WriteText(pending))
                return rc;
            pending.Empty();
            if (m_row)
                m_row->LineEndChar = c;
            // Runs before m_afterLineEnd is set, so text from before the line end cannot land in
            // TrailingText.
            if (int32_t rc = EndElement())
                return rc;
            ++m_position;
            m_afterLineEnd = 1;
            continue;
        }
        pending.AppendChar(c);
        if (c == u'\t') {
            if (!m_textOnly)
                AddTabStop();
            // The counts are kept in text-only mode too, unlike the stops.
            if (m_inElement)
                ++m_element.SepTabCount;
            else if (m_row && m_row->GetFieldCount() == 0)
                ++m_row->LeadingTabCount;
        }
    }
    return WriteText(pending);
}

// Flushes earlier text to the collector, then takes the style's own text separately for StartText.
// The text is taken before the result is checked, so a failed write leaves no remains for the next
// Flush.
int32_t _TabTxtReaderDrvIn::SetPstyle(const ZTWString &name) {
    m_styleName = name;
    Flush();
    const int32_t rc = InXMLStoryWriteDriver::SetPstyle(name);
    ZTWString text;
    Take(text);
    if (rc)
        return rc;
    if (m_textOnly)
        return 0;
    if (m_row)
        m_row->StartText += text;
    // An empty or unknown name leaves this ruler empty. If two styles share a name, the first one
    // counts.
    m_styleRuler.SetSize(0);
    if (!name.IsEmpty()) {
        for (const TabTxtParaStyle &style : m_styles) {
            if (style.name == name) {
                if (const int32_t r = IxTextTabArr::AppendAll(m_styleRuler, style.ruler))
                    return r;
                break;
            }
        }
    }
    // Stops set on the paragraph itself win over its style's, whichever comes first.
    if (m_directStops)
        return 0;
    m_ruler.SetSize(0);
    return IxTextTabArr::AppendAll(m_ruler, m_styleRuler);
}

// The first Flush separates earlier character text from what write() produces, so only the
// attribute's own text reaches the row. On failure, in text-only mode or without a row, that text
// is dropped.
template <class Write> int32_t _TabTxtReaderDrvIn::ParagraphElement(ParaText kind, Write &&write) {
    Flush();
    const int32_t rc = write();
    ZTWString text;
    Take(text);
    if (rc == 0 && !m_textOnly && m_row)
        (kind == ParaText::kSet ? m_row->StartText : m_row->EndText) += text;
    return rc;
}

// Any nonzero carry means a character attribute. Set names have the "aic:" prefix and end names do
// not, hence the two spellings compared.
_TabTxtReaderDrvIn::ParaText _TabTxtReaderDrvIn::ParagraphKind(const char *name, int32_t carry, bool clear) {
    // The interline spacing is a character attribute written outside the carried ones.
    if (carry != 0 || std::strcmp(name, clear ? "cilgs" : "aic:cilgs") == 0)
        return ParaText::kNone;
    return clear ? ParaText::kClear : ParaText::kSet;
}

int32_t _TabTxtReaderDrvIn::SetPtabr(const InTabStopArr &tabs) {
    Flush();
    const int32_t rc = InXMLStoryWriteDriver::SetPtabr(tabs);
    // The stops are kept as the row's tab stops, which the writers put back as one list; their
    // text here would set them a second time.
    ZTWString text;
    Take(text);
    if (rc != 0 || m_textOnly)
        return rc;
    // The host's stops are absolute; the rows hold each one's distance from the one before.
    IxTextTabArr direct;
    if (const int32_t r = TabStopsToTabulators(tabs, direct, 1))
        return r;
    // Set only after the conversion succeeded, and for an empty list as well, so a style set later
    // cannot bring its stops back.
    m_directStops = 1;
    m_ruler.SetSize(0);
    return IxTextTabArr::AppendAll(m_ruler, direct);
}

// This override and the six below share one scheme. For kNone the inherited text stays in the
// output until the next Flush collects it; otherwise the lambda delays the write until
// ParagraphElement has flushed.
int32_t _TabTxtReaderDrvIn::WriteTintElement(const char *element, const ZTWString &name, double tint, int32_t carry) {
    const ParaText kind = ParagraphKind(element, carry, false);
    if (kind == ParaText::kNone)
        return InXMLStoryWriteDriver::WriteTintElement(element, name, tint, carry);
    return ParagraphElement(kind, [&] { return InXMLStoryWriteDriver::WriteTintElement(element, name, tint, carry); });
}

int32_t _TabTxtReaderDrvIn::WriteColorElement(const char *element, const ZTWString &name, const InColorData &color,
                                              int32_t carry) {
    const ParaText kind = ParagraphKind(element, carry, false);
    if (kind == ParaText::kNone)
        return InXMLStoryWriteDriver::WriteColorElement(element, name, color, carry);
    return ParagraphElement(kind,
                            [&] { return InXMLStoryWriteDriver::WriteColorElement(element, name, color, carry); });
}

int32_t _TabTxtReaderDrvIn::WriteGradientElement(const char *element, const ZTWString &name,
                                                 const InGradientData &gradient, int32_t carry) {
    const ParaText kind = ParagraphKind(element, carry, false);
    if (kind == ParaText::kNone)
        return InXMLStoryWriteDriver::WriteGradientElement(element, name, gradient, carry);
    return ParagraphElement(
        kind, [&] { return InXMLStoryWriteDriver::WriteGradientElement(element, name, gradient, carry); });
}

int32_t _TabTxtReaderDrvIn::WriteRealElement(const char *element, const char *attribute, double value, int32_t carry) {
    const ParaText kind = ParagraphKind(element, carry, false);
    if (kind == ParaText::kNone)
        return InXMLStoryWriteDriver::WriteRealElement(element, attribute, value, carry);
    return ParagraphElement(kind,
                            [&] { return InXMLStoryWriteDriver::WriteRealElement(element, attribute, value, carry); });
}

int32_t _TabTxtReaderDrvIn::WriteIntElement(const char *element, const char *attribute, int32_t value, int32_t carry) {
    const ParaText kind = ParagraphKind(element, carry, false);
    if (kind == ParaText::kNone)
        return InXMLStoryWriteDriver::WriteIntElement(element, attribute, value, carry);
    return ParagraphElement(kind,
                            [&] { return InXMLStoryWriteDriver::WriteIntElement(element, attribute, value, carry); });
}

int32_t _TabTxtReaderDrvIn::WriteShortElement(const char *element, const char *attribute, uint32_t value,
                                              int32_t carry) {
    const ParaText kind = ParagraphKind(element, carry, false);
    if (kind == ParaText::kNone)
        return InXMLStoryWriteDriver::WriteShortElement(element, attribute, value, carry);
    return ParagraphElement(kind,
                            [&] { return InXMLStoryWriteDriver::WriteShortElement(element, attribute, value, carry); });
}

int32_t _TabTxtReaderDrvIn::WriteEndAttr(const char *endName, int32_t carry) {
    const ParaText kind = ParagraphKind(endName, carry, true);
    if (kind == ParaText::kNone)
        return InXMLStoryWriteDriver::WriteEndAttr(endName, carry);
    return ParagraphElement(kind, [&] { return InXMLStoryWriteDriver::WriteEndAttr(endName, carry); });
}

// Writes nothing and reports success, so the list leaves no text in the row.
int32_t _TabTxtReaderDrvIn::SetFrameidlist(const ZTKeyArr &) {
    return 0;
}

// Taking a placeholder only sets a flag; WriteText opens the element later. Without a handler
// every placeholder is taken, and one the handler declines is written as an ordinary mark.
int32_t _TabTxtReaderDrvIn::BeginMark(const IxStorageData &mark) {
    Flush();
    switch (tab_txt_reader_drv_in::MarkType(mark)) {
    case tab_txt_reader_drv_in::kPlaceholderMark:
        // Kept in a member because StartElement reads the mark from it after this call has
        // returned.
        m_markData = mark.GetBuffer();
        if (m_handler) {
            PlhMark placeholder;
            placeholder.GetBuffer() = m_markData;
            if (int32_t rc = placeholder.Read())
                return rc;
            m_placeholderTaken = m_handler->TakePlaceholder(placeholder) != 0 ? 1 : 0;
        } else {
            m_placeholderTaken = 1;
        }
        return m_placeholderTaken ? 0 : InXMLStoryWriteDriver::BeginMark(mark);
    case tab_txt_reader_drv_in::kStrikeMark:
        return InXMLStoryWriteDriver::BeginMark(mark);
    default:
        return 0;
    }
}

int32_t _TabTxtReaderDrvIn::EndMark(const IxStorageData &mark) {
    Flush();
    switch (tab_txt_reader_drv_in::MarkType(mark)) {
    case tab_txt_reader_drv_in::kPlaceholderMark:
        // The inherited writer never saw the begin of a taken placeholder, so its end is withheld
        // too. The element stays open to collect the separator text that follows.
        if (m_placeholderTaken || m_placeholderOpen) {
            m_placeholderTaken = 0;
            m_placeholderOpen = 0;
            return 0;
        }
        return InXMLStoryWriteDriver::EndMark(mark);
    case tab_txt_reader_drv_in::kTableMark:
        // Only noted here. A line end directly behind the mark hands WriteText an empty text, so
        // it is still recorded by AddText.
        m_tableMarkEnded = 1;
        return 0;
    case tab_txt_reader_drv_in::kStrikeMark:
        return InXMLStoryWriteDriver::EndMark(mark);
    default:
        return 0;
    }
}

// The same rules for callers that give only the type; keep both overloads in step.
int32_t _TabTxtReaderDrvIn::EndMark(int32_t type) {
    Flush();
    switch (type) {
    case tab_txt_reader_drv_in::kPlaceholderMark:
        if (m_placeholderTaken || m_placeholderOpen) {
            m_placeholderTaken = 0;
            m_placeholderOpen = 0;
            return 0;
        }
        return InXMLStoryWriteDriver::EndMark(type);
    case tab_txt_reader_drv_in::kTableMark:
        m_tableMarkEnded = 1;
        return 0;
    case tab_txt_reader_drv_in::kStrikeMark:
        return InXMLStoryWriteDriver::EndMark(type);
    default:
        return 0;
    }
}

int32_t _TabTxtReaderDrvIn::GetTableDriver(IInTableDriver *&driver) {
    // An inline table inside a line is skipped.
    driver = nullptr;
    return 0;
}

// GetTableDriver hands out no driver, so there is nothing to release.
int32_t _TabTxtReaderDrvIn::ReleaseTableDriver() {
    return 0;
}
