/*
 * Drives an IInStoryDriver from the content of a story element. The start and end tags bracket the
 * content with BeginDocument and EndDocument, character data and ACE instructions become AddText,
 * and CreateChild routes child elements by name, leaving the names it does not know itself to
 * InXMLStoryCreateChild. Without a driver the begin, end and text calls do nothing and return 0.
 */
#include "interchange/aic/story/InXMLStory.h"

#include <new>

#include "interchange/aic/story/InXMLFrameIDList.h"
#include "interchange/aic/story/InXMLHandler.h"
#include "interchange/aic/story/InXMLStoryElements.h"
#include "interchange/aic/story/InXMLValueRead.h"

InXMLStory::InXMLStory(InXMLHandler *context, IInStoryDriver *driver, int32_t documentFlag)
    : IXMLElement(context), m_driver(driver), m_documentFlag(documentFlag) {}

InXMLStory::InXMLStory(InXMLHandler *context) : IXMLElement(context) {}

int32_t InXMLStory::Start(ZTXmlAttributes &) {
    return m_driver ? m_driver->BeginDocument(m_documentFlag) : 0;
}

int32_t InXMLStory::End() {
    return m_driver ? m_driver->EndDocument(m_documentFlag) : 0;
}

int32_t InXMLStory::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (name == ZTString("aic:table"))
        return m_driver ? m_context->StartInlineTable(m_driver, attributes) : 0;
    if (name == ZTString("aic:layobj"))
        return m_driver ? m_context->StartInlineLayObj(m_driver, attributes) : 0;
    // Any story may name its frames, not only one inside a layout object: what the writer gives,
    // the reader takes.
    if (name == ZTString("aic:frameidlist"))
        return m_driver ? InXMLStartChild(new (std::nothrow) InXMLFrameIDList(m_context, m_driver), attributes) : 0;
    IXMLElement *child = nullptr;
    const int32_t r = InXMLStoryCreateChild(name, m_context, m_driver, m_context->GetMarkConverter(), child);
    if (r || !child)
        return r;
    return child->Start(attributes);
}

int32_t InXMLStory::ProcessingInstruction(const ZTString &target, const ZTString &data) {
    if (!m_driver || target != ZTString("ACE") || data.IsEmpty())
        return 0;
    // The number is cut to its low 16 bits, so 7 adds the unit U+0007 and 65543 (0x10007) adds the
    // same one. Zero adds nothing.
    const char16_t unit = static_cast<char16_t>(InXMLTextToInt(data) & 0xFFFF);
    if (!unit)
        return 0;
    return m_driver->AddText(ZTWString(&unit, 1));
}

int32_t InXMLStory::Characters(const ZTWString &text) {
    if (!m_driver)
        return 0;
    ZTWString copy;
    copy.Reserve(text.GetLength());
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        // This undoes the mapping of the writer's AddText, where U+2029 stands for a carriage
        // return and U+2028 for a line feed. A literal line feed in the XML therefore also becomes
        // a carriage return.
        if (unit == u'\n' || unit == 0x2029)
            copy.AppendChar(u'\r');
        else if (unit == 0x2028)
            copy.AppendChar(u'\n');
        else
            copy.AppendChar(unit);
    }
    return copy.IsEmpty() ? 0 : m_driver->AddText(copy);
}
