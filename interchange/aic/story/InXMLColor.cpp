/*
 * Turns the attributes of a colour into a space code and a list of numbers and stores them in the
 * owning colour element, which uses them later.
 */
#include "interchange/aic/story/InXMLColor.h"

#include "interchange/aic/story/InXMLElementColor.h"
#include "interchange/aic/story/InXMLValueRead.h"
#include "ix/objects/IxHexNumbers.h"

namespace {

// The code is 5 plus the position in the list: "rgb" gives 5, "cmyk" 6, "devn" 9. An unknown name
// gives 0, and the components are then not read.
int32_t InXMLColorSpaceCode(const ZTString &text) {
    static const char *const names[] = {"rgb", "cmyk", "lab", "sep", "devn"};
    for (int32_t i = 0; i < 5; ++i)
        if (text == ZTString(names[i]))
            return 5 + i;
    return 0;
}

} // namespace

int32_t InXMLColor::Start(ZTXmlAttributes &attributes) {
    if (InXMLReadString(attributes, "type") != ZTString("process"))
        return 0;
    const int32_t space = InXMLColorSpaceCode(InXMLReadString(attributes, "cspace"));
    DoubleArr values;
    if (space != 0) {
        // k commas give k + 1 components; an empty text gives one 0.
        const ZTString vals = InXMLReadString(attributes, "vals");
        const char *p = vals.GetText();
        ZTString part;
        for (;; ++p) {
            // The terminator also ends a component, so the last one is stored before the loop
            // stops.
            if (*p == ',' || *p == '\0') {
                if (const int32_t r = values.Add(HexToDouble(part)))
                    return r;
                part = ZTString();
                if (*p == '\0')
                    break;
            } else {
                part.AppendChar(*p);
            }
        }
    }
    return m_owner->SetColor(InXMLReadText(attributes, "name"), space, values);
}
