#include "interchange/aic/layobj/InXMLPath.h"

#include <new>

#include "host/values/graphics/InPathPoint.h"
#include "interchange/aic/layobj/InXMLPathPoint.h"
#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLPath::Start(ZTXmlAttributes &attributes) {
    m_path->SetOpen(InXMLReadInt(attributes, "open") != 0);
    return 0;
}

int32_t InXMLPath::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (name != ZTString("aic:pathpoint"))
        return 0;
    const int32_t r = m_path->AddPoint(InPathPoint());
    if (r)
        return r;
    return InXMLStartChild(new (std::nothrow) InXMLPathPoint(m_context, &m_path->GetPoint(m_path->GetPointCount() - 1)),
                           attributes);
}
