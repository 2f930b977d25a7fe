#include "interchange/aic/table/InXMLCAttr.h"

#include <new>

#include "interchange/aic/story/InXMLValueRead.h"
#include "interchange/aic/table/InXMLCol.h"

int32_t InXMLCAttr::Start(ZTXmlAttributes &) {
    return m_driver ? m_driver->BeginColumnAttr() : 0;
}

int32_t InXMLCAttr::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver || name != ZTString("aic:col"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLCol(m_context, m_driver), attributes);
}

int32_t InXMLCAttr::End() {
    return m_driver ? m_driver->EndColumnAttr() : 0;
}
