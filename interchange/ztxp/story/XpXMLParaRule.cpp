/*
 * Reads the twelve attributes of a paragraph rule and hands them to the story driver in one call.
 * OnStart lets the base class start first, then reads value after value into locals under one
 * running code, so the first failure skips the remaining reads and is returned without a driver
 * call. The form given at construction picks between the two driver methods, which take the same
 * arguments in the same order.
 */
#include "interchange/ztxp/story/XpXMLParaRule.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"

const ZTXmlAttrDesc *XpXMLParaRule::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {
        {nullptr, "rule", 1, -1},      {nullptr, "width", 1, -1},   {nullptr, "linestyle", 1, -1},
        {nullptr, "colorname", 1, -1}, {nullptr, "shade", 1, -1},   {nullptr, "opacity", 1, -1},
        {nullptr, "blendmode", 1, -1}, {nullptr, "leftind", 1, -1}, {nullptr, "rightind", 1, -1},
        {nullptr, "position", 1, -1},  {nullptr, "textlen", 1, -1}, {nullptr, "relative", 1, -1},
        {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLParaRule::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    bool rule = false;
    bool textlen = false;
    bool relative = false;
    double width = 0;
    int16_t linestyle = 0;
    ZTWString color;
    double shade = 0;
    double opacity = 0;
    int16_t blendmode = 0;
    double left = 0;
    double right = 0;
    double position = 0;
    int32_t rc = XpXMLReadBool(attributes, attributes.IndexOf("rule"), rule);
    if (!rc)
        rc = XpXMLReadBool(attributes, attributes.IndexOf("textlen"), textlen);
    if (!rc)
        rc = XpXMLReadBool(attributes, attributes.IndexOf("relative"), relative);
    if (!rc)
        rc = XpXMLReadDouble(attributes, attributes.IndexOf("width"), width);
    if (!rc)
        rc = XpXMLReadShort(attributes, attributes.IndexOf("linestyle"), linestyle);
    // The result of this read is dropped, so a missing colour name does not fail the element here.
    if (!rc)
        (void)attributes.GetValue("colorname", color);
    if (!rc)
        rc = XpXMLReadDouble(attributes, attributes.IndexOf("shade"), shade);
    if (!rc)
        rc = XpXMLReadDouble(attributes, attributes.IndexOf("opacity"), opacity);
    if (!rc)
        rc = XpXMLReadShort(attributes, attributes.IndexOf("blendmode"), blendmode);
    if (!rc)
        rc = XpXMLReadDouble(attributes, attributes.IndexOf("leftind"), left);
    if (!rc)
        rc = XpXMLReadDouble(attributes, attributes.IndexOf("rightind"), right);
    if (!rc)
        rc = XpXMLReadDouble(attributes, attributes.IndexOf("position"), position);
    // The check for a driver comes after the reads, so a malformed value is reported even when
    // nothing receives the rule.
    if (rc || !m_driver)
        return rc;
    const uint8_t on = rule ? 1 : 0;
    const uint8_t length = textlen ? 1 : 0;
    const uint8_t rel = relative ? 1 : 0;
    // Form 1 goes to the rule below; any other form value goes to the rule above.
    return m_form == 1 ? m_driver->BeginParaRuleBelow(on, width, linestyle, color, shade, opacity, blendmode, left,
                                                      right, position, length, rel)
                       : m_driver->BeginParaRuleAbove(on, width, linestyle, color, shade, opacity, blendmode, left,
                                                      right, position, length, rel);
}
