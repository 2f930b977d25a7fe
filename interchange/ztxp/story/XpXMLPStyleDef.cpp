/*
 * Opens a paragraph style definition on the driver at the start tag, lets child elements add their
 * attributes, and closes it at the end tag. Its start call carries two names more than the
 * character counterpart: the next style and a character style.
 */
#include "interchange/ztxp/story/XpXMLPStyleDef.h"

#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"

const ZTXmlAttrDesc *XpXMLPStyleDef::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, "name", 1, -1},      {nullptr, "basestyle", 1, -1},
                                          {nullptr, "nextstyle", 1, -1}, {nullptr, "cstyle", 1, -1},
                                          {nullptr, "key", 0, -1},       {nullptr, "modifiers", 0, -1},
                                          {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLPStyleDef::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    ZTWString base;
    ZTWString next;
    ZTWString charStyle;
    (void)attributes.GetValue("name", m_styleName);
    (void)attributes.GetValue("basestyle", base);
    (void)attributes.GetValue("nextstyle", next);
    (void)attributes.GetValue("cstyle", charStyle);
    // The key and modifiers are read by the helper shared with the character style definition.
    const int16_t key = ReadNumber(attributes, "key");
    const int16_t modifiers = ReadNumber(attributes, "modifiers");
    return m_driver ? m_driver->BeginParaStyleDef(m_styleName, base, next, charStyle, key, modifiers) : 0;
}

int32_t XpXMLPStyleDef::OnEnd() {
    // Uses the name stored by OnStart, so the closing call matches the opening one.
    return m_driver ? m_driver->EndParaStyleDef(m_styleName) : 0;
}

int32_t XpXMLPStyleDef::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    // True admits paragraph attributes as well as character ones.
    return StartAttrChild(name, attributes, true);
}
