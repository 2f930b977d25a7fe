/*
 * Brackets a layout object on its driver and starts the page-item and story lists inside it. The
 * driver is either given at construction or borrowed from a story's driver in Start and released
 * in End.
 */
#include "interchange/aic/layobj/InXMLLayObj.h"

#include <new>

#include "interchange/aic/layobj/InXMLPageItemList.h"
#include "interchange/aic/layobj/InXMLStoryList.h"

IXMLElement *InXMLLayObj::MakeInline(InXMLHandler *context, IInStoryDriver *story) {
    return new (std::nothrow) InXMLLayObj(context, story);
}

int32_t InXMLLayObj::Start(ZTXmlAttributes &) {
    if (m_story) {
        const int32_t r = m_story->GetLayObjDriver(m_driver);
        if (r)
            return r;
    }
    // A story may supply no driver without an error; the children and the end are then skipped.
    return m_driver ? m_driver->BeginLayObj() : 0;
}

int32_t InXMLLayObj::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    if (name == ZTString("aic:pageitemlist"))
        return InXMLStartChild(new (std::nothrow) InXMLPageItemList(m_context, m_driver), attributes);
    if (name == ZTString("aic:storylist"))
        return InXMLStartChild(new (std::nothrow) InXMLStoryList(m_context, m_driver), attributes);
    return 0;
}

int32_t InXMLLayObj::End() {
    if (!m_driver)
        return 0;
    const int32_t r = m_driver->EndLayObj();
    if (!m_story)
        return r;
    // The story's driver gets its layout-object driver back also when the end failed.
    const int32_t released = m_story->ReleaseLayObjDriver();
    // The driver is no longer ours after the release, so later calls must find null. If both steps
    // fail, the error from ending the object wins over the one from releasing.
    m_driver = nullptr;
    return r ? r : released;
}
