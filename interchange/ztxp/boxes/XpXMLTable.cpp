/*
 * Turns one table element into calls on a table driver borrowed from the parent table object or
 * box. OnStart gets the driver and begins the table, OnChild gives the same driver to each known
 * child element, and OnEnd ends the table before giving the driver back. m_driver ties these
 * together: while it is null, children are ignored and the end tag makes no driver call, which is
 * how a skipped or refused table passes through.
 */
#include "interchange/ztxp/boxes/XpXMLTable.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/ztxp/drivers/IXpBoxDriver.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/drivers/IXpTableDriver.h"
#include "interchange/ztxp/boxes/XpXMLCell.h"
#include "interchange/ztxp/boxes/XpXMLCol.h"
#include "interchange/ztxp/boxes/XpXMLGrid.h"
#include "interchange/ztxp/boxes/XpXMLRow.h"
#include "interchange/ztxp/boxes/XpXMLTableAttr.h"

#include <new>

// Each constructor sets one parent and leaves the other null; the later calls test the table
// object first.
XpXMLTable::XpXMLTable(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTabObjDriver *parent)
    : IZTXmlElement(name, handler, 0), m_parentTabObj(parent) {}

XpXMLTable::XpXMLTable(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *parent)
    : IZTXmlElement(name, handler, 0), m_parentBox(parent) {}

int32_t XpXMLTable::OnStart(ZTXmlAttributes &attributes) {
    int32_t rc = 0;
    if (m_parentTabObj)
        rc = m_parentTabObj->GetTableDriver(m_driver);
    else if (m_parentBox)
        rc = m_parentBox->GetTableDriver(m_driver);
    if (rc) {
        // Cleared so that OnEnd neither ends nor releases a table driver the parent failed to
        // provide.
        m_driver = nullptr;
        return rc;
    }
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    const ZTRealPoint point(numbers.Double("x"), numbers.Double("y"));
    const int32_t cols = numbers.Long("cols");
    const int32_t rows = numbers.Long("rows");
    // XpXMLTableWriteDriver writes these bytes as signed numbers, and the cast undoes that: 200 is
    // written as -56 and becomes 200 again here.
    const auto taborder = static_cast<uint8_t>(numbers.Long("taborder"));
    const auto suppressoutput = static_cast<uint8_t>(numbers.Long("suppressoutput"));
    const auto maintaingeometry = static_cast<uint8_t>(numbers.Long("maintaingeometry"));
    // One check after the reads covers all seven attributes, so BeginTable is not called once a
    // number has been refused.
    if (numbers.GetResult()) {
        // The driver goes back before the tag is refused, as it would at the end tag.
        ZTDiscard((m_parentTabObj ? m_parentTabObj->ReleaseTableDriver() : m_parentBox->ReleaseTableDriver()),
                  "the refused tag's error is the one returned");
        m_driver = nullptr;
        return numbers.GetResult();
    }
    return m_driver->BeginTable(cols, rows, point, taborder, suppressoutput, maintaingeometry);
}

int32_t XpXMLTable::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTXmlEleParserHandler *handler = GetHandler();
    IZTXmlElement *child = nullptr;
    if (name == ZTWString(u"ztxp:tableattr"))
        child = new (std::nothrow) XpXMLTableAttr(name, handler, m_driver);
    else if (name == ZTWString(u"ztxp:row"))
        child = new (std::nothrow) XpXMLRow(name, handler, m_driver);
    else if (name == ZTWString(u"ztxp:col"))
        child = new (std::nothrow) XpXMLCol(name, handler, m_driver);
    else if (name == ZTWString(u"ztxp:cell"))
        child = new (std::nothrow) XpXMLCell(name, handler, m_driver);
    else if (name == ZTWString(u"ztxp:grid"))
        child = new (std::nothrow) XpXMLGrid(name, handler, m_driver);
    return child ? child->OnStart(attributes) : 0;
}

int32_t XpXMLTable::OnEnd() {
    ZTDiscard(IZTXmlElement::OnEnd(), "the base element's end does nothing and returns 0");
    if (!m_driver)
        return 0;
    const int32_t ended = m_driver->EndTable();
    int32_t released = 0;
    if (m_parentTabObj)
        released = m_parentTabObj->ReleaseTableDriver();
    else if (m_parentBox)
        released = m_parentBox->ReleaseTableDriver();
    m_driver = nullptr;
    // The driver is released even if EndTable fails, and the EndTable error wins: ended 5 with
    // released 7 returns 5.
    return ended ? ended : released;
}
