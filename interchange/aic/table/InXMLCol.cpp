#include "interchange/aic/table/InXMLCol.h"

#include <new>

#include "interchange/aic/story/InXMLValueRead.h"
#include "interchange/aic/table/InXMLTableElements.h"

int32_t InXMLCol::Start(ZTXmlAttributes &attributes) {
    return m_driver ? m_driver->BeginColumn(InXMLReadInt(attributes, "num")) : 0;
}

int32_t InXMLCol::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    IXMLElement *child = nullptr;
    const int32_t r = InXMLColCreateChild(name, m_context, m_driver, child);
    if (r || !child)
        return r;
    return child->Start(attributes);
}

int32_t InXMLCol::End() {
    return m_driver ? m_driver->EndColumn() : 0;
}
