#include "interchange/aic/layobj/InXMLRealPoint.h"

#include "base/core/misc/ZTRealPoint.h"
#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLRealPoint::Start(ZTXmlAttributes &attributes) {
    const ZTRealPoint point(InXMLReadReal(attributes, "x"), InXMLReadReal(attributes, "y"));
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
