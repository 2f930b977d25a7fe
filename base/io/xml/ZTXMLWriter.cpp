/*
 * Emits XML piece by piece to the output. The methods share two pieces of state: m_open, the stack
 * of element names not yet ended, and m_startTagOpen, set while the last start tag still lacks its
 * closing bracket. Attributes are accepted only while the flag is set; text, child elements,
 * processing instructions and line breaks first clear it through CloseStartTag. Writing stops at
 * the first nonzero result, which goes back to the caller.
 */
#include "base/io/xml/ZTXMLWriter.h"

#include "base/io/xml/ZTXmlEscape.h"

int32_t ZTXMLWriter::WriteDeclaration(const ZTString &version) {
    ZTString text("<?xml version=\"");
    text += version;
    text += "\" encoding=\"";
    text += m_output->GetEncoding();
    text += "\"?>";
    const int32_t r = m_output->WriteString(text);
    return r ? r : NewLine();
}

int32_t ZTXMLWriter::StartElement(const ZTString &name) {
    // The parent's start tag may still be open and has to be finished before a child can begin.
    int32_t r = CloseStartTag();
    if (!r)
        r = m_output->WriteChar('<');
    if (!r)
        r = m_output->WriteString(name);
    if (!r)
        r = m_open.Add(name);
    // The flag is set last, so after a failed start no attribute is accepted.
    if (!r)
        m_startTagOpen = true;
    return r;
}

int32_t ZTXMLWriter::WriteAttribute(const ZTString &name, const ZTWString &value, bool escape) {
    if (!m_startTagOpen)
        return ZTXMLWriterNoStartTag;
    int32_t r = m_output->WriteChar(' ');
    if (!r)
        r = m_output->WriteString(name);
    if (!r)
        r = m_output->WriteChar('=');
    if (!r)
        r = m_output->WriteChar('"');
    // Without escaping, the value must not contain a double quote, which would end the attribute
    // early.
    if (!r)
        r = m_output->WriteWString(escape ? ZTXmlEscapeWString(value) : value);
    if (!r)
        r = m_output->WriteChar('"');
    return r;
}

int32_t ZTXMLWriter::WriteAttributeA(const ZTString &name, const ZTString &value, bool escape, int32_t codePage) {
    if (!m_startTagOpen)
        return ZTXMLWriterNoStartTag;
    int32_t r = m_output->WriteChar(' ');
    if (!r)
        r = m_output->WriteString(name);
    if (!r)
        r = m_output->WriteChar('=');
    if (!r)
        r = m_output->WriteChar('"');
    // Escaping works on the 8-bit text before the output converts it. The code page applies to the
    // value only; the name is written by WriteString.
    if (!r)
        r = m_output->WriteStringCP(escape ? ZTXmlEscapeString(value) : value, codePage);
    if (!r)
        r = m_output->WriteChar('"');
    return r;
}

int32_t ZTXMLWriter::WriteAttributeLong(const ZTString &name, int32_t value) {
    ZTString text;
    text.Format("%ld", value);
    return WriteAttributeA(name, text, false, 0);
}

int32_t ZTXMLWriter::WriteElement(const ZTString &name, const ZTWString &text, bool escape) {
    int32_t r = StartElement(name);
    // Finishing the start tag here makes EndElement write a full end tag; with the flag still set
    // it would write the short empty form.
    if (!r)
        r = CloseStartTag();
    if (!r)
        r = m_output->WriteWString(escape ? ZTXmlEscapeWString(text) : text);
    if (!r)
        r = EndElement(name);
    return r;
}

int32_t ZTXMLWriter::WriteText(const ZTWString &text, bool cdata) {
    int32_t r = CloseStartTag();
    // The check comes after CloseStartTag, so an element given an empty text ends with a full end
    // tag.
    if (r || text.IsEmpty())
        return r;
    if (!cdata)
        return m_output->WriteWString(text);
    // "]]>" would end the section early: close it after "]]" and open a new one for ">".
    ZTWString body(text);
    body.Replace(u"]]>", u"]]]]><![CDATA[>", 1);
    r = m_output->WriteString("<![CDATA[");
    if (!r)
        r = m_output->WriteWString(body);
    if (!r)
        r = m_output->WriteString("]]>");
    return r;
}

int32_t ZTXMLWriter::WriteProcessingInstruction(const ZTString &target, const ZTString &data, int32_t codePage) {
    int32_t r = CloseStartTag();
    if (r || target.IsEmpty())
        return r;
    ZTString text("<?");
    text += target;
    text += ' ';
    text += data;
    text += "?>";
    return m_output->WriteStringCP(text, codePage);
}

int32_t ZTXMLWriter::EndInnermost() {
    // Callers must have checked that an element is open; with an empty stack this index would be
    // -1.
    const int32_t last = m_open.GetCount() - 1;
    int32_t r;
    // A start tag that is still open has had no content, so the element ends in the short form and
    // its name is not repeated.
    if (m_startTagOpen) {
        m_startTagOpen = false;
        r = m_output->WriteString("/>");
    } else {
        r = m_output->WriteString("</");
        if (!r)
            r = m_output->WriteString(m_open.GetAt(last));
        // A failing ">" is reported like every other step, so a broken end tag never passes as written.
        if (!r)
            r = m_output->WriteChar('>');
    }
    // The name is removed even when writing failed, so the next end call deals with the parent
    // element.
    m_open.RemoveAt(last);
    return r;
}

int32_t ZTXMLWriter::EndElement(const ZTString &name) {
    const int32_t last = m_open.GetCount() - 1;
    // The count is tested first because GetAt must not be called with -1. A wrong name writes
    // nothing and leaves the element open.
    if (last < 0 || !(m_open.GetAt(last) == name))
        return ZTXMLWriterBadEndTag;
    return EndInnermost();
}

int32_t ZTXMLWriter::EndElement() {
    if (m_open.GetCount() == 0)
        return ZTXMLWriterBadEndTag;
    return EndInnermost();
}

int32_t ZTXMLWriter::CloseStartTag() {
    if (!m_startTagOpen)
        return 0;
    // The flag is cleared before the write, so a failed bracket is not attempted again by the next
    // call.
    m_startTagOpen = false;
    return m_output->WriteChar('>');
}

int32_t ZTXMLWriter::NewLine() {
    const int32_t r = CloseStartTag();
    return r ? r : m_output->WriteString("\n");
}

int32_t ZTXMLWriter::Close() {
    // Elements that are still open are not ended here; the caller ends them first.
    return m_output->Close();
}
