/*
 * Brackets the box attributes of a table: the start tag begins the group and then borrows a box
 * driver, the end tag returns that driver before ending the group.
 */
#include "interchange/ztxp/boxes/XpXMLTableAttr.h"

#include "base/core/misc/ZTDiscard.h"
#include "interchange/ztxp/drivers/IXpTableDriver.h"

int32_t XpXMLTableAttr::OnStart(ZTXmlAttributes &) {
    if (!m_parentTable)
        return 0;
    if (int32_t rc = m_parentTable->BeginTableAttr())
        return rc;
    if (int32_t rc = m_parentTable->GetBoxDriver(m_driver)) {
        // Keeps OnEnd from releasing a driver that was not obtained.
        m_driver = nullptr;
        return rc;
    }
    return 0;
}

int32_t XpXMLTableAttr::OnEnd() {
    if (!m_driver)
        return 0;
    ZTDiscard(m_parentTable->ReleaseBoxDriver(), "releasing the nested box writer always succeeds");
    m_driver = nullptr;
    return m_parentTable->EndTableAttr();
}
