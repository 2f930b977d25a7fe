/*
 * Turns the attributes of one element into a single driver call carrying all ten clipping
 * settings.
 */
#include "interchange/aic/layobj/InXMLImageClipSettings.h"

#include "base/io/xml/ZTXmlLeadingNumbers.h"

int32_t InXMLImageClipSettings::Start(ZTXmlAttributes &attributes) {
    // Without a driver the element is accepted and its attributes are not read.
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    const auto type = static_cast<int16_t>(numbers.Long("type"));
    const double tolerance = numbers.Double("tolerance");
    const double inset = numbers.Double("inset");
    const int32_t threshold = numbers.Long("threshold");
    const int32_t invert = numbers.Long("invert");
    const int32_t highres = numbers.Long("highres");
    const int32_t allowhols = numbers.Long("allowhols");
    const int32_t restricttoframe = numbers.Long("restricttoframe");
    const auto alphaindex = static_cast<int16_t>(numbers.Long("alphaindex"));
    const auto embpathindex = static_cast<int16_t>(numbers.Long("embpathindex"));
    // One check covers all ten numbers, so a failure among them leaves the driver uncalled.
    if (numbers.GetResult())
        return numbers.GetResult();
    // Five neighbouring arguments are int32_t, so swapping two of them would still compile.
    return m_driver->SetImageclipsettings(type, tolerance, inset, threshold, invert, highres, allowhols,
                                          restricttoframe, alphaindex, embpathindex);
}
