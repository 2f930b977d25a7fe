#include "interchange/aic/table/InXMLRAttr.h"

#include <new>

#include "interchange/aic/story/InXMLValueRead.h"
#include "interchange/aic/table/InXMLRow.h"

int32_t InXMLRAttr::Start(ZTXmlAttributes &) {
    return m_driver ? m_driver->BeginRowAttr() : 0;
}

int32_t InXMLRAttr::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver || name != ZTString("aic:row"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLRow(m_context, m_driver), attributes);
}

int32_t InXMLRAttr::End() {
    return m_driver ? m_driver->EndRowAttr() : 0;
}
