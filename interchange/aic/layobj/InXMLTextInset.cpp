/*
 * Reads a single inset and four side insets, and passes them to the driver in one call; a read
 * error returns first, so the driver never receives a partial set.
 */
#include "interchange/aic/layobj/InXMLTextInset.h"

#include "base/core/misc/ZTRealRect.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"

int32_t InXMLTextInset::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    const double inset = numbers.Double("inset");
    ZTRealRect insets;
    insets.left = numbers.Double("left");
    insets.top = numbers.Double("top");
    insets.right = numbers.Double("right");
    insets.bottom = numbers.Double("bottom");
    if (numbers.GetResult())
        return numbers.GetResult();
    return m_driver->SetTextinset(inset, insets);
}
