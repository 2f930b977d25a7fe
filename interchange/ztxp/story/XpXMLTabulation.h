// The element "ztxp:ptabr": its "ztxp:tbstp" children become one tab specification, handed to
// BeginParaTabs at the end tag.
#pragma once

#include "interchange/xp/records/XpTabSpec.h"
#include "interchange/ztxp/story/_XpXMLStoryAttrElement.h"

#include <cstdint>

class XpXMLTabulation : public _XpXMLStoryAttrElement {
public:
    using _XpXMLStoryAttrElement::_XpXMLStoryAttrElement;
    // No attribute is allowed.
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    // Text between the stops is ignored.
    int32_t OnText(ZTWString text) override;

private:
    bool m_failed = false;
    XpTabSpec m_tabs;
};
