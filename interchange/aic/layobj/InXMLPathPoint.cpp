/*
 * Reads the anchor type into a path point held elsewhere, then lets child elements fill its three
 * positions.
 */
#include "interchange/aic/layobj/InXMLPathPoint.h"

#include <new>

#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/aic/layobj/InXMLRealPoint.h"

int32_t InXMLPathPoint::Start(ZTXmlAttributes &attributes) {
    ZTXmlLeadingNumbers numbers(attributes);
    // Stored before the result is checked, so a failed read still changes the point.
    m_point->SetAnchorType(static_cast<int16_t>(numbers.Long("type")));
    return numbers.GetResult();
}

int32_t InXMLPathPoint::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    InXMLRealPoint::Which which;
    if (name == ZTString("aic:leftdirpoint"))
        which = InXMLRealPoint::Which::Left;
    else if (name == ZTString("aic:anchorpoint"))
        which = InXMLRealPoint::Which::Anchor;
    else if (name == ZTString("aic:rightdirpoint"))
        which = InXMLRealPoint::Which::Right;
    else
        return 0;
    // One class serves three tags: name answers GetName, which selects the setter.
    return InXMLStartChild(new (std::nothrow) InXMLRealPoint(m_context, name, m_point, which), attributes);
}
