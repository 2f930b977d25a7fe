// The streaming XML writer of the system and the abstract output it writes through. The writer
// keeps no document tree: it emits what it is asked for in order, remembers the open elements
// so it can close them, and leaves a start tag open until something follows it.
#pragma once

#include <cstdint>

#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriterOutputStream.h"

// The writer's own results; they have no message texts.
constexpr int32_t ZTXMLWriterNoStartTag = 9998;
constexpr int32_t ZTXMLWriterBadEndTag = 9999;

class ZTXMLWriter {
public:
    // The output is not owned and is never closed by the writer's destructor.
    explicit ZTXMLWriter(ZTXMLWriterOutputStream *output) : m_output(output) {}
    ZTXMLWriter(const ZTXMLWriter &) = delete;
    ZTXMLWriter &operator=(const ZTXMLWriter &) = delete;

    int32_t WriteDeclaration(const ZTString &version);
    int32_t StartElement(const ZTString &name);
    // 9998 when no start tag is open.
    int32_t WriteAttribute(const ZTString &name, const ZTWString &value, bool escape);
    int32_t WriteAttributeA(const ZTString &name, const ZTString &value, bool escape, int32_t codePage);
    int32_t WriteAttributeLong(const ZTString &name, int32_t value);
    // Always a start and an end tag, also for an empty text.
    int32_t WriteElement(const ZTString &name, const ZTWString &text, bool escape);
    // Character data as given (the caller escapes it), or a CDATA section in which every "]]>"
    // is split across two sections. An empty text writes nothing but still closes an open start
    // tag.
    int32_t WriteText(const ZTWString &text, bool cdata);
    int32_t WriteProcessingInstruction(const ZTString &target, const ZTString &data, int32_t codePage);
    // 9999 unless the name is that of the innermost open element.
    int32_t EndElement(const ZTString &name);
    // Ends the innermost open element; 9999 when none is open.
    int32_t EndElement();
    int32_t CloseStartTag();
    // A single line feed; never a carriage return.
    int32_t NewLine();
    int32_t Close();

private:
    int32_t EndInnermost();

    ZTXMLWriterOutputStream *m_output;
    ZTStrArr m_open;
    bool m_startTagOpen = false;
};
