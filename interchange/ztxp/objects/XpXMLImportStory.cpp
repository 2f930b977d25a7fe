/*
 * Reads a story element that sits in a table object or a layout object; the constructor used
 * decides which of the two parent pointers is set. OnStart begins the story on the parent and gets
 * a driver from it, the children and text go to that driver, and OnEnd gives it back.
 */
#include "interchange/ztxp/objects/XpXMLImportStory.h"

#include "base/core/misc/ZTDiscard.h"
#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/objects/XpXMLFrameIDList.h"

#include <new>

int32_t XpXMLImportStory::OnStart(ZTXmlAttributes &attributes) {
    int32_t rc = m_tabObj ? m_tabObj->BeginStory() : m_layObj ? m_layObj->BeginStory() : 0;
    if (rc == 0) {
        rc = m_tabObj ? m_tabObj->GetStoryDriver(m_driver) : m_layObj ? m_layObj->GetStoryDriver(m_driver) : 0;
        // With the driver cleared, OnChild and OnText skip the whole content of a story that could
        // not be opened.
        if (rc)
            m_driver = nullptr;
    }
    ZTDiscard(
        XpXMLStory::OnStart(attributes),
        "the story element's own start only begins the document on its driver, whose result the begin above gave");
    return rc;
}

int32_t XpXMLImportStory::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    if (name == ZTWString(u"ztxp:frameidlist")) {
        auto *list = new (std::nothrow) XpXMLFrameIDList(name, GetHandler(), m_driver);
        return list ? list->OnStart(attributes) : 0;
    }
    return XpXMLStory::OnChild(name, attributes);
}

int32_t XpXMLImportStory::OnText(ZTWString text) {
    return m_driver ? XpXMLStory::OnText(text) : 0;
}

int32_t XpXMLImportStory::OnEnd() {
    ZTDiscard(XpXMLStory::OnEnd(), "the base element's end does nothing and returns 0");
    // The driver is released before the story is ended, the reverse of OnStart. EndStory is called
    // even if the release fails, and the release error is the one returned.
    const int32_t released = m_tabObj ? m_tabObj->ReleaseStoryDriver() : m_layObj ? m_layObj->ReleaseStoryDriver() : 0;
    const int32_t ended = m_tabObj ? m_tabObj->EndStory() : m_layObj ? m_layObj->EndStory() : 0;
    m_driver = nullptr;
    return released ? released : ended;
}
