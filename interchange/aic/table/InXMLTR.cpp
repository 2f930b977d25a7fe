#include "interchange/aic/table/InXMLTR.h"

#include <new>

#include "interchange/aic/story/InXMLValueRead.h"
#include "interchange/aic/table/InXMLTD.h"

int32_t InXMLTR::Start(ZTXmlAttributes &attributes) {
    return m_driver ? m_driver->BeginCellRow(InXMLReadInt(attributes, "num")) : 0;
}

int32_t InXMLTR::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver || name != ZTString("aic:td"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLTD(m_context, m_driver), attributes);
}

int32_t InXMLTR::End() {
    return m_driver ? m_driver->EndCellRow() : 0;
}
