/*
 * Opens a text frame on the driver from the attributes, lets the column and inset children report
 * to that same driver, and closes the frame at the end tag. A null driver makes all of this a
 * no-op.
 */
#include "interchange/aic/layobj/InXMLTextFrame.h"

#include <new>

#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/aic/layobj/InXMLCollumns.h"
#include "interchange/aic/layobj/InXMLTextInset.h"

int32_t InXMLTextFrame::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    const int32_t id = numbers.Long("id");
    const int32_t flom = numbers.Long("flom");
    const double minflo = numbers.Double("minflo");
    const int32_t vjust = numbers.Long("vjust");
    const double maxvjustps = numbers.Double("maxvjustps");
    const auto iwrap = static_cast<int16_t>(numbers.Long("iwrap"));
    // The values are collected in locals first, so a number that cannot be read returns its error
    // before BeginTextFrame is called.
    if (numbers.GetResult())
        return numbers.GetResult();
    return m_driver->BeginTextFrame(id, flom, minflo, vjust, maxvjustps, iwrap);
}

int32_t InXMLTextFrame::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    if (name == ZTString("aic:collumns"))
        return InXMLStartChild(new (std::nothrow) InXMLCollumns(m_context, m_driver), attributes);
    if (name == ZTString("aic:textinset"))
        return InXMLStartChild(new (std::nothrow) InXMLTextInset(m_context, m_driver), attributes);
    // Other child names give 0, the same value as success, so they raise no error.
    return 0;
}

int32_t InXMLTextFrame::End() {
    return m_driver ? m_driver->EndTextFrame() : 0;
}
