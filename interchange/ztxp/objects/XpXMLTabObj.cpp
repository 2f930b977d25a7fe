/*
 * Plays one table object from XML onto a table-object driver: OnStart gets the driver, OnChild
 * gives it to the table, story list and slug elements, and OnEnd closes the object and gives a
 * borrowed driver back.
 */
#include "interchange/ztxp/objects/XpXMLTabObj.h"

#include "interchange/ztxp/boxes/XpXMLTable.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/frame/XpXMLSlug.h"
#include "interchange/ztxp/objects/XpXMLStoryList.h"

#include <new>

int32_t XpXMLTabObj::OnStart(ZTXmlAttributes &) {
    if (m_story) {
        // After a failed get the driver is null, so OnChild and OnEnd do nothing and no release is
        // made for it.
        if (int32_t rc = m_story->GetTabObjDriver(m_driver)) {
            m_driver = nullptr;
            return rc;
        }
    }
    return m_driver ? m_driver->BeginTabObj() : 0;
}

int32_t XpXMLTabObj::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    IZTXmlElement *child = nullptr;
    if (name == ZTWString(u"ztxp:table"))
        child = new (std::nothrow) XpXMLTable(name, GetHandler(), m_driver);
    else if (name == ZTWString(u"ztxp:storylist"))
        child = new (std::nothrow) XpXMLStoryList(name, GetHandler(), m_driver);
    else if (name == ZTWString(u"ztxp:slug"))
        child = new (std::nothrow) XpXMLSlug(name, GetHandler(), m_driver);
    return child ? child->OnStart(attributes) : 0;
}

int32_t XpXMLTabObj::OnEnd() {
    if (!m_driver)
        return 0;
    const int32_t ended = m_driver->EndTabObj();
    m_driver = nullptr;
    if (!m_story)
        return ended;
    // The release runs even when EndTabObj failed; the earlier error is the one reported.
    const int32_t released = m_story->ReleaseTabObjDriver();
    return ended ? ended : released;
}
