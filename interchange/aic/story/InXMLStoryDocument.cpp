#include "interchange/aic/story/InXMLStoryDocument.h"

#include <new>

#include "interchange/aic/story/InXMLStory.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"

InXMLStoryDocument::InXMLStoryDocument(InXMLHandler *context, InXMLStoryReadDriver *storyReader, int32_t documentFlag)
    : IXMLElement(context), m_storyReader(storyReader), m_documentFlag(documentFlag) {}

int32_t InXMLStoryDocument::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (name == ZTString("aic:story") && m_storyReader)
        return InXMLStartChild(new (std::nothrow) InXMLStory(m_context, m_storyReader, m_documentFlag), attributes);
    return 0;
}
