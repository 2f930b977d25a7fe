// "ztxp:pathpoint" of a path: its tags and its left direction, anchor and right direction
// points, in any order; a missing one stays (0, 0).
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpBoxDriver;
class XpPathPoint;

class XpXMLPathPoint : public IZTXmlElement {
public:
    XpXMLPathPoint(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *driver, XpPathPoint *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    IXpBoxDriver *m_driver;
    XpPathPoint *m_target;
};
