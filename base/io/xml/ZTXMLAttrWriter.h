// Typed values written as attributes on the open start tag of an XML writer.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/IXMLAttrWriter.h"

class ZTDatum;
class ZTNumber;
class ZTXMLWriter;

// Writes through a ZTXMLWriter (not owned); without one nothing is written and every write
// returns 0. Values are escaped: the callers pass plain data, never markup.
class ZTXMLAttrWriter : public IXMLAttrWriter {
public:
    explicit ZTXMLAttrWriter(ZTXMLWriter *writer) : m_writer(writer) {}

    int32_t WriteDate(const ZTString &name, const ZTDatum &value) override;
    int32_t WriteWString(const ZTString &name, const ZTWString &value) override;
    int32_t WriteString(const ZTString &name, const ZTString &value) override;
    int32_t WriteNumber(const ZTString &name, const ZTNumber &value) override;
    int32_t WriteDouble(const ZTString &name, const double &value) override;
    int32_t WriteLong(const ZTString &name, const int32_t &value) override;
    int32_t WriteUShort(const ZTString &name, const uint16_t &value) override;
    int32_t WriteShort(const ZTString &name, const int16_t &value) override;
    int32_t WriteChar(const ZTString &name, const char &value) override;
    int32_t WriteChar(const ZTString &name, const unsigned char &value) override;

private:
    int32_t Write8(const ZTString &name, const ZTString &text);

    ZTXMLWriter *m_writer;
};
