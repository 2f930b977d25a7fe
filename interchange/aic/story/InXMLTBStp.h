// "aic:tbstp": one tab stop, added to its "aic:ptabr" at its start tag.
#pragma once

#include "interchange/aic/story/IXMLElement.h"

class InXMLPTabR;

class InXMLTBStp : public IXMLElement {
public:
    InXMLTBStp(InXMLHandler *context, InXMLPTabR *list) : IXMLElement(context), m_list(list) {}
    ZTString GetName() override { return ZTString("aic:tbstp"); }
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

private:
    InXMLPTabR *m_list;
};
