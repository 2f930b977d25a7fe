/*
 * Brackets the stories between BeginStoryList and EndStoryList on one driver, which the story
 * children share. With no driver the calls return 0 and no child is made.
 */
#include "interchange/aic/layobj/InXMLStoryList.h"

#include <new>

#include "interchange/aic/layobj/InXMLPIStory.h"

int32_t InXMLStoryList::Start(ZTXmlAttributes &) {
    return m_driver ? m_driver->BeginStoryList() : 0;
}

int32_t InXMLStoryList::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver || name != ZTString("aic:story"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLPIStory(m_context, m_driver), attributes);
}

int32_t InXMLStoryList::End() {
    return m_driver ? m_driver->EndStoryList() : 0;
}
