// "ztxp:pathgeometry", "ztxp:runaround" and "ztxp:cliping": builds the geometry from its matrix,
// paths and points and hands it to the box driver at the end tag.
#pragma once

#include "base/io/xml/IZTXmlElement.h"
#include "interchange/xp/boxes/XpPathGeometry.h"

#include <cstdint>

class IXpBoxDriver;

class XpXMLPathGeometry : public IZTXmlElement {
public:
    XpXMLPathGeometry(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *driver);
    // The "flags" the writer writes, so that they survive a round trip.
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;

    const XpPathGeometry &GetGeometry() const { return m_geometry; }

private:
    IXpBoxDriver *m_driver;
    XpPathGeometry m_geometry;
};
