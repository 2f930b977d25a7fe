// "ztxp:cellattr": one cell's box attributes, read by the box element's property children and
// sent to the box driver the table driver hands out.
#pragma once

#include "interchange/ztxp/boxes/XpXMLBox.h"

#include <cstdint>

class XpXMLCellAttr : public XpXMLBox {
public:
    using XpXMLBox::XpXMLBox;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;
};
