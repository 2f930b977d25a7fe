/*
 * Fills a path held elsewhere: the open flag comes from the attributes, and a point child is
 * parsed straight into a slot appended for it.
 */
#include "interchange/aic/layobj/InXMLPath.h"

#include <new>

#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "host/values/graphics/InPathPoint.h"
#include "interchange/aic/layobj/InXMLPathPoint.h"

int32_t InXMLPath::Start(ZTXmlAttributes &attributes) {
    ZTXmlLeadingNumbers numbers(attributes);
    m_path->SetOpen(numbers.Long("open") != 0);
    return numbers.GetResult();
}

int32_t InXMLPath::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (name != ZTString("aic:pathpoint"))
        return 0;
    // The empty point goes in first so that the child has an address to fill; with two points
    // present, the new one is index 2.
    const int32_t r = m_path->AddPoint(InPathPoint());
    if (r)
        return r;
    return InXMLStartChild(new (std::nothrow) InXMLPathPoint(m_context, &m_path->GetPoint(m_path->GetPointCount() - 1)),
                           attributes);
}
