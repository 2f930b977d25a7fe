/*
 * Turns the letters of one attribute into a face bit mask and hands it to the story driver. A
 * single unknown letter rejects the whole element before the driver is called.
 */
#include "interchange/ztxp/story/XpXMLCFace.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlAttrGet.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/frame/XpXMLValueRead.h"

namespace {

// Looks the letter up by its index in two parallel arrays, so both must keep the same order and
// length. Case counts. P is accepted but adds no bit; -1 means unknown.
int32_t XpXMLCFaceBit(char16_t letter) {
    static const char16_t letters[] = u"BIUOS+-NVK/HW";
    static const int32_t bits[] = {0x0001, 0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040,
                                   0x0080, 0x0100, 0x0400, 0x0200, 0x0800, 0x1000};
    if (letter == u'P')
        return 0;
    for (int32_t i = 0; letters[i]; ++i)
        if (letters[i] == letter)
            return bits[i];
    return -1;
}

} // namespace

const ZTXmlAttrDesc *XpXMLCFace::GetAttrTable() {
    static const ZTXmlAttrDesc table[] = {{nullptr, "face", 1, -1}, {nullptr, nullptr, 0, 0}};
    return table;
}

int32_t XpXMLCFace::OnStart(ZTXmlAttributes &attributes) {
    if (int32_t rc = IZTXmlElement::OnStart(attributes))
        return rc;
    ZTWString letters;
    (void)attributes.GetValue("face", letters);
    int32_t face = 0;
    for (int32_t i = 0; i < letters.GetLength(); ++i) {
        const int32_t bit = XpXMLCFaceBit(letters.GetAt(i));
        if (bit < 0) {
            ZTXmlReportAttrError(attributes, attributes.IndexOf("face"), ZTErr::XML_SYNTAX);
            return ZTErr::XML_SYNTAX;
        }
        // Order and repeats don't matter: "BI" gives 0x0001 | 0x0002 = 0x0003.
        face |= bit;
    }
    // The highest bit is 0x1000, so the cast to 16 bits loses nothing.
    return m_driver ? m_driver->BeginCharFace(static_cast<int16_t>(face)) : 0;
}
