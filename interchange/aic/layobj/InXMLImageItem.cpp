/*
 * Reads an image element and drives the page-item driver through it: Start begins the image with
 * its name and bounds, the children add their settings, and End closes it. The matrix is the
 * exception, as its child fills a member here that reaches the driver only in End.
 */
#include "interchange/aic/layobj/InXMLImageItem.h"

#include <new>

#include "base/core/misc/ZTRealRect.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/aic/layobj/InXMLImageClipPath.h"
#include "interchange/aic/layobj/InXMLImageClipSettings.h"
#include "interchange/aic/layobj/InXMLMatrix.h"
#include "interchange/aic/layobj/InXMLPageItemElements.h"
#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLImageItem::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    ZTRealRect bounds;
    bounds.left = numbers.Double("left");
    bounds.top = numbers.Double("top");
    bounds.right = numbers.Double("right");
    bounds.bottom = numbers.Double("bottom");
    // An error in the bounds returns before the image is begun on the driver.
    if (numbers.GetResult())
        return numbers.GetResult();
    return m_driver->BeginImageItem(InXMLReadString(attributes, "name"), bounds);
}

int32_t InXMLImageItem::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    // The child writes into m_matrix through this pointer, so this element must outlive it.
    if (name == ZTString("aic:matrix"))
        return InXMLStartChild(new (std::nothrow) InXMLMatrix(m_context, &m_matrix), attributes);
    if (name == ZTString("aic:imageclippath"))
        return InXMLStartChild(new (std::nothrow) InXMLImageClipPath(m_context, m_driver), attributes);
    if (name == ZTString("aic:imageclipsettings"))
        return InXMLStartChild(new (std::nothrow) InXMLImageClipSettings(m_context, m_driver), attributes);
    // The image's own stroke weight, apart from the frame's in "aic:pageitemattr".
    if (name == ZTString("aic:pistrokeweight"))
        return InXMLStartChild(new (std::nothrow) InXMLPIStrokeWeight(m_context, m_driver), attributes);
    // Names not handled above go to the shared helper. When it makes no child and reports no
    // error, 0 is returned and the element is passed over.
    IXMLElement *child = nullptr;
    const int32_t r = InXMLImageItemCreateChild(name, m_context, m_driver, child);
    if (r || !child)
        return r;
    return child->Start(attributes);
}

int32_t InXMLImageItem::End() {
    if (!m_driver)
        return 0;
    // The matrix must be set while the image is still open. If that fails, its code is returned
    // and EndImageItem is not called.
    if (m_matrix != InMatrix()) {
        const int32_t r = m_driver->SetMatrix(m_matrix);
        if (r)
            return r;
    }
    return m_driver->EndImageItem();
}
