/*
 * Fills the geometry's matrix directly while handling the start tag. The driver receives no call;
 * it is only tested, so that without one the matrix stays untouched.
 */
#include "interchange/ztxp/boxes/XpXMLMatrix.h"

#include "base/io/xml/ZTXmlAttrDesc.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/xp/records/XpMatrix.h"

XpXMLMatrix::XpXMLMatrix(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpBoxDriver *driver, XpMatrix *target)
    : IZTXmlElement(name, handler, 0), m_driver(driver), m_target(target) {}

const ZTXmlAttrDesc *XpXMLMatrix::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, "type", 1, -1}, {nullptr, "a", 1, -1},   {nullptr, "b", 1, -1},
                                          {nullptr, "c", 1, -1},    {nullptr, "d", 1, -1},   {nullptr, "e", 1, -1},
                                          {nullptr, "f", 1, -1},    {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLMatrix::OnStart(ZTXmlAttributes &attributes) {
    if (!m_driver || !m_target)
        return 0;
    // The base start runs first, so its refusal returns before the matrix changes.
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    ZTXmlLeadingNumbers numbers(attributes);
    m_target->SetType(static_cast<int16_t>(numbers.Long("type")));
    static const char *const kCoefficients[] = {"a", "b", "c", "d", "e", "f"};
    for (int32_t n = 0; n < 6; ++n)
        m_target->SetValue(n, numbers.Double(kCoefficients[n]));
    // Checked only after all seven values are stored, so on an error the matrix has already been
    // written to and should not be used.
    return numbers.GetResult();
}
