// The element of a stored record in generic form: the whole record (storage type first) as hex
// bytes in the one attribute "data".
#pragma once

#include "base/io/xml/IZTXmlElement.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class XpXMLStorageAttr : public IZTXmlElement {
public:
    XpXMLStorageAttr(const ZTWString &name, ZTXmlEleParserHandler *handler) : IZTXmlElement(name, handler, 0) {}
    // 0x70056 for malformed hex; without exactly the one attribute "data", or with bytes that
    // hold no record, 0x70035. The storage type comes from the bytes.
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    IxStorageData &GetValue() { return m_value; }

private:
    IxStorageData m_value;
};
