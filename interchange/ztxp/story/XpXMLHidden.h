// The elements "ztxp:beginhidden" and "ztxp:endhidden": an opcode and its hex bytes.
#pragma once

#include "interchange/ztxp/story/_XpXMLStoryAttrElement.h"

#include <cstdint>

class XpXMLHidden : public _XpXMLStoryAttrElement {
public:
    // Form 1: begin, 0: end.
    XpXMLHidden(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *driver, int32_t form)
        : _XpXMLStoryAttrElement(name, handler, driver), m_form(form) {}
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;

private:
    int32_t m_form;
};
