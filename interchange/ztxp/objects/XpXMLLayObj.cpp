/*
 * Reads a layout object element into driver calls. The driver is either borrowed from a story
 * driver in OnStart or was there from the start, and box lists and story lists are passed to child
 * elements that share it.
 */
#include "interchange/ztxp/objects/XpXMLLayObj.h"

#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/objects/XpXMLBoxList.h"
#include "interchange/ztxp/objects/XpXMLStoryList.h"

#include <new>

int32_t XpXMLLayObj::OnStart(ZTXmlAttributes &) {
    if (m_story) {
        // Clearing the driver makes OnChild and OnEnd do nothing, so a Get that failed is not
        // followed by a Release.
        if (int32_t rc = m_story->GetLayObjDriver(m_driver)) {
            m_driver = nullptr;
            return rc;
        }
    }
    return m_driver ? m_driver->BeginLayObj() : 0;
}

int32_t XpXMLLayObj::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    IZTXmlElement *child = nullptr;
    if (name == ZTWString(u"ztxp:boxlist"))
        child = new (std::nothrow) XpXMLBoxList(name, GetHandler(), m_driver);
    else if (name == ZTWString(u"ztxp:storylist"))
        child = new (std::nothrow) XpXMLStoryList(name, GetHandler(), m_driver);
    return child ? child->OnStart(attributes) : 0;
}

int32_t XpXMLLayObj::OnEnd() {
    if (!m_driver)
        return 0;
    const int32_t ended = m_driver->EndLayObj();
    m_driver = nullptr;
    // Only a driver borrowed from a story is given back, and only after EndLayObj has been called
    // on it. An error from EndLayObj goes before one from the release, which is made in either
    // case.
    if (!m_story)
        return ended;
    const int32_t released = m_story->ReleaseLayObjDriver();
    return ended ? ended : released;
}
