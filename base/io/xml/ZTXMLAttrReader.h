// Typed values read by name from the attributes of one start tag, forgivingly: a missing or
// unreadable attribute gives the type's cleared value, and every operation returns 0.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/IXMLAttrReader.h"

class ZTDatum;
class ZTNumber;
class ZTXmlAttributes;

// Reads from an attribute list that it does not own; without one every value stays cleared.
class ZTXMLAttrReader : public IXMLAttrReader {
public:
    explicit ZTXMLAttrReader(ZTXmlAttributes *attributes) : m_attributes(attributes) {}

    int32_t ReadDate(const ZTString &name, ZTDatum &value) override;
    int32_t ReadWString(const ZTString &name, ZTWString &value) override;
    int32_t ReadString(const ZTString &name, ZTString &value) override;
    int32_t ReadNumber(const ZTString &name, ZTNumber &value) override;
    int32_t ReadDouble(const ZTString &name, double &value) override;
    int32_t ReadLong(const ZTString &name, int32_t &value) override;
    int32_t ReadShort(const ZTString &name, int16_t &value) override;
    int32_t ReadShort(const ZTString &name, uint16_t &value) override;
    int32_t ReadChar(const ZTString &name, char &value) override;
    int32_t ReadChar(const ZTString &name, unsigned char &value) override;

private:
    // The 8-bit value (code page 1000); empty when the attribute or the list is missing.
    ZTString Value(const ZTString &name, bool *found = nullptr);

    ZTXmlAttributes *m_attributes;
};
