// "ztxp:table" inside a table object or a box: obtains the table driver from its parent, calls
// BeginTable with its attributes, reads the table attributes, rows, columns, grid lines and cells
// and releases the driver at its end tag.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpBoxDriver;
class IXpTabObjDriver;
class IXpTableDriver;

class XpXMLTable : public IZTXmlElement {
public:
    XpXMLTable(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTabObjDriver *parent);
    XpXMLTable(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *parent);
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;

private:
    IXpTabObjDriver *m_parentTabObj = nullptr;
    IXpBoxDriver *m_parentBox = nullptr;
    IXpTableDriver *m_driver = nullptr;
};
