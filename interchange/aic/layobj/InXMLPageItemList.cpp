/*
 * Opens and closes the page-item list on the layout-object driver and starts an InXMLPageItem for
 * each "aic:pageitem" inside. These items get the layout-object driver as their source, which
 * makes them top-level; other names are ignored.
 */
#include "interchange/aic/layobj/InXMLPageItemList.h"

#include <new>

#include "interchange/aic/layobj/InXMLPageItem.h"

int32_t InXMLPageItemList::Start(ZTXmlAttributes &) {
    return m_driver ? m_driver->BeginPageItemList() : 0;
}

int32_t InXMLPageItemList::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver || name != ZTString("aic:pageitem"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLPageItem(m_context, m_driver), attributes);
}

int32_t InXMLPageItemList::End() {
    return m_driver ? m_driver->EndPageItemList() : 0;
}
