#include "interchange/aic/table/InXMLRow.h"

#include <new>

#include "interchange/aic/story/InXMLValueRead.h"
#include "interchange/aic/table/InXMLTableElements.h"

int32_t InXMLRow::Start(ZTXmlAttributes &attributes) {
    return m_driver ? m_driver->BeginRow(InXMLReadInt(attributes, "num")) : 0;
}

int32_t InXMLRow::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    IXMLElement *child = nullptr;
    const int32_t r = InXMLRowCreateChild(name, m_context, m_driver, child);
    if (r || !child)
        return r;
    return child->Start(attributes);
}

int32_t InXMLRow::End() {
    return m_driver ? m_driver->EndRow() : 0;
}
