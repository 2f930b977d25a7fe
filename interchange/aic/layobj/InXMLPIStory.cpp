#include "interchange/aic/layobj/InXMLPIStory.h"

int32_t InXMLPIStory::Start(ZTXmlAttributes &) {
    if (!m_layObj)
        return 0;
    int32_t r = m_layObj->BeginStory();
    if (r)
        return r;
    m_begun = true;
    if ((r = m_layObj->GetStoryDriver(m_driver)) != 0)
        return r;
    // The story's document operations frame it for the target, which may create the story there.
    return m_driver ? m_driver->BeginDocument(0) : 0;
}

int32_t InXMLPIStory::End() {
    if (!m_begun)
        return 0;
    int32_t r = m_driver ? m_driver->EndDocument(0) : 0;
    const int32_t released = m_layObj->ReleaseStoryDriver();
    m_driver = nullptr;
    if (!r)
        r = released;
    const int32_t ended = m_layObj->EndStory();
    return r ? r : ended;
}
