/*
 * Writes the XML frame and slug elements that the object writers have in common, straight to a
 * borrowed XML writer. WriteBeginDocument and WriteEndDocument bracket the output and must get the
 * same flag, since a nested object passes 0 to both and writes no frame of its own. A slug goes
 * out through its translator when that handles the type, otherwise as hex bytes. An error returns
 * at once and leaves elements already started open.
 */
#include "interchange/ztxp/frame/XpXMLObjectWriter.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTXMLAttrWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlHex.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageXMLAttrWriter.h"
#include "ix/storage/IxStorageData.h"

int32_t XpXMLObjectWriter::WriteBeginDocument(int32_t documentFlag) {
    if (!documentFlag || !m_writer)
        return 0;
    if (int32_t rc = m_writer->WriteDeclaration(ZTString("1.0")))
        return rc;
    if (int32_t rc = m_writer->StartElement(ZTString("ztxp:document")))
        return rc;
    ZTDiscard(m_writer->WriteAttributeA(ZTString("ver"), ZTString("1.0"), false, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("xmlns:ztxp"), ZTString("*"), false, 0),
              "a failed attribute is not reported; the element's own result stands");
    // "ztxp:document" is still open here, so what is written next becomes its child until
    // WriteEndDocument.
    return 0;
}

int32_t XpXMLObjectWriter::WriteStart(const char *element) {
    return m_writer ? m_writer->StartElement(ZTString(element)) : 0;
}

int32_t XpXMLObjectWriter::WriteEnd() {
    return m_writer ? m_writer->EndElement() : 0;
}

int32_t XpXMLObjectWriter::WriteEnd(const char *element) {
    return m_writer ? m_writer->EndElement(ZTString(element)) : 0;
}

int32_t XpXMLObjectWriter::WriteEndDocument(int32_t documentFlag) {
    if (!documentFlag || !m_writer)
        return 0;
    if (int32_t rc = m_writer->EndElement(ZTString("ztxp:document")))
        return rc;
    // Reached only when the end tag was accepted; after an error the output isn't closed here.
    return m_writer->Close();
}

int32_t XpXMLObjectWriter::WriteTranslated(ZTXMLWriter &writer, IxStorageXMLAttrWriter &translator, ZTBuffer &bytes,
                                           int32_t type) {
    // The name is kept for both tags, so the end is checked against it and a translator that left
    // a child open is noticed.
    const ZTString element = translator.GetName(type);
    if (int32_t rc = writer.StartElement(element))
        return rc;
    IxStorageReader source(&bytes);
    ZTXMLAttrWriter target(&writer);
    if (int32_t rc = translator.WriteAttributes(source, type, target))
        return rc;
    return writer.EndElement(element);
}

int32_t XpXMLObjectWriter::WriteSlug(const IxStorageData &slug) {
    if (!m_writer)
        return 0;
    // A slug whose own type is 0 takes the type from its stored bytes instead.
    const int32_t type = slug.GetType() ? slug.GetType() : IxStorageReader(&slug.GetBuffer()).GetType();
    ZTString typeText;
    typeText.Format("%d", static_cast<int>(type));
    // The slug is const but WriteTranslated takes a buffer it may change, so it works on a copy.
    ZTBuffer bytes(slug.GetBuffer());
    if (int32_t rc = m_writer->StartElement(ZTString("ztxp:slug")))
        return rc;
    ZTDiscard(m_writer->WriteAttributeA(ZTString("type"), typeText, false, 0),
              "a failed attribute is not reported; the element's own result stands");
    if (m_slugWriter && m_slugWriter->IsHandled(type)) {
        if (int32_t rc = WriteTranslated(*m_writer, *m_slugWriter, bytes, type))
            return rc;
        // WriteTranslated has ended its own element, so this ends "ztxp:slug".
        return m_writer->EndElement();
    }
    if (int32_t rc = m_writer->StartElement(ZTString("ztxp:genericslug")))
        return rc;
    ZTDiscard(m_writer->WriteAttribute(ZTString("data"), ZTXmlHexEncode(bytes), true),
              "a failed attribute is not reported; the element's own result stands");
    // Two ends are needed: this one for "ztxp:genericslug", the next for "ztxp:slug".
    if (int32_t rc = m_writer->EndElement())
        return rc;
    return m_writer->EndElement();
}
