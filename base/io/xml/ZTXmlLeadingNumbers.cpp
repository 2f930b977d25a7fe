#include "base/io/xml/ZTXmlLeadingNumbers.h"

#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"

namespace {

// Once a number failed the tag is refused: the others are not read, so the first one keeps the
// detail text.
template <class T, class Read> T ReadOne(ZTXmlAttributes &attributes, const char *name, int32_t &result, Read read) {
    T value{};
    if (result != 0)
        return value;
    const int32_t i = attributes.IndexOf(name);
    if (i >= 0)
        result = read(attributes, i, value);
    return value;
}

} // namespace

int32_t ZTXmlLeadingNumbers::Long(const char *name) {
    return ReadOne<int32_t>(m_attributes, name, m_result, ZTXmlAttrGetLeadingLong);
}

int64_t ZTXmlLeadingNumbers::Int64(const char *name) {
    return ReadOne<int64_t>(m_attributes, name, m_result, ZTXmlAttrGetLeadingInt64);
}

double ZTXmlLeadingNumbers::Double(const char *name) {
    return ReadOne<double>(m_attributes, name, m_result, ZTXmlAttrGetLeadingDouble);
}
