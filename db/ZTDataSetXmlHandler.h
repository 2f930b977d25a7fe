// Reads the "dataset" elements of a record-list document: each names the class id of its
// record, which the object factory makes; the columns are set from the attributes of their
// names, and a copy of the record goes into the result list.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTXmlParserHandler.h"

#include <cstdint>

class ZTObjArr;
class ZTObjectFactory;

class ZTDataSetXmlHandler : public ZTXmlParserHandler {
public:
    // Neither the factory nor the list is owned. With an empty root name "dataset" elements are
    // taken anywhere in the document, else only inside the root element.
    ZTDataSetXmlHandler(const ZTString &rootName, ZTObjectFactory *factory, ZTObjArr *records);

    using ZTXmlParserHandler::EndElement;
    using ZTXmlParserHandler::StartElement;

    // Empties the result list.
    int32_t StartDocument() override;
    // A record of an unknown class id is skipped. 0x70056 for a malformed hex value, a
    // column's own error, or 0x70019; each stops the parse with the records read so far.
    int32_t StartElement(ZTString name, ZTXmlAttributes &attributes) override;
    int32_t EndElement(ZTString name) override;

private:
    int32_t ReadRecord(ZTXmlAttributes &attributes);

    ZTString m_rootName;
    ZTObjectFactory *m_factory;
    ZTObjArr *m_records;
    int32_t m_insideRoot;
};
