// An "action" of the palette-set file: one of a palette's own actions or of a list view's.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

class IxControlConfigArr;

class XmlElementAction : public IZTXmlElement {
public:
    // actions: the enclosing palette's or list view's, null when that was not found; apply: the
    // enclosing entry is available.
    XmlElementAction(ZTXmlEleParserHandler *handler, IxControlConfigArr *actions, bool apply);
    [[nodiscard]] int32_t OnStart(ZTXmlAttributes &attributes) override;
    [[nodiscard]] int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    IxControlConfigArr *m_actions;
    bool m_apply;
};
