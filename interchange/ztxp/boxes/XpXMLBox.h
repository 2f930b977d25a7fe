// "ztxp:box": obtains a box driver from its parent (a layout object's driver or the enclosing
// box's driver), calls BeginBox with its attributes, turns every child (geometries, slugs, the
// table, the property elements and member boxes) into driver calls and releases the driver at
// its end tag. The table's and a cell's attribute elements derive from it for the property
// children.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpBoxDriver;
class IXpLayObjDriver;
class IXpTableDriver;

class XpXMLBox : public IZTXmlElement {
public:
    XpXMLBox(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpLayObjDriver *parent);
    XpXMLBox(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *parent);
    XpXMLBox(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTableDriver *parent);

    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;

    // The deepest nesting of boxes a document may have (a box in a box list is at depth 1): the
    // setting "ZTXP_MAX_BOX_DEPTH", default 256. Deeper boxes are refused with 0x700B7, so that
    // neither reading nor the recursive walks of the model over what was read can exhaust the
    // stack. A positive IxSessionSettings::xmlBoxMaxDepth takes precedence over the setting.
    static int32_t GetMaxDepth();
    static constexpr int32_t kDefaultMaxDepth = 256;

protected:
    IXpBoxDriver *m_driver = nullptr;
    IXpTableDriver *m_parentTable = nullptr;

private:
    IXpLayObjDriver *m_parentLayObj = nullptr;
    IXpBoxDriver *m_parentBox = nullptr;
};
