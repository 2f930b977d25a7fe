// Writes a box's driver calls as ztxp XML: the "ztxp:box" element with its geometries, slugs,
// table, property elements and member boxes. The property operations are generated from the box
// property table; member boxes and the table go through writers of their own on the same stream.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "interchange/ztxp/drivers/IXpBoxDriver.h"
#include "interchange/ztxp/frame/XpXMLObjectWriter.h"

#include <cstdint>

class IxStorageXMLAttrWriter;
class XpXMLTableWriteDriver;
class ZTXMLWriter;

class XpXMLBoxWriteDriver : public IXpBoxDriver {
public:
    // None of the three is owned.
    XpXMLBoxWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter, IxStorageXMLAttrWriter *markWriter);
    ~XpXMLBoxWriteDriver() override;
    XpXMLBoxWriteDriver(const XpXMLBoxWriteDriver &) = delete;
    XpXMLBoxWriteDriver &operator=(const XpXMLBoxWriteDriver &) = delete;

#include "interchange/ztxp/drivers/XpBoxOverrides.inc"

    // Slots 157 to 164: the element writers (the table writer has the same eight).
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
    int32_t WriteGeometry(const char *element, const XpPathGeometry &geometry);

    XpXMLObjectWriter m_frame;
    IxStorageXMLAttrWriter *m_markWriter;
    XpXMLBoxWriteDriver *m_member = nullptr;
    XpXMLTableWriteDriver *m_table = nullptr;
};
