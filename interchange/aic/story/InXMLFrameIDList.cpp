/*
 * Collects ids from child elements, which write directly into this element's list, and delivers
 * them together.
 */
#include "interchange/aic/story/InXMLFrameIDList.h"

#include <new>

#include "interchange/aic/story/InXMLFrameID.h"

int32_t InXMLFrameIDList::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver || name != ZTString("aic:frameid"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLFrameID(m_context, m_driver, &m_ids), attributes);
}

int32_t InXMLFrameIDList::End() {
    // An empty list is handed over too.
    return m_driver ? m_driver->SetFrameidlist(m_ids) : 0;
}
