/*
 * Implements name lookup over GetLength and GetName; the narrow form widens its name and calls the
 * UTF-16 form.
 */
#include "base/io/xml/ZTXmlAttributes.h"

#include "base/core/string/ZTCodePage.h"

ZTXmlAttributes::~ZTXmlAttributes() = default;

int32_t ZTXmlAttributes::IndexOf(const char *name) {
    return IndexOf(ZTStringToWide(name, ZTCodePageWestern));
}

int32_t ZTXmlAttributes::IndexOf(const ZTWString &name) {
    for (int32_t i = GetLength() - 1; i >= 0; --i)
        if (GetName(i) == name)
            return i;
    return -1;
}
