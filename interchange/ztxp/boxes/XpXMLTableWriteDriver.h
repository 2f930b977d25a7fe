// Writes a table's driver calls as the ztxp table vocabulary: "ztxp:table" with its table
// attributes, rows, columns, grid lines and cells. The table's and a cell's box attributes go
// through a box writer on the same stream.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "interchange/ztxp/drivers/IXpTableDriver.h"
#include "interchange/ztxp/frame/XpXMLObjectWriter.h"

#include <cstdint>

class IxStorageXMLAttrWriter;
class XpXMLBoxWriteDriver;
class ZTXMLWriter;

class XpXMLTableWriteDriver : public IXpTableDriver {
public:
    // None of the three is owned.
    XpXMLTableWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter, IxStorageXMLAttrWriter *markWriter);
    ~XpXMLTableWriteDriver() override;
    XpXMLTableWriteDriver(const XpXMLTableWriteDriver &) = delete;
    XpXMLTableWriteDriver &operator=(const XpXMLTableWriteDriver &) = delete;

#include "interchange/ztxp/drivers/XpTableOverrides.inc"

    // The element writers of the box writer.
    virtual int32_t WriteRectElement(const char *element, const ZTRealRect &rect, int32_t close);
    virtual int32_t WritePointElement(const char *element, const ZTRealPoint &point, int32_t close);
    virtual int32_t WriteStringElement(const char *element, const char *attribute, const ZTWString &text,
                                       int32_t close);
    virtual int32_t WriteStringElementA(const char *element, const char *attribute, const ZTString &text,
                                        int32_t close);
    virtual int32_t WriteDoubleElement(const char *element, const char *attribute, double value, int32_t close);
    virtual int32_t WriteLongElement(const char *element, const char *attribute, int32_t value, int32_t close);
    virtual int32_t WriteShortElement(const char *element, const char *attribute, int16_t value, int32_t close);
    virtual int32_t WriteByteElement(const char *element, const char *attribute, int8_t value, int32_t close);

private:
    XpXMLObjectWriter m_frame;
    IxStorageXMLAttrWriter *m_markWriter;
    XpXMLBoxWriteDriver *m_box = nullptr;
};
