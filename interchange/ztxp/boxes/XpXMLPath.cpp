/*
 * Reads a path's flags and appends one point to the target path for each path point child. The
 * path is filled in place, without driver calls.
 */
#include "interchange/ztxp/boxes/XpXMLPath.h"

#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/xp/boxes/XpPath.h"
#include "interchange/xp/boxes/XpPathPoint.h"
#include "interchange/ztxp/boxes/XpXMLPathPoint.h"

#include <new>

XpXMLPath::XpXMLPath(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *driver, XpPath *target)
    : IZTXmlElement(name, handler, 0), m_driver(driver), m_target(target) {}

int32_t XpXMLPath::OnStart(ZTXmlAttributes &attributes) {
    if (!m_driver || !m_target)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    m_target->SetFlags(numbers.Long("flags"));
    return numbers.GetResult();
}

int32_t XpXMLPath::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver || !m_target || !(name == ZTWString(u"ztxp:pathpoint")))
        return 0;
    // The count before adding is the new point's index: with three points present, n is 3. The
    // point is added empty and then filled through its pointer, so a failed read leaves it in the
    // path.
    const int32_t n = m_target->GetPointCount();
    if (int32_t rc = m_target->AddPoint(XpPathPoint()))
        return rc;
    auto *point = new (std::nothrow) XpXMLPathPoint(name, GetHandler(), m_driver, &m_target->GetPoint(n));
    return point ? point->OnStart(attributes) : 0;
}
