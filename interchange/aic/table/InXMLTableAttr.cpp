/*
 * Passes the start and end of the table attribute element on to the table driver and starts the
 * child element that a factory function picks by name; with no driver, all three calls do nothing
 * and return 0.
 */
#include "interchange/aic/table/InXMLTableAttr.h"

#include <new>

#include "interchange/aic/story/InXMLValueRead.h"
#include "interchange/aic/table/InXMLTableElements.h"

int32_t InXMLTableAttr::Start(ZTXmlAttributes &) {
    return m_driver ? m_driver->BeginTableAttr() : 0;
}

int32_t InXMLTableAttr::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    IXMLElement *child = nullptr;
    const int32_t r = InXMLTableAttrCreateChild(name, m_context, m_driver, child);
    // A result of 0 with no child is returned as success, so Start runs only on a child that
    // exists.
    if (r || !child)
        return r;
    return child->Start(attributes);
}

int32_t InXMLTableAttr::End() {
    return m_driver ? m_driver->EndTableAttr() : 0;
}
