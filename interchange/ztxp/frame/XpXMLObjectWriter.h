// What the table-object, layout-object, table and box writers share: the document frame around
// the outermost object, plain start and end tags, the "ztxp:slug" element and the writers of the
// objects nested in theirs.
#pragma once

#include "base/core/object/ZTErrors.h"

#include <cstdint>
#include <new>

class IxStorageData;
class ZTBuffer;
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
    // The translator's element for a record of the type, with the attributes the translator makes
    // of the record's bytes (a slug's or a mark's); 0 or the first error.
    static int32_t WriteTranslated(ZTXMLWriter &writer, IxStorageXMLAttrWriter &translator, ZTBuffer &bytes,
                                   int32_t type);
    // A start tag, the end tag of the innermost open element, or that end tag checked against the
    // name; 0 without a writer.
    int32_t WriteStart(const char *element);
    int32_t WriteEnd();
    int32_t WriteEnd(const char *element);

    // The writer of a nested object, on the same XML and slug writers: made on the first call and
    // kept in held (which its owner deletes on release) for the calls after; 0 or 0x70019.
    template <class Writer, class Driver>
    int32_t MakeNested(Writer *&held, Driver *&driver, IxStorageXMLAttrWriter *markWriter) const {
        if (!held)
            held = new (std::nothrow) Writer(m_writer, m_slugWriter, markWriter);
        driver = held;
        return held ? 0 : ZTErr::ALLOCERR;
    }

    ZTXMLWriter *GetXMLWriter() const { return m_writer; }
    IxStorageXMLAttrWriter *GetSlugWriter() const { return m_slugWriter; }

private:
    ZTXMLWriter *m_writer;
    IxStorageXMLAttrWriter *m_slugWriter;
};
