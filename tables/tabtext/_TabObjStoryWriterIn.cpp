/*
 * Writes a cell's story and cuts it into pieces at the placeholders. BeginMark records a taken
 * placeholder, the first non-empty text after it stores the piece before it, and text is then
 * dropped until EndMark clears both flags. EndDocument stores the remainder. The output is shared
 * with the table writer, which must empty it before the story starts.
 */
#include "tables/tabtext/_TabObjStoryWriterIn.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "ix/storage/IxStorageData.h"
#include "tables/document/TabObjDocCell.h"
#include "tables/tabtext/IVeskIxTabPlhHandler.h"

_TabObjStoryWriterIn::_TabObjStoryWriterIn(ZTXMLWriter *writer, ZTXmlWStringOutput *output,
                                           IVeskIxTabPlhHandler *handler)
    : InNoTabXMLStoryWriteDriver(writer), m_xml(writer), m_output(output), m_handler(handler) {}

_TabObjStoryWriterIn::~_TabObjStoryWriterIn() = default;

void _TabObjStoryWriterIn::Take(ZTXMLWriter &writer, ZTXmlWStringOutput &output, ZTWString &text) {
    // An empty text closes a start tag still waiting for its attributes.
    ZTDiscard(writer.WriteText(ZTWString(), false),
              "an empty text only closes a waiting start tag; the text taken next shows any failure");
    output.GetText(text, true);
}

int32_t _TabObjStoryWriterIn::AddPiece() {
    ZTWString text;
    Take(*m_xml, *m_output, text);
    // Without a cell the text is dropped, but the output has been emptied all the same.
    return m_cell ? m_cell->Texts.Add(text) : 0;
}

int32_t _TabObjStoryWriterIn::BeginDocument(int32_t) {
    m_placeholderTaken = 0;
    m_placeholderOpen = 0;
    return 0;
}

int32_t _TabObjStoryWriterIn::EndDocument(int32_t) {
    return AddPiece();
}

int32_t _TabObjStoryWriterIn::AddText(const ZTWString &text) {
    // The cut waits for the placeholder's first text, so elements written between the mark and
    // that text stay in the piece before it.
    if (!text.IsEmpty() && m_placeholderTaken) {
        m_placeholderOpen = 1;
        m_placeholderTaken = 0;
        if (int32_t rc = AddPiece())
            return rc;
    }
    const int32_t rc = InNoTabXMLStoryWriteDriver::AddText(text);
    // A taken placeholder's own text is not part of the template.
    if (m_placeholderOpen) {
        ZTWString dropped;
        Take(*m_xml, *m_output, dropped);
    }
    return rc;
}

int32_t _TabObjStoryWriterIn::BeginMark(const IxStorageData &mark) {
    if (MarkType(mark) != PlhMark::kStorageType)
        return InNoTabXMLStoryWriteDriver::BeginMark(mark);
    PlhMark placeholder;
    placeholder.GetBuffer() = mark.GetBuffer();
    if (int32_t rc = placeholder.Read())
        return rc;
    // Without a handler every placeholder is taken; one the handler declines is written as an
    // ordinary mark.
    m_placeholderTaken = m_handler ? (m_handler->TakePlaceholder(placeholder) != 0 ? 1 : 0) : 1;
    if (!m_placeholderTaken)
        return InNoTabXMLStoryWriteDriver::BeginMark(mark);
    return m_cell ? m_cell->Placeholders.Add(placeholder) : 0;
}

int32_t _TabObjStoryWriterIn::EndPlaceholder(bool &handled) {
    handled = m_placeholderTaken || m_placeholderOpen;
    m_placeholderTaken = 0;
    m_placeholderOpen = 0;
    return 0;
}

int32_t _TabObjStoryWriterIn::EndMark(const IxStorageData &mark) {
    bool handled = false;
    // The comma runs EndPlaceholder before handled is tested, and only for placeholder marks, so
    // other marks leave the flags alone. A declined placeholder falls through to the base class,
    // which also wrote its beginning.
    if (MarkType(mark) == PlhMark::kStorageType && (EndPlaceholder(handled), handled))
        return 0;
    return InNoTabXMLStoryWriteDriver::EndMark(mark);
}

int32_t _TabObjStoryWriterIn::EndMark(int32_t type) {
    bool handled = false;
    if (type == PlhMark::kStorageType && (EndPlaceholder(handled), handled))
        return 0;
    return InNoTabXMLStoryWriteDriver::EndMark(type);
}
