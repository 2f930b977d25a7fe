/*
 * Reads both coordinates before touching the path point, so a read error leaves it unchanged;
 * otherwise the role given at construction picks which of the three positions is set.
 */
#include "interchange/aic/layobj/InXMLRealPoint.h"

#include "base/core/misc/ZTRealPoint.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"

int32_t InXMLRealPoint::Start(ZTXmlAttributes &attributes) {
    ZTXmlLeadingNumbers numbers(attributes);
    const ZTRealPoint point(numbers.Double("x"), numbers.Double("y"));
    if (numbers.GetResult())
        return numbers.GetResult();
    switch (m_which) {
    case Which::Left:
        m_point->SetLeftDirection(point);
        break;
    case Which::Anchor:
        m_point->SetAnchor(point);
        break;
    case Which::Right:
        m_point->SetRightDirection(point);
        break;
    }
    return 0;
}
