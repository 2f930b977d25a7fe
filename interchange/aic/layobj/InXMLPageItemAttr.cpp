/*
 * Brackets an item's attributes between BeginPageItemAttr and EndPageItemAttr. The child elements
 * are chosen by InXMLPageItemAttrCreateChild and started on the same driver; without a driver the
 * whole element is passed over.
 */
#include "interchange/aic/layobj/InXMLPageItemAttr.h"

#include "interchange/aic/layobj/InXMLPageItemElements.h"

int32_t InXMLPageItemAttr::Start(ZTXmlAttributes &) {
    return m_driver ? m_driver->BeginPageItemAttr() : 0;
}

int32_t InXMLPageItemAttr::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    IXMLElement *child = nullptr;
    const int32_t r = InXMLPageItemAttrCreateChild(name, m_context, m_driver, child);
    // A result of 0 without a child passes the element over instead of failing the read.
    if (r || !child)
        return r;
    return child->Start(attributes);
}

int32_t InXMLPageItemAttr::End() {
    return m_driver ? m_driver->EndPageItemAttr() : 0;
}
