/*
 * Turns one "aic:pageitem" element into calls on a page-item driver. Start fetches the driver from
 * the layout object or the parent item and begins the item, CreateChild hands that driver to the
 * elements of the parts, and End ends the item and gives the driver back to where it came from.
 * Child items repeat this with the current driver as their parent, so items can nest to any depth.
 */
#include "interchange/aic/layobj/InXMLPageItem.h"

#include <new>

#include "base/core/misc/ZTDiscard.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/aic/layobj/InXMLImageItem.h"
#include "interchange/aic/layobj/InXMLObjStyle.h"
#include "interchange/aic/layobj/InXMLPageItemAttr.h"
#include "interchange/aic/layobj/InXMLPathGeometry.h"
#include "interchange/aic/layobj/InXMLStandOff.h"
#include "interchange/aic/layobj/InXMLTextFrame.h"
#include "interchange/aic/story/InXMLHandler.h"
#include "interchange/aic/story/InXMLValueRead.h"
#include "interchange/aic/table/InXMLSlug.h"

int32_t InXMLPageItem::Start(ZTXmlAttributes &attributes) {
    int32_t r = 0;
    // At most one source is set, by the choice of constructor. With neither, as for a child of an
    // item without a driver, m_driver stays null and the result is 0.
    if (m_layObj)
        r = m_layObj->GetPageItemDriver(m_driver);
    else if (m_parent)
        r = m_parent->GetPageItemDriver(m_driver);
    if (r || !m_driver)
        return r;
    ZTXmlLeadingNumbers numbers(attributes);
    const int32_t id = numbers.Long("id");
    const auto type = static_cast<int16_t>(numbers.Long("type"));
    const int32_t page = numbers.Long("page");
    if (numbers.GetResult()) {
        // The driver goes back before the tag is refused, as it would at the end tag.
        ZTDiscard(m_layObj ? m_layObj->ReleasePageItemDriver() : m_parent->ReleasePageItemDriver(),
                  "the refused tag's error is the one returned");
        // With the pointer cleared, End does nothing, so the driver is not released a second time.
        m_driver = nullptr;
        return numbers.GetResult();
    }
    return m_driver->BeginPageItem(id, type, page, InXMLReadText(attributes, "layer"));
}

// The type of m_driver picks the constructor for a child item, so the new item asks this item's
// driver and not the layout object. Names that are not listed are passed over with 0.
int32_t InXMLPageItem::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    // Without a driver the child items still come, and call nothing.
    if (name == ZTString("aic:pageitem"))
        return InXMLStartChild(new (std::nothrow) InXMLPageItem(m_context, m_driver), attributes);
    if (!m_driver)
        return 0;
    IXMLElement *child = nullptr;
    if (name == ZTString("aic:pathgeometry"))
        child = new (std::nothrow) InXMLPathGeometry(m_context, m_driver);
    else if (name == ZTString("aic:objectstyle"))
        child = new (std::nothrow) InXMLObjStyle(m_context, m_driver);
    else if (name == ZTString("aic:textframe"))
        child = new (std::nothrow) InXMLTextFrame(m_context, m_driver);
    else if (name == ZTString("aic:imageitem"))
        child = new (std::nothrow) InXMLImageItem(m_context, m_driver);
    else if (name == ZTString("aic:standoff"))
        child = new (std::nothrow) InXMLStandOff(m_context, m_driver);
    else if (name == ZTString("aic:slug"))
        child = new (std::nothrow) InXMLSlug(m_context, m_driver, m_context->GetSlugConverter());
    else if (name == ZTString("aic:pageitemattr"))
        child = new (std::nothrow) InXMLPageItemAttr(m_context, m_driver);
    else
        return 0;
    return InXMLStartChild(child, attributes);
}

// A driver that is not null proves that m_layObj or m_parent is set, so m_parent can be used
// without a check. The error of EndPageItem wins over that of the release.
int32_t InXMLPageItem::End() {
    if (!m_driver)
        return 0;
    const int32_t r = m_driver->EndPageItem();
    // The driver goes back also when the end failed.
    const int32_t released = m_layObj ? m_layObj->ReleasePageItemDriver() : m_parent->ReleasePageItemDriver();
    m_driver = nullptr;
    return r ? r : released;
}
