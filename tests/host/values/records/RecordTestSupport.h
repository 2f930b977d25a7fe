// Stored records as hex text, and XML elements written and read through the attribute
// converters, so that tests hold a record and the bytes or the element it must give side by
// side.
#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "base/io/xml/ZTXMLAttrReader.h"
#include "base/io/xml/ZTXMLAttrWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/ZTXmlParserHandler.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxStorageXMLAttrReader.h"
#include "ix/core/IxStorageXMLAttrWriter.h"
#include "ix/storage/IxStorageData.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/TestText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace recordtest {

using testsupport::S;
using valuebytes::Bytes;
using valuebytes::Hex;

inline std::string Hex(const ZTBuffer &buffer) {
    return Hex(buffer.GetData(), static_cast<size_t>(buffer.GetSize()));
}

inline ZTBuffer Buffer(const std::string &hex) {
    const std::vector<uint8_t> bytes = Bytes(hex);
    ZTBuffer buffer;
    if (!bytes.empty())
        (void)buffer.SetData(bytes.data(), static_cast<int32_t>(bytes.size()));
    return buffer;
}

// The record's stored bytes as Write makes them; "error <code>" when it fails.
inline std::string StoredHex(IxStorageData &record) {
    const int32_t rc = record.Write();
    if (rc != 0)
        return "error " + std::to_string(rc);
    return Hex(record.GetBuffer());
}

// Reads hex bytes into the record; the result of Read.
inline int32_t ReadStored(IxStorageData &record, const std::string &hex) {
    record.GetBuffer() = Buffer(hex);
    return record.Read();
}

using testsupport::W;

inline std::string U8(const ZTWString &text) {
    const ZTString bytes = ZTWStringToUTF8(text);
    return std::string(bytes.GetText(), bytes.GetLength());
}

// One element <e type="N" ...> as the "aic:" writer makes it: the format's "type", then the
// converter's attributes. rc gets the converter's result.
inline std::string WriteElement(IxStorageXMLAttrWriter &converter, int32_t type, const ZTBuffer &stored,
                                int32_t *rc = nullptr) {
    ZTString text;
    {
        ZTUTF8XMLStringWriter output(text);
        ZTXMLWriter writer(&output);
        writer.StartElement("e");
        ZTXMLAttrWriter attributes(&writer);
        (void)attributes.WriteLong("type", type);
        IxStorageReader source(&stored);
        const int32_t result = converter.WriteAttributes(source, type, attributes);
        if (rc)
            *rc = result;
        writer.EndElement();
    }
    return std::string(text.GetText(), text.GetLength());
}

// Calls the converter on the attributes of the document's first element; the stored record
// goes to `stored`. The result of ReadAttributes, or the parser's code when parsing fails.
class ElementReader : public ZTXmlParserHandler {
public:
    ElementReader(IxStorageXMLAttrReader &converter, int32_t type) : m_converter(converter), m_type(type) {}
    int32_t StartElement(ZTWString, ZTXmlAttributes &attributes) override {
        if (m_done)
            return 0;
        m_done = true;
        ZTXMLAttrReader source(&attributes);
        IxStorageWriter target(&stored);
        result = m_converter.ReadAttributes(source, m_type, target);
        return 0;
    }

    ZTBuffer stored;
    int32_t result = -1;

private:
    IxStorageXMLAttrReader &m_converter;
    int32_t m_type;
    bool m_done = false;
};

inline int32_t ReadElement(IxStorageXMLAttrReader &converter, int32_t type, const std::string &xml, ZTBuffer &stored) {
    ElementReader handler(converter, type);
    ZTMemo memo;
    memo.Append(ZTString(xml.c_str()));
    ZTXmlParser parser(&handler);
    const int32_t rc = parser.ParseMemo(memo);
    stored = handler.stored;
    return rc != 0 ? rc : handler.result;
}

} // namespace recordtest
