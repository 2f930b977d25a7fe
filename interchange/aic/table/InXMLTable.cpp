#include "interchange/aic/table/InXMLTable.h"

#include <new>

#include "interchange/aic/story/InXMLHandler.h"
#include "interchange/aic/story/InXMLValueRead.h"
#include "interchange/aic/table/InXMLCAttr.h"
#include "interchange/aic/table/InXMLRAttr.h"
#include "interchange/aic/table/InXMLSlug.h"
#include "interchange/aic/table/InXMLTR.h"
#include "interchange/aic/table/InXMLTableAttr.h"

IXMLElement *InXMLTable::MakeInline(InXMLHandler *context, IInStoryDriver *story) {
    return new (std::nothrow) InXMLTable(context, story);
}

int32_t InXMLTable::Start(ZTXmlAttributes &attributes) {
    if (m_story) {
        // No table driver: the table is skipped, and not released either.
        const int32_t r = m_story->GetTableDriver(m_driver);
        if (r)
            return r;
    }
    if (!m_driver)
        return 0;
    return m_driver->BeginTable(InXMLReadInt(attributes, "cols"), InXMLReadInt(attributes, "rows"),
                                InXMLReadInt(attributes, "heads"), InXMLReadInt(attributes, "feet"));
}

int32_t InXMLTable::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    IXMLElement *child = nullptr;
    if (name == ZTString("aic:slug"))
        child = new (std::nothrow) InXMLSlug(m_context, m_driver, m_context->GetSlugConverter());
    else if (name == ZTString("aic:tableattr"))
        child = new (std::nothrow) InXMLTableAttr(m_context, m_driver);
    else if (name == ZTString("aic:rattr"))
        child = new (std::nothrow) InXMLRAttr(m_context, m_driver);
    else if (name == ZTString("aic:cattr"))
        child = new (std::nothrow) InXMLCAttr(m_context, m_driver);
    else if (name == ZTString("aic:tr"))
        child = new (std::nothrow) InXMLTR(m_context, m_driver);
    else
        return 0;
    return InXMLStartChild(child, attributes);
}

int32_t InXMLTable::End() {
    if (!m_driver)
        return 0;
    const int32_t r = m_driver->EndTable();
    if (!m_story)
        return r;
    const int32_t released = m_story->ReleaseTableDriver();
    return r ? r : released;
}
