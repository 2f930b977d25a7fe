/*
 * Picks the child element that matches the one driver given at construction and starts it. The
 * constructors each set a single driver pointer, so the other two branches can't match.
 */
#include "interchange/ztxp/story/XpXMLDocument.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/ztxp/frame/XpXMLHandler.h"
#include "interchange/ztxp/story/XpStoryInlinePlayers.h"
#include "interchange/ztxp/story/XpXMLStory.h"

#include <new>

int32_t XpXMLDocument::OnStart(ZTXmlAttributes &) {
    return 0;
}

int32_t XpXMLDocument::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    IZTXmlElement *child = nullptr;
    if (m_layObj && name == ZTWString(u"ztxp:layobj"))
        child = XpNewLayObjElement(name, GetHandler(), m_layObj, m_documentFlag);
    else if (m_tabObj && name == ZTWString(u"ztxp:tabobj"))
        child = XpNewTabObjElement(name, GetHandler(), m_tabObj, m_documentFlag);
    else if (m_story && name == ZTWString(u"ztxp:story"))
        child = new (std::nothrow) XpXMLStory(name, GetHandler(), m_story, m_documentFlag);
    else
        return 0;
    // Reached only for a matching name, so null here means that creating the element failed.
    if (!child)
        return ZTErr::ALLOCERR;
    // Counted before the child starts, so a child whose start fails is counted too.
    static_cast<XpXMLHandler *>(GetHandler())->CountTopLevel();
    return child->OnStart(attributes);
}
