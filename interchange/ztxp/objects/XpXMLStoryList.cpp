/*
 * Brackets the list stories of one parent driver between BeginStoryList and EndStoryList. A
 * constructor sets one of the two driver pointers and leaves the other null, so the tests of
 * m_tabObj here choose the table object or, failing that, the layout object.
 */
#include "interchange/ztxp/objects/XpXMLStoryList.h"

#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/objects/XpXMLImportStory.h"

#include <new>

int32_t XpXMLStoryList::OnStart(ZTXmlAttributes &) {
    if (m_tabObj)
        return m_tabObj->BeginStoryList();
    return m_layObj ? m_layObj->BeginStoryList() : 0;
}

int32_t XpXMLStoryList::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!(name == ZTWString(u"ztxp:story")))
        return 0;
    XpXMLImportStory *story = m_tabObj ? new (std::nothrow) XpXMLImportStory(name, GetHandler(), m_tabObj)
                                       : new (std::nothrow) XpXMLImportStory(name, GetHandler(), m_layObj);
    return story ? story->OnStart(attributes) : 0;
}

int32_t XpXMLStoryList::OnEnd() {
    if (m_tabObj)
        return m_tabObj->EndStoryList();
    return m_layObj ? m_layObj->EndStoryList() : 0;
}
