// The elements "ztxp:prulea" and "ztxp:pruleb": the twelve values of a paragraph rule.
#pragma once

#include "interchange/ztxp/story/_XpXMLStoryAttrElement.h"

#include <cstdint>

class XpXMLParaRule : public _XpXMLStoryAttrElement {
public:
    // Form 0: the rule above, 1: the rule below.
    XpXMLParaRule(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *driver, int32_t form)
        : _XpXMLStoryAttrElement(name, handler, driver), m_form(form) {}
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;

private:
    int32_t m_form;
};
