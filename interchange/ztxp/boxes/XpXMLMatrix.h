// "ztxp:matrix" of a geometry: the type and the six coefficients, each required, straight into
// the geometry's matrix.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpBoxDriver;
class XpMatrix;

class XpXMLMatrix : public IZTXmlElement {
public:
    XpXMLMatrix(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *driver, XpMatrix *target);
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;

private:
    IXpBoxDriver *m_driver;
    XpMatrix *m_target;
};
