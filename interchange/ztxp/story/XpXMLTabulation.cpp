#include "interchange/ztxp/story/XpXMLTabulation.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "interchange/ztxp/frame/XpXMLHandler.h"
#include "interchange/ztxp/story/XpXMLPTabStop.h"

#include <new>

const ZTXmlAttrDesc *XpXMLTabulation::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLTabulation::OnStart(ZTXmlAttributes &attributes) {
    m_tabs.Clear();
    m_failed = false;
    return IZTXmlElement::OnStart(attributes);
}

int32_t XpXMLTabulation::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (m_failed)
        return 0;
    int32_t rc = 0;
    if (XpXMLHandler::GetLocalName(name) == ZTString("tbstp")) {
        auto *stop = new (std::nothrow) XpXMLPTabStop(name, GetHandler());
        rc = stop ? stop->OnStart(attributes) : ZTErr::ALLOCERR;
        if (rc == 0)
            rc = m_tabs.AddTab(stop->GetTab());
    } else {
        rc = IZTXmlElement::OnChild(name, attributes);
    }
    if (rc)
        m_failed = true;
    return rc;
}

int32_t XpXMLTabulation::OnText(ZTWString) {
    return 0;
}

int32_t XpXMLTabulation::OnEnd() {
    if (m_failed || !m_driver)
        return 0;
    return m_driver->BeginParaTabs(m_tabs);
}
