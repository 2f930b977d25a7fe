// What the table-object, layout-object and box writers share: the document frame around the
// outermost object and the "ztxp:slug" element.
#pragma once

#include <cstdint>

class IxStorageData;
class IxStorageXMLAttrWriter;
class ZTXMLWriter;

class XpXMLObjectWriter {
public:
    // Neither is owned; the writer may be none, then nothing is written.
    XpXMLObjectWriter(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter)
        : m_writer(writer), m_slugWriter(slugWriter) {}

    // With a non-zero flag the declaration and the start tag of "ztxp:document"; the writer's next
    // element is the top-level one.
    int32_t WriteBeginDocument(int32_t documentFlag);
    // With a non-zero flag the end of "ztxp:document" (9999 when it is not the innermost open
    // element), then the output is completed.
    int32_t WriteEndDocument(int32_t documentFlag);
    // "ztxp:slug" with "type" and one child: the translator's element for the type, or
    // "ztxp:genericslug" with the record's bytes. A type the translator keeps private is left out.
    int32_t WriteSlug(const IxStorageData &slug);

    ZTXMLWriter *GetXMLWriter() const { return m_writer; }
    IxStorageXMLAttrWriter *GetSlugWriter() const { return m_slugWriter; }

private:
    ZTXMLWriter *m_writer;
    IxStorageXMLAttrWriter *m_slugWriter;
};
