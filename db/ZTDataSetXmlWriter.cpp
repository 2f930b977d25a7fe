/*
 * Writes a record list as XML: an optional declaration, a root element, and one "dataset" element
 * per record with the column values as attributes. Write drives the sequence and calls WriteRecord
 * for each record, which gets the bytes of blob columns through BlobBytes. The first error ends
 * the output.
 */
#include "db/ZTDataSetXmlWriter.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlHex.h"
#include "db/SQLAccess.h"

namespace {

// The bytes of a binary column: a ZTBinary's own bytes, any other blob's stored form.
int32_t BlobBytes(ZTBlob *blob, ZTBuffer &bytes) {
    // Tested first because a ZTBinary gives its plain bytes, which the XML handler passes back to
    // SetData without a stored form around them.
    if (auto *binary = dynamic_cast<ZTBinary *>(blob))
        return bytes.SetData(binary->GetData(), static_cast<int32_t>(binary->GetSize()));
    ZTBufferWriter writer(bytes);
    int32_t rc = writer.Open();
    return rc ? rc : blob->Write(writer);
}

int32_t WriteRecord(ZTXMLWriter &xml, const ZTDataSet2 &record) {
    int32_t rc = xml.StartElement(ZTString("dataset"));
    if (rc)
        return rc;
    // These two always fit an open start tag; their results carry nothing more.
    xml.WriteAttributeA(ZTString("classid"), ZTStringFromLong(record.GetClassId()), true, ZTCodePageWestern);
    const char *table = record.TableName();
    xml.WriteAttributeA(ZTString("tabname"), ZTString(table ? table : ""), true, ZTCodePageWestern);
    // Attributes can be added only while the start tag is open, so all columns must be written
    // before EndElement.
    for (int32_t i = 0; rc == 0 && i < record.ColumnCount(); ++i) {
        if (record.ColumnType(i) == SQL_BIND_BLOB) {
            auto *blob = static_cast<ZTBlob *>(record.ColumnAddress(i));
            ZTBuffer bytes;
            // A column without a blob object leaves the buffer empty, and the attribute is still
            // written.
            rc = blob ? BlobBytes(blob, bytes) : 0;
            if (rc == 0)
                rc = xml.WriteAttribute(record.ColumnName(i), ZTXmlHexEncode(bytes), true);
        } else {
            rc = xml.WriteAttribute(record.ColumnName(i), record.GetWText(i), true);
        }
    }
    if (rc == 0)
        rc = xml.EndElement();
    if (rc == 0)
        rc = xml.NewLine();
    return rc;
}

} // namespace

ZTDataSetXmlWriter::ZTDataSetXmlWriter(const ZTString &rootName, bool withDeclaration)
    : m_rootName(rootName), m_withDeclaration(withDeclaration ? 1 : 0) {}

ZTDataSetXmlWriter::~ZTDataSetXmlWriter() = default;

int32_t ZTDataSetXmlWriter::Write(const ZTObjArr &records, ZTXMLWriterOutputStream *output) {
    if (!output)
        return ZTErr::ERR_SUBSYS;
    ZTXMLWriter xml(output);
    // Without the declaration the text has the form that ZTDataSetXmlReader::ReadText expects, as
    // that puts one in front itself.
    int32_t rc = m_withDeclaration ? xml.WriteDeclaration(ZTString("1.0")) : 0;
    if (rc == 0)
        rc = xml.StartElement(m_rootName);
    // Null entries and objects that are not a ZTDataSet2 fail the cast and are passed over without
    // an error.
    for (int32_t i = 0; rc == 0 && i < records.GetCount(); ++i)
        if (const auto *record = dynamic_cast<const ZTDataSet2 *>(records.GetAt(i)))
            rc = WriteRecord(xml, *record);
    // Skipped after an error, so the root element stays open and the output is complete only with
    // result 0.
    if (rc == 0)
        rc = xml.EndElement();
    return rc;
}
