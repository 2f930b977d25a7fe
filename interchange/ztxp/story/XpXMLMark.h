// The elements "ztxp:beginmark" and "ztxp:endmark": a mark record as their one data child, in
// the mark translator's form or as "ztxp:genericmark". An end mark without a data child ends the
// mark of its type.
#pragma once

#include "interchange/ztxp/story/_XpXMLStoryAttrElement.h"

#include <cstdint>

class XpXMLMark : public _XpXMLStoryAttrElement {
public:
    // Form 1: begin, 0: end.
    XpXMLMark(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *driver, int32_t form)
        : _XpXMLStoryAttrElement(name, handler, driver), m_form(form) {}
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;
    // Text inside the mark is ignored.
    int32_t OnText(ZTWString text) override;

private:
    int32_t m_form;
    int32_t m_type = 0;
    bool m_dataSeen = false;
};
