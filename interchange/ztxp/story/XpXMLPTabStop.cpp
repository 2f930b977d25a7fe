/*
 * Turns the attributes of one tab stop element into an XpTabAttrib that the parent collects
 * through GetTab. OnStart clears the stored stop, reads the values into locals and assigns the
 * finished stop as its last step, so a failed read leaves a cleared stop and never a half-filled
 * one.
 */
#include "interchange/ztxp/story/XpXMLPTabStop.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"

const ZTXmlAttrDesc *XpXMLPTabStop::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, "tbalign", 1, -1},
                                          {nullptr, "tbpos", 1, -1},
                                          {nullptr, "tbatoc", 0, -1},
                                          {nullptr, "tbldr", 0, -1},
                                          {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLPTabStop::OnStart(ZTXmlAttributes &attributes) {
    m_tab.Clear();
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    int16_t alignment = 0;
    if (int32_t rc = XpXMLReadShort(attributes, attributes.IndexOf("tbalign"), alignment))
        return rc;
    int32_t alignOn = 0;
    ZTWString on;
    if (attributes.GetValue("tbatoc", on)) {
        // One character stands for itself; a backslash pair selects a special code, so "\1" gives
        // 1 and "\2" gives 2. Any other text leaves 0.
        if (on.GetLength() == 1)
            alignOn = on.GetAt(0);
        else if (on.GetLength() == 2 && on.GetAt(0) == u'\\')
            alignOn = on.GetAt(1) == u'1' ? 1 : (on.GetAt(1) == u'2' ? 2 : 0);
    }
    uint16_t first = 0;
    uint16_t second = 0;
    ZTWString leader;
    if (attributes.GetValue("tbldr", leader)) {
        // A lone character lands in second with first left at 0; "ab" gives first 'a' and second
        // 'b', and further characters are ignored.
        if (leader.GetLength() == 1) {
            second = leader.GetAt(0);
        } else if (leader.GetLength() >= 2) {
            first = leader.GetAt(0);
            second = leader.GetAt(1);
        }
    }
    double position = 0;
    if (int32_t rc = XpXMLReadDouble(attributes, attributes.IndexOf("tbpos"), position))
        return rc;
    XpTabAttrib tab(alignment, alignOn, first, second, position);
    m_tab.Assign(tab);
    return 0;
}
