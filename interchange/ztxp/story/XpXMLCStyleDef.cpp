/*
 * Opens a character style definition on the driver at the start tag and closes it at the end tag.
 * Child elements in between go through the shared attribute start, so what they add arrives while
 * the definition is open.
 */
#include "interchange/ztxp/story/XpXMLCStyleDef.h"

#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"

const ZTXmlAttrDesc *XpXMLCStyleDef::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, "name", 1, -1},
                                          {nullptr, "basestyle", 1, -1},
                                          {nullptr, "key", 0, -1},
                                          {nullptr, "modifiers", 0, -1},
                                          {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLCStyleDef::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    // The name goes into a member because OnEnd has to close the definition under the name it was
    // opened with.
    ZTWString base;
    (void)attributes.GetValue("name", m_styleName);
    (void)attributes.GetValue("basestyle", base);
    const int16_t key = ReadNumber(attributes, "key");
    const int16_t modifiers = ReadNumber(attributes, "modifiers");
    return m_driver ? m_driver->BeginCharStyleDef(m_styleName, base, key, modifiers) : 0;
}

int32_t XpXMLCStyleDef::OnEnd() {
    return m_driver ? m_driver->EndCharStyleDef(m_styleName) : 0;
}

int32_t XpXMLCStyleDef::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    // False keeps this to character attributes; the paragraph style definition passes true.
    return StartAttrChild(name, attributes, false);
}
