/*
 * Turns the "dataset" elements of a parsed document into records. The parser's callbacks keep
 * track of whether the root element is open, and ReadRecord makes, fills and stores one record for
 * each accepted element. A non-zero code from any step is handed back to the parser.
 */
#include "db/ZTDataSetXmlHandler.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/io/xml/ZTXmlHex.h"
#include "db/SQLAccess.h"
#include "db/ZTObjectFactory.h"

#include <cstdlib>

namespace {

// A binary column from its hex text: a ZTBinary takes the bytes, any other blob reads its
// stored form from them.
int32_t SetBlobColumn(ZTBlob *blob, const ZTWString &hex) {
    ZTBuffer bytes;
    int32_t rc = ZTXmlHexDecode(hex, bytes);
    // The hex text is decoded first, so malformed text is an error even for a column without a
    // blob object.
    if (rc || !blob)
        return rc;
    if (auto *binary = dynamic_cast<ZTBinary *>(blob))
        return binary->SetData(bytes.GetData(), static_cast<uint32_t>(bytes.GetSize()));
    // No bytes means there is no stored form to read, so the blob is emptied instead.
    if (bytes.GetSize() == 0)
        return blob->Clear();
    ZTBufferReader reader(bytes);
    rc = reader.Open();
    return rc ? rc : blob->Read(reader);
}

} // namespace

ZTDataSetXmlHandler::ZTDataSetXmlHandler(const ZTString &rootName, ZTObjectFactory *factory, ZTObjArr *records)
    : m_rootName(rootName), m_factory(factory), m_records(records), m_insideRoot(rootName.IsEmpty() ? 1 : 0) {}

int32_t ZTDataSetXmlHandler::StartDocument() {
    if (m_records)
        m_records->Reset(0);
    return 0;
}

int32_t ZTDataSetXmlHandler::StartElement(ZTString name, ZTXmlAttributes &attributes) {
    // The root's own start tag only opens the range and is not read as a record.
    if (!m_insideRoot) {
        if (name == m_rootName)
            m_insideRoot = 1;
        return 0;
    }
    return name == ZTString("dataset") ? ReadRecord(attributes) : 0;
}

int32_t ZTDataSetXmlHandler::EndElement(ZTString name) {
    if (m_insideRoot && !m_rootName.IsEmpty() && name == m_rootName)
        m_insideRoot = 0;
    return 0;
}

int32_t ZTDataSetXmlHandler::ReadRecord(ZTXmlAttributes &attributes) {
    ZTString classText;
    attributes.GetValue("classid", classText);
    // Missing or non-numeric text gives 0, which is passed to the factory like any other id.
    const int32_t classId = std::atoi(classText.GetText());
    ZTObject *made = m_factory ? m_factory->Create(classId) : nullptr;
    auto *record = dynamic_cast<ZTDataSet2 *>(made);
    // Also reached when the factory made an object of another class, which is deleted here.
    if (!record) {
        delete made;
        return 0;
    }
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < record->ColumnCount(); ++i) {
        ZTWString value;
        const ZTString column = record->ColumnName(i);
        attributes.GetValue(column.GetText(), value);
        // The cast relies on the column type: only a blob column's address points to a ZTBlob.
        if (record->ColumnType(i) == SQL_BIND_BLOB)
            rc = SetBlobColumn(static_cast<ZTBlob *>(record->ColumnAddress(i)), value);
        else
            rc = record->SetValue(i, value);
    }
    if (rc == 0 && m_records)
        rc = m_records->Add(*record);
    // The list holds its own copy, so the record is deleted on success and failure alike.
    delete record;
    return rc;
}
