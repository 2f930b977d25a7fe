/*
 * Puts BeginBoxList and EndBoxList around the box children, each read by an XpXMLBox on the same
 * layout-object driver. Other children are passed over, and without a driver nothing happens and
 * the result is 0.
 */
#include "interchange/ztxp/objects/XpXMLBoxList.h"

#include "interchange/ztxp/boxes/XpXMLBox.h"
#include "interchange/ztxp/drivers/IXpLayObjDriver.h"

#include <new>

int32_t XpXMLBoxList::OnStart(ZTXmlAttributes &) {
    return m_driver ? m_driver->BeginBoxList() : 0;
}

int32_t XpXMLBoxList::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver || !(name == ZTWString(u"ztxp:box")))
        return 0;
    auto *box = new (std::nothrow) XpXMLBox(name, GetHandler(), m_driver);
    return box ? box->OnStart(attributes) : 0;
}

int32_t XpXMLBoxList::OnEnd() {
    return m_driver ? m_driver->EndBoxList() : 0;
}
