/*
 * Maps the element to a BeginStandOff and EndStandOff bracket on the driver, with the contour
 * child reporting to the same driver in between. Without a driver all three steps return 0.
 */
#include "interchange/aic/layobj/InXMLStandOff.h"

#include <new>

#include "base/core/misc/ZTRealRect.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/aic/layobj/InXMLStandOffPath.h"

int32_t InXMLStandOff::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    ZTRealRect offsets;
    offsets.left = numbers.Double("left");
    offsets.top = numbers.Double("top");
    offsets.right = numbers.Double("right");
    offsets.bottom = numbers.Double("bottom");
    const auto mode = static_cast<int16_t>(numbers.Long("mode"));
    const auto form = static_cast<int16_t>(numbers.Long("form"));
    // One check covers all six attributes, because the reader keeps its result; on an error the
    // driver never sees a BeginStandOff with half-read offsets.
    if (numbers.GetResult())
        return numbers.GetResult();
    return m_driver->BeginStandOff(mode, form, offsets);
}

int32_t InXMLStandOff::CreateChild(const ZTString &name, ZTXmlAttributes &attributes) {
    if (!m_driver || name != ZTString("aic:standoffpath"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLStandOffPath(m_context, m_driver), attributes);
}

int32_t InXMLStandOff::End() {
    return m_driver ? m_driver->EndStandOff() : 0;
}
