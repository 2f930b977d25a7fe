#include "interchange/aic/table/InXMLTD.h"

#include "interchange/aic/story/InXMLValueRead.h"
#include "interchange/aic/table/InXMLTableElements.h"

int32_t InXMLTD::Start(ZTXmlAttributes &attributes) {
    if (!m_table)
        return 0;
    const int32_t top = InXMLReadInt(attributes, "t");
    const int32_t left = InXMLReadInt(attributes, "l");
    const int32_t width = InXMLReadInt(attributes, "w");
    const int32_t height = InXMLReadInt(attributes, "h");
    int32_t r = m_table->BeginCell(left, top, width, height);
    if (r)
        return r;
    IInStoryDriver *story = nullptr;
    if ((r = m_table->GetStoryDriver(story)) != 0)
        return r;
    m_driver = story;
    return m_driver ? m_driver->BeginDocument(0) : 0;
}

int32_t InXMLTD::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_table)
        return 0;
    IXMLElement *child = nullptr;
    const int32_t r = InXMLCellCreateChild(name, m_context, m_table, child);
    if (r)
        return r;
    if (child)
        return child->Start(attributes);
    return InXMLStory::CreateChild(name, attributes);
}

int32_t InXMLTD::End() {
    if (!m_table)
        return 0;
    const int32_t ended = m_driver ? m_driver->EndDocument(0) : 0;
    const int32_t released = m_table->ReleaseStoryDriver();
    const int32_t r = m_table->EndCell();
    m_driver = nullptr;
    return ended ? ended : released ? released : r;
}
