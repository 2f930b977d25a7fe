/*
 * Gathers tab stops from child elements, which reach the array through GetTabs, and delivers them
 * in one call.
 */
#include "interchange/aic/story/InXMLPTabR.h"

#include <new>

#include "interchange/aic/story/InXMLTBStp.h"

int32_t InXMLPTabR::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver || name != ZTString("aic:tbstp"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLTBStp(m_context, this), attributes);
}

int32_t InXMLPTabR::End() {
    // Without any stops the driver is not called.
    if (!m_driver || m_tabs.GetCount() == 0)
        return 0;
    return m_driver->SetPtabr(m_tabs);
}
