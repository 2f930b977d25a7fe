/*
 * Reads a box element and its children into calls on a box driver. OnStart checks the nesting
 * depth, borrows a driver from the layout object or the enclosing box and begins the box; OnChild
 * passes that driver on to child elements; OnEnd ends the box and gives the driver back. A null
 * m_driver means there is nothing to fill, and then children and end tag are ignored with result
 * 0.
 */
#include "interchange/ztxp/boxes/XpXMLBox.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlAttrRead.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/ztxp/boxes/XpBoxPropRows.h"
#include "interchange/ztxp/boxes/XpXMLPathGeometry.h"
#include "interchange/ztxp/drivers/IXpBoxDriver.h"
#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/ztxp/frame/XpXMLSlug.h"
#include "interchange/ztxp/frame/XpXMLLimit.h"
#include "interchange/ztxp/boxes/XpXMLTable.h"
#include "ix/objects/IxSessionSettings.h"

#include <climits>
#include <cstring>
#include <new>

int32_t XpXMLBox::GetMaxDepth() {
    if (const int32_t depth = IxSettings().xmlBoxMaxDepth; depth > 0)
        return depth;
    // The limit is clamped before the cast: 3,000,000,000 becomes INT32_MAX, where a bare cast
    // would turn it negative and OnStart would refuse every box.
    const int64_t depth = XpXMLLimit("ZTXP_MAX_BOX_DEPTH", kDefaultMaxDepth);
    return depth > INT32_MAX ? INT32_MAX : static_cast<int32_t>(depth);
}

XpXMLBox::XpXMLBox(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpLayObjDriver *parent)
    : IZTXmlElement(name, handler, 0), m_parentLayObj(parent) {}

XpXMLBox::XpXMLBox(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *parent)
    : IZTXmlElement(name, handler, 0), m_parentBox(parent) {}

// Sets neither of the two parents OnStart and OnEnd ask for a driver, so here none is obtained or
// released. A derived element has to set m_driver itself before its property children can arrive.
XpXMLBox::XpXMLBox(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTableDriver *parent)
    : IZTXmlElement(name, handler, 0), m_parentTable(parent) {}

int32_t XpXMLBox::OnStart(ZTXmlAttributes &attributes) {
    // Counts this element and each XpXMLBox above it; the cast also matches derived attribute
    // elements. At a limit of 256, a box with 255 such ancestors passes and one with 256 is
    // refused, before any driver is taken.
    int32_t depth = 1;
    for (IZTXmlElement *up = GetParent(); up; up = up->GetParent())
        if (dynamic_cast<XpXMLBox *>(up))
            ++depth;
    if (depth > GetMaxDepth())
        return ZTErr::XML_SYNTAX;
    int32_t rc = 0;
    if (m_parentLayObj)
        rc = m_parentLayObj->GetBoxDriver(m_driver);
    else if (m_parentBox)
        rc = m_parentBox->GetBoxDriver(m_driver);
    if (rc) {
        // Cleared so that later child and end calls do not use or release a driver that was not
        // obtained.
        m_driver = nullptr;
        return rc;
    }
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    const int64_t id = numbers.Int64("id");
    const auto content = static_cast<uint8_t>(numbers.Long("content"));
    const auto shape = static_cast<uint8_t>(numbers.Long("shape"));
    const double angle = numbers.Double("angle");
    const double skew = numbers.Double("skew");
    const int32_t page = numbers.Long("page");
    const int32_t order = numbers.Long("order");
    if (numbers.GetResult()) {
        // The driver goes back before the tag is refused, as it would at the end tag.
        ZTDiscard((m_parentLayObj ? m_parentLayObj->ReleaseBoxDriver() : m_parentBox->ReleaseBoxDriver()),
                  "the refused tag's error is the one returned");
        m_driver = nullptr;
        return numbers.GetResult();
    }
    return m_driver->BeginBox(id, content, shape, angle, skew, page, order, ZTXmlAttrText(attributes, "layer"));
}

int32_t XpXMLBox::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    const ZTString narrow = ZTWideToString(name, ZTCodePageMerged);
    const char *text = narrow.GetText();
    ZTXmlEleParserHandler *handler = GetHandler();
    IZTXmlElement *child = nullptr;
    // Property elements are complete at their start tag: the row makes the element, its attributes
    // are read, and the value is delivered at once. A failed read returns before the driver sees
    // anything.
    if (const XpBoxPropRow *row = XpFindBoxPropRow(narrow)) {
        IZTXmlElement *value = row->make(name, handler);
        if (!value)
            return 0;
        if (int32_t rc = value->OnStart(attributes))
            return rc;
        return row->deliver(*m_driver, *value);
    }
    if (std::strcmp(text, "ztxp:box") == 0)
        child = new (std::nothrow) XpXMLBox(name, handler, m_driver);
    else if (std::strcmp(text, "ztxp:pathgeometry") == 0 || std::strcmp(text, "ztxp:runaround") == 0 ||
             std::strcmp(text, "ztxp:cliping") == 0)
        child = new (std::nothrow) XpXMLPathGeometry(name, handler, m_driver);
    else if (std::strcmp(text, "ztxp:table") == 0)
        child = new (std::nothrow) XpXMLTable(name, handler, m_driver);
    else if (std::strcmp(text, "ztxp:slug") == 0)
        child = new (std::nothrow) XpXMLSlug(name, handler, m_driver);
    return child ? child->OnStart(attributes) : 0;
}

int32_t XpXMLBox::OnEnd() {
    ZTDiscard(IZTXmlElement::OnEnd(), "the base element's end does nothing and returns 0");
    if (!m_driver)
        return 0;
    // The driver is released even when EndBox fails, and EndBox's error takes precedence over the
    // release's.
    const int32_t ended = m_driver->EndBox();
    int32_t released = 0;
    if (m_parentLayObj)
        released = m_parentLayObj->ReleaseBoxDriver();
    else if (m_parentBox)
        released = m_parentBox->ReleaseBoxDriver();
    m_driver = nullptr;
    return ended ? ended : released;
}
