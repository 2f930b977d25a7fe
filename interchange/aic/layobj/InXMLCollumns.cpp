/*
 * Reads the four column settings from the element's attributes and passes them to the page-item
 * driver in one call.
 */
#include "interchange/aic/layobj/InXMLCollumns.h"

#include "base/io/xml/ZTXmlLeadingNumbers.h"

int32_t InXMLCollumns::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    const int32_t count = numbers.Long("count");
    const double gutterwidth = numbers.Double("gutterwidth");
    const int32_t fixed = numbers.Long("fixed");
    const double fixedwidth = numbers.Double("fixedwidth");
    // Checked once after all four reads, so the driver never gets part of the settings.
    if (numbers.GetResult())
        return numbers.GetResult();
    return m_driver->SetCollumns(count, gutterwidth, fixed, fixedwidth);
}
