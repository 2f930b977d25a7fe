// The elements "ztxp:clang" and "ztxp:plang": a language id ("val", or taken from the name) and its name.
#pragma once

#include "interchange/ztxp/story/_XpXMLStoryAttrElement.h"

#include <cstdint>

class XpXMLLanguage : public _XpXMLStoryAttrElement {
public:
    // Form 0: the character language, 1: the paragraph language.
    XpXMLLanguage(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *driver, int32_t form)
        : _XpXMLStoryAttrElement(name, handler, driver), m_form(form) {}
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;

private:
    int32_t m_form;
};
