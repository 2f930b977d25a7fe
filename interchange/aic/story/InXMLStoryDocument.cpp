/*
 * Routes the children of the root element to whichever reader the constructor was given: a
 * layout-object reader, a table reader or a story reader. Each constructor sets one of the three
 * and leaves the others null, and a child whose name does not fit that reader returns 0 without an
 * element being started.
 */
#include "interchange/aic/story/InXMLStoryDocument.h"

#include <new>

#include "interchange/aic/story/InXMLHandler.h"
#include "interchange/aic/story/InXMLStory.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/drivers/IInTableDriver.h"

InXMLStoryDocument::InXMLStoryDocument(InXMLHandler *context, InXMLStoryReadDriver *storyReader, int32_t documentFlag)
    : IXMLElement(context), m_storyReader(storyReader), m_documentFlag(documentFlag) {}

InXMLStoryDocument::InXMLStoryDocument(InXMLHandler *context, IInTableDriver *tableReader)
    : IXMLElement(context), m_storyReader(nullptr), m_documentFlag(1), m_tableReader(tableReader) {}

InXMLStoryDocument::InXMLStoryDocument(InXMLHandler *context, IInLayObjDriver *layObjReader)
    : IXMLElement(context), m_storyReader(nullptr), m_documentFlag(1), m_layObjReader(layObjReader) {}

int32_t InXMLStoryDocument::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (name == ZTString("aic:layobj") && m_layObjReader)
        return m_context->StartLayObj(m_layObjReader, attributes);
    if (name == ZTString("aic:table") && m_tableReader)
        return m_context->StartTable(m_tableReader, attributes);
    if (name == ZTString("aic:story") && m_storyReader)
        return InXMLStartChild(new (std::nothrow) InXMLStory(m_context, m_storyReader, m_documentFlag), attributes);
    return 0;
}

int32_t InXMLStoryDocument::Start(ZTXmlAttributes &) {
    // With a story reader both pointers tested here are null and nothing is begun. The story's
    // BeginDocument then comes from InXMLStory::Start, so the reader does not get it twice.
    if (m_layObjReader)
        return m_layObjReader->BeginDocument(1);
    return m_tableReader ? m_tableReader->BeginDocument(1) : 0;
}

int32_t InXMLStoryDocument::End() {
    if (m_layObjReader)
        return m_layObjReader->EndDocument(1);
    return m_tableReader ? m_tableReader->EndDocument(1) : 0;
}
