// "ztxp:path" of a geometry: its flags and one point per "ztxp:pathpoint", in document order.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpBoxDriver;
class XpPath;

class XpXMLPath : public IZTXmlElement {
public:
    XpXMLPath(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *driver, XpPath *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    IXpBoxDriver *m_driver;
    XpPath *m_target;
};
