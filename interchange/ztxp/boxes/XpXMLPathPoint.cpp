/*
 * Fills one point of a path through m_target: the tags at the start tag, then a coordinate pair
 * for each of three known child names. A null driver or target turns both handlers into no-ops,
 * and the driver serves here only as that switch.
 */
#include "interchange/ztxp/boxes/XpXMLPathPoint.h"

#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/xp/boxes/XpPathPoint.h"
#include "interchange/ztxp/frame/XpXMLRealPointAttr.h"

#include <new>

XpXMLPathPoint::XpXMLPathPoint(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *driver,
                               XpPathPoint *target)
    : IZTXmlElement(name, handler, 0), m_driver(driver), m_target(target) {}

int32_t XpXMLPathPoint::OnStart(ZTXmlAttributes &attributes) {
    if (!m_driver || !m_target)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    m_target->SetFlags(numbers.Long("tags"));
    return numbers.GetResult();
}

int32_t XpXMLPathPoint::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver || !m_target)
        return 0;
    int32_t which = -1;
    if (name == ZTWString(u"ztxp:leftdirpoint"))
        which = 0;
    else if (name == ZTWString(u"ztxp:anchorpoint"))
        which = 1;
    else if (name == ZTWString(u"ztxp:rightdirpoint"))
        which = 2;
    if (which < 0)
        return 0;
    auto *point = new (std::nothrow) XpXMLRealPointAttr(name, GetHandler());
    if (!point)
        return 0;
    // GetValue is used right after OnStart, so both coordinates must come from the child's start
    // tag. On an error the setters are not reached and the target keeps the point it had.
    if (int32_t rc = point->OnStart(attributes))
        return rc;
    if (which == 0)
        m_target->SetLeftDirection(point->GetValue());
    else if (which == 1)
        m_target->SetAnchor(point->GetValue());
    else
        m_target->SetRightDirection(point->GetValue());
    return 0;
}
